// 20,000 NT records of the error service through CTrans::Translate with Ambrith, Corriden and Brannock as
// the rule libraries: uncorrectable Kestral processor entries with a system-bus snapshot of three nodes
// (an I/O port, a memory module and a CPU module, every register valid), and PCI-adapter error entries with
// a PCI bus snapshot of four nodes (two devices, two bridges). Reports events and lines per second.
#include "bench/support/BenchRules.h"
#include "bench/support/TranslateRecords.h"
#include "rules/header/Corriden.h"
#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/layvex/platform/KestralErrorFrames.h"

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
    return benchevents::ErrorServiceRecords(kRecords, major, minor, 4, entry);
}

void Measure(benchmark::State& state, const std::vector<std::vector<BYTE>>& records)
{
    static const bool loaded =
        benchevents::UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader),
                                         reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER),
                                         reinterpret_cast<const void*>(&Translate_UNCORRECTABLE_ERROR_ENTRY)});
    (void)loaded;
    benchevents::MeasureTranslation(state, records);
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
