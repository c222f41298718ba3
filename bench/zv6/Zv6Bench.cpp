// 20,000 NT records of the error service through CTrans::Translate with every rule library of the tree:
// ZV6 uncorrectable log frames with a system-bus snapshot of three nodes (an I/O port, a memory module and
// a CPU module) and a PCI-adapter subpacket. Reports events and lines per second.
#include "bench/support/BenchRules.h"
#include "bench/support/TranslateRecords.h"
#include "rules/header/Corriden.h"
#include "rules/toolkit/Ambrith.h"
#include "rules/zv6/Pellmont.h"
#include "tests/zv6/Zv6Frames.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRecords = 20000;

// Uncorrectable frames (system subtype 0: ZV6) with the snapshot and the PCI-adapter subpacket.
std::vector<std::vector<BYTE>> Records()
{
    const std::vector<BYTE> frame = zv6frame::Uncorrectable(
        zv6frame::Flags({32, 51}), {zv6frame::Snapshot({0x2000, 0x5000, 0x8011}), zv6frame::PciaSubpacket()});
    return benchevents::ErrorServiceRecords(kRecords, 100, 1, 0, frame);
}

void BM_PellmontTranslateUncorrectableFrames(benchmark::State& state)
{
    static const bool loaded =
        benchevents::UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader),
                                         reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER),
                                         reinterpret_cast<const void*>(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME)});
    (void)loaded;
    static const std::vector<std::vector<BYTE>> records = Records();
    benchevents::MeasureTranslation(state, records);
}
BENCHMARK(BM_PellmontTranslateUncorrectableFrames)->Unit(benchmark::kMillisecond);

}  // namespace
