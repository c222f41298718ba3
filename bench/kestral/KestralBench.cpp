// 20,000 NT records of the error service through CTrans::Translate with Ambrith, Corriden and Brannock as
// the rule libraries: uncorrectable Kestral processor entries with a system-bus snapshot of three nodes
// (an I/O port, a memory module and a CPU module, every register valid), and PCI-adapter error entries with
// a PCI bus snapshot of four nodes (two devices, two bridges). Reports events and lines per second.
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

void Put(std::vector<BYTE>& data, std::size_t offset, ULONGLONG value, int width)
{
    for (int i = 0; i < width; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

// A PCI-adapter entry: every HPC register selected, then a snapshot of four nodes.
std::vector<BYTE> PciaEntry()
{
    constexpr std::size_t kNodes = 4;
    constexpr std::size_t kNodeSize = 76;
    std::vector<BYTE> entry(464 + 8 + kNodes * kNodeSize, 0);
    entry[22] = 0x20;  // generic flag 21: PCI bus snapshot present
    Put(entry, 24 + 8, 1, 2);
    Put(entry, 24 + 10, 3, 2);
    for (std::size_t i = 0; i < 3; ++i)
        Put(entry, 24 + 12 + 4 * i, 0xFFFFFFFF, 4);
    Put(entry, 464, 4 + kNodes * kNodeSize, 4);
    Put(entry, 470, kNodes, 2);
    const DWORD ids[kNodes] = {0x04828086, 0x00011000, 0x00011011, 0x00A81013};
    for (std::size_t n = 0; n < kNodes; ++n) {
        const std::size_t at = 472 + n * kNodeSize;
        Put(entry, at, (n + 1) << 16, 8);
        Put(entry, at + 8, 64, 4);
        Put(entry, at + 12, ids[n], 4);
        Put(entry, at + 16, 0x0147, 2);
        Put(entry, at + 18, 0x0280, 2);
        Put(entry, at + 21, n % 2 == 0 ? 0x0100 : 0x0604, 2);
        entry[at + 26] = static_cast<BYTE>(n % 2);
    }
    return entry;
}

std::vector<std::vector<BYTE>> Records(WORD major, WORD minor, const std::vector<BYTE>& entry)
{
    oshdrtest::ExtendedBlueprint header;
    header.hwType = 12;
    header.subtype = 4;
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
    records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        blueprint.number = static_cast<DWORD>(i + 1);
        blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
        blueprint.timeWritten = blueprint.timeGenerated;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

void Measure(benchmark::State& state, const std::vector<std::vector<BYTE>>& records)
{
    static const bool loaded =
        benchevents::UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader),
                                         reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER),
                                         reinterpret_cast<const void*>(&Translate_UNCORRECTABLE_ERROR_ENTRY)});
    (void)loaded;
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

void BM_BrannockTranslateUncorrectableEntries(benchmark::State& state)
{
    static const std::vector<std::vector<BYTE>> records = Records(100, 1, errorframe::QkUnc(errorframe::Bits({32})));
    Measure(state, records);
}
BENCHMARK(BM_BrannockTranslateUncorrectableEntries)->Unit(benchmark::kMillisecond);

void BM_BrannockTranslatePciAdapterEntries(benchmark::State& state)
{
    static const std::vector<std::vector<BYTE>> records = Records(105, 10, PciaEntry());
    Measure(state, records);
}
BENCHMARK(BM_BrannockTranslatePciAdapterEntries)->Unit(benchmark::kMillisecond);

}  // namespace
