// A portable event-log file read by CPEL. Every record handed out must be whole, and the events read must
// write to a file that reads back as the same events (the programs save events they have read).
#include "fuzz/support/InputFile.h"
#include "fuzz/support/RecordCheck.h"
#include "pel/PortableEventLog.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct ReadEvent {
    std::vector<BYTE> record;
    std::string description;
    bool described = false;
};

std::vector<ReadEvent> Walk(CPEL& pel)
{
    std::vector<ReadEvent> events;
    char* description = nullptr;
    for (EVENTLOGRECORD* record = pel.GetFirstEvent(&description); record != nullptr;
         record = pel.GetNextEvent(&description)) {
        fuzzcheck::RequireWholeRecord(reinterpret_cast<const BYTE*>(record), record->Length);
        ReadEvent event;
        const auto* bytes = reinterpret_cast<const BYTE*>(record);
        event.record.assign(bytes, bytes + record->Length);
        event.described = description != nullptr;
        if (description != nullptr)
            event.description = description;
        events.push_back(std::move(event));
        description = nullptr;
    }
    FUZZ_REQUIRE(static_cast<std::size_t>(pel.GetNumEvents()) == events.size());
    return events;
}

bool Same(const std::vector<ReadEvent>& a, const std::vector<ReadEvent>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].record != b[i].record || a[i].described != b[i].described || a[i].description != b[i].description)
            return false;
    return true;
}

// Writes the events in one mode and reads them back. Raw mode takes every whole record; the structured
// mode refuses one whose parts do not lie in their order, with a clear result.
void RoundTrip(const std::vector<ReadEvent>& events, DWORD mode, InputFile& file)
{
    CPEL copy(mode);
    std::vector<ReadEvent> kept;
    for (const ReadEvent& event : events) {
        std::vector<BYTE> record = event.record;
        const int added = copy.AddEvent(reinterpret_cast<EVENTLOGRECORD*>(record.data()),
                                        static_cast<int>(record.size()),
                                        event.described ? event.description.c_str() : nullptr);
        FUZZ_REQUIRE(added == PEL_OK || (mode != PEL_RAW_MODE && added == PEL_ADD_BAD_RECORD));
        if (added == PEL_OK)
            kept.push_back(event);
    }
    file.Hold(nullptr, 0);
    FUZZ_REQUIRE(copy.Write(file.Path()) == PEL_OK);
    CPEL reread(0);
    FUZZ_REQUIRE(reread.Read(file.Path()) == PEL_OK);
    FUZZ_REQUIRE(Same(Walk(reread), kept));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile input;
    static InputFile output;
    input.Hold(data, size);

    CPEL pel(0);
    pel.Read(input.Path());
    const std::vector<ReadEvent> events = Walk(pel);
    if (events.empty())
        return 0;

    RoundTrip(events, PEL_RAW_MODE, output);
    RoundTrip(events, 0, output);
    return 0;
}
