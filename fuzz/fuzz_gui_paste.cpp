// A "SorvikClipboard" block, as another instance or a drop offers it. A block read gives whole records
// only, and the events written again make a block that reads back as the same events.
#include "apps/gui/EventClipboard.h"
#include "fuzz/support/Require.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMemFile input;
    input.Write(data, static_cast<UINT>(size));
    EventClipboardBlock block;
    if (!ReadEventClipboard(input, block))
        return 0;
    for (const auto& event : block.events) {
        FUZZ_REQUIRE(event->GetEventLength() >= sizeof(EVENTLOGRECORD));
        fuzzcheck::Touch(event->GetEvent(), event->GetEventLength());
    }
    CMemFile output;
    {
        CArchive ar(&output, CArchive::store);
        WriteEventClipboard(ar, block.events);
        ar.Close();
    }
    EventClipboardBlock again;
    FUZZ_REQUIRE(ReadEventClipboard(output, again));
    FUZZ_REQUIRE(again.events.size() == block.events.size() && again.skipped == 0);
    for (std::size_t i = 0; i < block.events.size(); ++i) {
        FUZZ_REQUIRE(again.events[i]->GetEventLength() == block.events[i]->GetEventLength());
        FUZZ_REQUIRE(std::memcmp(again.events[i]->GetEvent(),
                                 block.events[i]->GetEvent(),
                                 block.events[i]->GetEventLength()) == 0);
    }
    return 0;
}
