/*
 * Writes events as a count followed by their archive forms and reads such a block back;
 * ReadEventClipboard resets the block first and clears its events again when the archive throws,
 * so a failed read leaves no partial list.
 */
#include "apps/gui/EventClipboard.h"

#include "port/afx/Exceptions.h"

namespace {

// An event's archive form holds at least its 32-bit length and its translation flag.
constexpr DWORD kSmallestEvent = 5;

}  // namespace

void WriteEventClipboard(CArchive& ar, const std::vector<std::unique_ptr<CEvtStruct>>& events)
{
    ar << static_cast<DWORD>(events.size());
    for (const auto& event : events)
        event->Serialize(ar);
}

bool ReadEventClipboard(CFile& file, EventClipboardBlock& block)
{
    block.events.clear();
    block.skipped = 0;
    try {
        const DWORD size = file.GetLength();
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        DWORD count = 0;
        ar >> count;
        // A block of 14 bytes can hold at most (14 - 4) / 5 = 2 events. Testing the size first
        // keeps size - 4, which is unsigned, from wrapping.
        if (size < 4 || count > (size - 4) / kSmallestEvent)
            return false;
        for (DWORD i = 0; i < count; ++i) {
            auto event = std::make_unique<CEvtStruct>();
            event->Serialize(ar);
            if (event->GetEventLength() == 0) {
                ++block.skipped;
                continue;
            }
            block.events.push_back(std::move(event));
        }
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        block.events.clear();
        return false;
    }
    return true;
}
