// Bit-to-hex dumps per second, the way the command line dumps an event: lay the bytes out, set the
// offsets, render every field in hex. Over an NT event record whose data is a configuration frame of
// twenty subpackets, over one whose data is a common event header with a full Kestral ZV5 uncorrectable
// frame (a system-bus snapshot of three nodes, a PCIA subpacket, a PCI snapshot of two nodes, an EISA
// system component), and over a system-bus snapshot of all 32 nodes, whose registers list their bits.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "layvex/platform/PlatformMaps.h"
#include "layvex/platform/SystemBusMaps.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/KestralErrorFrames.h"
#include "tests/layvex/platform/KestralFrames.h"
#include "tests/layvex/recordheaders/OsHeaders.h"
#include "tests/support/evt/EvtFixture.h"

namespace {

std::vector<BYTE> RecordOf(std::vector<BYTE> data)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.computer = "SERVER1";
    blueprint.data = std::move(data);
    return evtfixture::BuildRecord(blueprint);
}

std::vector<BYTE> ErrorFrameData()
{
    oshdrtest::ExtendedBlueprint header = CommonHeaderBlueprint();
    header.hwType = 12;
    header.major = 100;
    header.minor = 1;
    header.frame = errorframe::QkUnc(errorframe::EveryUncorrectable());
    return oshdrtest::BuildExtended(header);
}

// Eleven I/O ports, eleven memory modules and ten CPU modules, in turn.
std::vector<BYTE> FullSnapshot()
{
    const DWORD kinds[] = {0x2000, 0x5000, 0x8010};
    std::vector<kestralframe::Bytes> nodes;
    for (DWORD n = 0; n < 32; ++n)
        nodes.push_back(kestralframe::Node(kinds[n % 3], n));
    return kestralframe::Snapshot(0xFFFFFFFF, nodes);
}

template <class MakeMap>
void Dump(benchmark::State& state, MakeMap make)
{
    std::size_t lines = 0;
    for (auto _ : state) {
        std::unique_ptr<Layvex> map = make();
        map->ComputeMapOffset(0);
        Xlate* dump = map->TranslateBitToHex(nullptr);
        for (const Xlate* line = dump; line; line = line->next)
            ++lines;
        BitBucket(dump);
    }
    benchmark::DoNotOptimize(lines);
    state.counters["dumps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void RecordDump(benchmark::State& state, std::vector<BYTE> record)
{
    const auto length = static_cast<DWORD>(record.size());
    Dump(state, [&] { return std::make_unique<MAP_Data>(record.data(), length); });
}

void FrameRecordDump(benchmark::State& state)
{
    RecordDump(state, RecordOf(fruframe::FruFrame(fruframe::Kinds(20))));
}
BENCHMARK(FrameRecordDump)->Unit(benchmark::kMicrosecond);

void ErrorFrameRecordDump(benchmark::State& state)
{
    RecordDump(state, RecordOf(ErrorFrameData()));
}
BENCHMARK(ErrorFrameRecordDump)->Unit(benchmark::kMicrosecond);

void SystemBusSnapshotDump(benchmark::State& state)
{
    std::vector<BYTE> snapshot = FullSnapshot();
    const auto length = static_cast<DWORD>(snapshot.size());
    Dump(state, [&] { return std::unique_ptr<Layvex>(NewPlatformMap(MAP_QKQKSB::MapId, snapshot.data(), length)); });
}
BENCHMARK(SystemBusSnapshotDump)->Unit(benchmark::kMicrosecond);

}  // namespace
