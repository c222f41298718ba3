/*
 * Wraps one entry in an OS error-log header, the header in an NT record, and stamps out copies
 * that differ only in number and time. The measuring half views each record's bytes as an event,
 * translates it into a fresh CEvtInfo and walks the resulting fields to count lines. The totals
 * grow over the iterations and become counters once the loop has ended.
 */
#include "bench/support/TranslationRun.h"

#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <cstdint>

namespace benchevents {

std::vector<evtfixture::Bytes> ErrorServiceRecords(
    WORD major, WORD minor, DWORD subtype, const evtfixture::Bytes& entry, int count)
{
    oshdrtest::ExtendedBlueprint header;
    header.hwType = 12;
    header.subtype = subtype;
    header.major = major;
    header.minor = minor;
    header.frame = entry;
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.computer = "SERVER7";
    blueprint.type = EVENTLOG_ERROR_TYPE;
    blueprint.utf16 = false;
    blueprint.data = oshdrtest::BuildExtended(header);
    std::vector<evtfixture::Bytes> records;
    // count must not be negative: the cast would make it a huge size and reserve would throw.
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Numbers start at 1 and times step by one second: a count of 3 gives numbers 1 to 3 and
        // times 900000000 to 900000002.
        blueprint.number = static_cast<DWORD>(i + 1);
        blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
        blueprint.timeWritten = blueprint.timeGenerated;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

void MeasureTranslations(benchmark::State& state, const std::vector<evtfixture::Bytes>& records)
{
    CTrans translator;
    int64_t lines = 0;
    int64_t dumped = 0;
    for (auto _ : state) {
        for (const evtfixture::Bytes& record : records) {
            CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()));
            CEvtInfo info;
            translator.Translate(&event, info, "");
            POSITION position = nullptr;
            CField* field = nullptr;
            bool dump = false;
            // The walk runs inside the timed loop, so its cost is part of the reported rates.
            for (info.GetFirstFieldPosition(position); info.GetField(field, position);) {
                ++lines;
                // Clearing the low four bits accepts the ids 176 to 191: 183 becomes 176 and
                // counts as a dump line, 192 stays 192 and does not.
                dump = dump || (field->GetId() & ~0xFu) == 176;
            }
            // Adds at most 1 per event, however many dump lines it has.
            dumped += dump;
        }
    }
    const double events = static_cast<double>(state.iterations()) * static_cast<double>(records.size());
    state.SetItemsProcessed(static_cast<int64_t>(events));
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    // records must not be empty, or this divides zero by zero.
    state.counters["lines_per_event"] = static_cast<double>(lines) / events;
    state.counters["dumped_events"] = static_cast<double>(dumped);
    state.counters["rule_libraries"] = static_cast<double>(CRuleLoader::Process().GetLibraries().size());
}

}  // namespace benchevents
