// Bit-to-hex dumps per second of an NT event record whose data is a configuration frame of twenty
// subpackets, the way the command line dumps an event: recognise and lay out the record, set the
// offsets, render every field in hex.
#include <benchmark/benchmark.h>

#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/support/evt/EvtFixture.h"

namespace {

std::vector<BYTE> FrameRecord()
{
    evtfixture::RecordSpec blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.computer = "SERVER1";
    blueprint.data = fruframe::FruFrame(fruframe::Kinds(20));
    return evtfixture::BuildRecord(blueprint);
}

void FrameRecordDump(benchmark::State& state)
{
    std::vector<BYTE> record = FrameRecord();
    const auto length = static_cast<DWORD>(record.size());
    std::size_t lines = 0;
    for (auto _ : state) {
        MAP_Data map(record.data(), length);
        map.ComputeMapOffset(0);
        Xlate* dump = map.TranslateBitToHex(nullptr);
        for (const Xlate* line = dump; line; line = line->next)
            ++lines;
        BitBucket(dump);
    }
    benchmark::DoNotOptimize(lines);
    state.counters["dumps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(FrameRecordDump)->Unit(benchmark::kMicrosecond);

}  // namespace
