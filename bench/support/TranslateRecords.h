// What the benchmarks of the Kestral rule libraries share: NT records of the error service behind an OS
// error-log header, and the measuring loop: every record through CTrans::Translate once per iteration,
// with events, lines and the events that fell back to the hex dump as counters.
#pragma once

#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace benchevents {

// count records of a Kestral (hardware type 12) of the system subtype, each an OS error-log header of the
// class with the entry behind it.
inline std::vector<std::vector<BYTE>> ErrorServiceRecords(
    int count, WORD major, WORD minor, DWORD subtype, const std::vector<BYTE>& entry)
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
    std::vector<std::vector<BYTE>> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        blueprint.number = static_cast<DWORD>(i + 1);
        blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
        blueprint.timeWritten = blueprint.timeGenerated;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

inline void MeasureTranslation(benchmark::State& state, const std::vector<std::vector<BYTE>>& records)
{
    CTrans translator;
    std::int64_t lines = 0;
    std::int64_t dumped = 0;  // events that fell back to the hex dump: none, or the figure is not of translations
    for (auto _ : state) {
        for (const std::vector<BYTE>& record : records) {
            CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()));
            CEvtInfo info;
            translator.Translate(&event, info, "");
            POSITION position = nullptr;
            CField* field = nullptr;
            bool dump = false;
            for (info.GetFirstFieldPosition(position); info.GetField(field, position);) {
                ++lines;
                dump = dump || (field->GetId() & ~0xFu) == 176;
            }
            dumped += dump;
        }
    }
    const double events = static_cast<double>(state.iterations()) * static_cast<double>(records.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(events));
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines_per_event"] = static_cast<double>(lines) / events;
    state.counters["dumped_events"] = static_cast<double>(dumped);
    state.counters["rule_libraries"] = static_cast<double>(CRuleLoader::Process().GetLibraries().size());
}

}  // namespace benchevents
