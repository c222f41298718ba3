// 20,000 NT records of the error service, each an uncorrectable Kestral processor entry with a
// system-bus snapshot of three nodes (an I/O port, a memory module and a CPU module, every register
// valid), through CTrans::Translate with Ambrith, Corriden and Brannock as the rule libraries. Reports
// events and lines per second.
#include "bench/support/BenchRules.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "rules/header/Corriden.h"
#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/layvex/platform/KestralErrorFrames.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRecords = 20000;

std::vector<std::vector<BYTE>> UncorrectableRecords()
{
    oshdrtest::ExtendedSpec header;
    header.hwType = 12;
    header.subtype = 4;
    header.major = 100;
    header.minor = 1;
    header.frame = errorframe::QkUnc(errorframe::Bits({32}));
    evtfixture::RecordSpec blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.computer = "SERVER7";
    blueprint.type = EVENTLOG_ERROR_TYPE;
    blueprint.utf16 = false;
    blueprint.data = oshdrtest::BuildExtended(header);
    std::vector<std::vector<BYTE>> records;
    records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        blueprint.number = static_cast<DWORD>(i + 1);
        blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
        blueprint.timeWritten = blueprint.timeGenerated;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

void BM_BrannockTranslateUncorrectableEntries(benchmark::State& state)
{
    static const bool loaded =
        benchevents::UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader),
                                         reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER),
                                         reinterpret_cast<const void*>(&Translate_UNCORRECTABLE_ERROR_ENTRY)});
    (void)loaded;
    static const std::vector<std::vector<BYTE>> records = UncorrectableRecords();
    CTrans translator;
    int64_t lines = 0;
    int64_t dumped = 0;  // events that fell back to the hex dump: none, or the figure is not of translations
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
    state.SetItemsProcessed(static_cast<int64_t>(events));
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines_per_event"] = static_cast<double>(lines) / events;
    state.counters["dumped_events"] = static_cast<double>(dumped);
    state.counters["rule_libraries"] = static_cast<double>(CRuleLoader::Process().GetLibraries().size());
}
BENCHMARK(BM_BrannockTranslateUncorrectableEntries)->Unit(benchmark::kMillisecond);

}  // namespace
