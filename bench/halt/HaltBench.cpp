// 2,000 NT records of the error service through CTrans::Translate with Ambrith, Corriden and Tessaly as
// the rule libraries: double-error-halt entries of two frames each, of the ZV5 generation and of ZV6
// systems, every register set and every node slot and PCI entry filled. Reports events and lines per
// second.
#include "bench/support/BenchRules.h"
#include "bench/support/TranslateRecords.h"
#include "rules/halt/Tessaly.h"
#include "rules/header/Corriden.h"
#include "rules/toolkit/Ambrith.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kRecords = 2000;

void Put(std::vector<BYTE>& data, std::size_t offset, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

// One frame of size bytes: registers of random bits, the node slots holding an I/O port, a memory
// module and CPU modules by turns, every PCI entry present.
std::vector<BYTE> Frame(std::size_t size, std::size_t nodes, std::size_t pci, std::uint32_t& state)
{
    std::vector<BYTE> frame(size);
    for (BYTE& byte : frame) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<BYTE>(state >> 24);
    }
    Put(frame, 0, static_cast<DWORD>(size));
    const DWORD types[] = {0x2000, 0x5000, 0x8014};
    for (std::size_t n = 0; n < 9; ++n)
        Put(frame, nodes + 56 * n, types[n % 3]);
    for (std::size_t e = 0; e < 20; ++e)
        Put(frame, pci + 12 * e, static_cast<DWORD>(e + 1));
    return frame;
}

// Two frames and the closing header.
std::vector<BYTE> Entry(std::size_t size, std::size_t nodes, std::size_t pci)
{
    std::uint32_t state = 0x2545F491;
    std::vector<BYTE> entry = Frame(size, nodes, pci, state);
    const std::vector<BYTE> second = Frame(size, nodes, pci, state);
    entry.insert(entry.end(), second.begin(), second.end());
    const std::vector<BYTE> closing = {8, 0, 3, 0, 1, 0, 2, 0};
    entry.insert(entry.end(), closing.begin(), closing.end());
    return entry;
}

void Measure(benchmark::State& state, const std::vector<evtfixture::Bytes>& records)
{
    static const bool loaded =
        benchevents::UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader),
                                         reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER),
                                         reinterpret_cast<const void*>(&Translate_DEHALT_ENTRY)});
    (void)loaded;
    benchevents::MeasureTranslation(state, records);
}

void BM_TessalyTranslateZv5HaltEntries(benchmark::State& state)
{
    static const std::vector<evtfixture::Bytes> records =
        benchevents::ErrorServiceRecords(kRecords, 113, 0, 2, Entry(1280, 536, 1040));
    Measure(state, records);
}
BENCHMARK(BM_TessalyTranslateZv5HaltEntries)->Unit(benchmark::kMillisecond);

void BM_TessalyTranslateZv6HaltEntries(benchmark::State& state)
{
    static const std::vector<evtfixture::Bytes> records =
        benchevents::ErrorServiceRecords(kRecords, 113, 0, 1, Entry(1056, 312, 816));
    Measure(state, records);
}
BENCHMARK(BM_TessalyTranslateZv6HaltEntries)->Unit(benchmark::kMillisecond);

}  // namespace
