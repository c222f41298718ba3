// Tamsel error events on their whole road: NT records of the error service through CTrans::Translate with
// Ambrith, Corriden, Brannock and Dunmarrow as the rule libraries. Correctable entries (a CPU block from
// memory, four IOD blocks under 0x204, the environmental register and four IOD blocks under 0x208), a
// maximal uncorrectable entry (four IOD frames and four PCI snapshots of eight nodes each) and a
// double-error-halt sequence of three halt frames. Reports events and lines per second.
#include "bench/support/BenchRules.h"
#include "bench/support/TranslateRecords.h"
#include "rules/header/Corriden.h"
#include "rules/kestral/Brannock.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"
#include "tests/tamsel/EntryBuilder.h"

#include <vector>

namespace {

using namespace tamseltest;

// Counts per road, not per benchmark: the three correctable roads give 9000 records, a single road
// 3000.
constexpr int kRecordsPerEntry = 3000;

// One kind of event: the class numbers for the OS error-log header and the entry bytes that follow
// it.
struct Road {
    WORD major;
    WORD minor;
    Bytes entry;
};

// Interleaves the roads instead of laying them out in blocks, so that neighbouring records take
// different paths through the translator. Records of one round share a time while the numbers run
// on: with three roads, records 1 to 3 carry 900000000 and records 4 to 6 carry 900000001.
std::vector<Bytes> Records(const std::vector<Road>& roads)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.computer = "SERVER7";
    blueprint.type = EVENTLOG_ERROR_TYPE;
    blueprint.utf16 = false;
    std::vector<Bytes> records;
    records.reserve(roads.size() * kRecordsPerEntry);
    for (int i = 0; i < kRecordsPerEntry; ++i) {
        for (const Road& road : roads) {
            oshdrtest::ExtendedBlueprint header;
            header.hwType = 22;
            header.major = road.major;
            header.minor = road.minor;
            header.frame = road.entry;
            blueprint.data = oshdrtest::BuildExtended(header);
            // Read before the push below, so the first record gets number 1.
            blueprint.number = static_cast<DWORD>(records.size() + 1);
            blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
            blueprint.timeWritten = blueprint.timeGenerated;
            records.push_back(evtfixture::BuildRecord(blueprint));
        }
    }
    return records;
}

// The flag bits of IODs 0 to 3 in one mask; an entry built with it must also bring the four IOD
// blocks.
const ULONGLONG kEveryIod = IodBit(0) | IodBit(1) | IodBit(2) | IodBit(3);

std::vector<Road> CorrectableRoads()
{
    // A 40-byte CPU block, zero but for bits 30 and 31 of its first four bytes, which make
    // 0xC0000000.
    Bytes fromMemory(40, 0);
    PutLe(fromMemory, 0, (1u << 30) | (1u << 31), 4);
    // A zeroed CPU block comes first, then the IOD blocks in the order of their flag bits; only
    // IOD 0 gets a register value of its own. The 0x204 and 0x208 entries below share these bytes,
    // and the latter also sets flag bit 10.
    const Bytes iods =
        Joined({Bytes(40, 0), IodRegisters(0, 0x80000000), IodRegisters(1), IodRegisters(2), IodRegisters(3)});
    return {{100, 3, CorrectableEntry(0, 0x86, fromMemory)},
            {115, 7, CorrectableEntry(kEveryIod, 0x204, iods)},
            {100, 4, CorrectableEntry(kEveryIod | (1ULL << 10), 0x208, iods)}};
}

// Eight flag bits announce eight parts, so the flags and the list have to change together. One
// snapshot of eight nodes is built once and placed after each IOD frame, which gives 32 nodes per
// entry.
Bytes MaximalUncorrectable()
{
    const std::vector<Bytes> nodes(8, PciNode());
    const Bytes snapshot = Snapshot(0, nodes);
    return UncorrectableCpuEntry(
        kEveryIod | PciBit(0) | PciBit(1) | PciBit(2) | PciBit(3),
        {IodFrame(0, 0xFFFFFFFF), snapshot, IodFrame(1), snapshot, IodFrame(2), snapshot, IodFrame(3), snapshot});
}

// Each halt frame holds a complete uncorrectable entry, with one IOD frame and a snapshot of two
// nodes, so the translator has to descend into a nested entry three times. Eight zero bytes follow
// the last frame.
Bytes HaltSequence()
{
    HaltFrameBlueprint halt;
    halt.body = UncorrectableCpuEntry(IodBit(0) | PciBit(0), {IodFrame(0), Snapshot(0, {PciNode(), PciNode()})});
    return Joined({HaltFrame(halt), HaltFrame(halt), HaltFrame(halt), Bytes(8, 0)});
}

void Measure(benchmark::State& state, const std::vector<Bytes>& records)
{
    // The static makes the first benchmark that runs load the libraries, one symbol standing for
    // each; later calls reuse them. This has to come before MeasureTranslation, which uses the
    // process's loader.
    static const bool loaded =
        benchevents::UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader),
                                         reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER),
                                         reinterpret_cast<const void*>(&Translate_PCI_NODE_REGISTERS),
                                         reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS)});
    (void)loaded;
    benchevents::MeasureTranslation(state, records);
}

void BM_DunmarrowCorrectableEntries(benchmark::State& state)
{
    // The benchmark library may call this function several times while it settles the iteration
    // count; the static builds the records once, outside the timed loop.
    static const std::vector<Bytes> records = Records(CorrectableRoads());
    Measure(state, records);
}
BENCHMARK(BM_DunmarrowCorrectableEntries)->Unit(benchmark::kMillisecond);

void BM_DunmarrowMaximalUncorrectableEntries(benchmark::State& state)
{
    static const std::vector<Bytes> records = Records({{100, 1, MaximalUncorrectable()}});
    Measure(state, records);
}
BENCHMARK(BM_DunmarrowMaximalUncorrectableEntries)->Unit(benchmark::kMillisecond);

void BM_DunmarrowDoubleErrorHalts(benchmark::State& state)
{
    static const std::vector<Bytes> records = Records({{113, 0, HaltSequence()}});
    Measure(state, records);
}
BENCHMARK(BM_DunmarrowDoubleErrorHalts)->Unit(benchmark::kMillisecond);

}  // namespace
