// A full configuration frame (platform, two processors, memory, four system bus bridges, eight PCI
// resources, the EISA resource, a standard, a memory and a PCI FRU) through CTrans::Translate with
// Ambrith, Corriden, Brannock and Quenby as the rule libraries: as the data of a "ZvrErSvc" event (the
// plain walk, Kestral bridges, one of them behind a PCI adapter) and behind the OS error-log header of a
// Tamsel system (the Tamsel walk and its IOD bridges). Reports events and lines per second.
#include "bench/support/BenchRules.h"
#include "bench/support/TranslateRecords.h"
#include "rules/config/Quenby.h"
#include "rules/header/Corriden.h"
#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/config/ConfigFrames.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRecords = 2000;

std::vector<BYTE> FullFrame(bool tamsel)
{
    using namespace configframe;
    std::vector<Subpacket> subpackets = {{1, 1, 1, PlatformBody()}, {1, 2, 1, ProcessorBody()}};
    Processor second;
    second.id = 2;
    subpackets.push_back({1, 2, 1, ProcessorBody(second)});
    subpackets.push_back({1, 3, 1, MemoryBody()});
    for (WORD bridge = 0; bridge < 4; ++bridge)
        subpackets.push_back({1, 4, 1, tamsel ? TamselBusBody() : KestralBusBody(bridge == 3 ? 2 : 1)});
    for (ULONGLONG device = 0; device < 8; ++device) {
        PciResource pci;
        pci.address = (6ull << 33) | ((device + 1) << 16);
        subpackets.push_back({1, 5, 1, PciResourceBody(pci)});
    }
    subpackets.push_back({1, 6, 1, EisaBody()});
    subpackets.push_back({2, 1, 1, StandardFruBody()});
    subpackets.push_back({2, 2, 1, MemoryFruBody()});
    subpackets.push_back({2, 3, 1, StandardFruBody()});
    return Frame(subpackets);
}

std::vector<std::vector<BYTE>> Records(bool tamsel)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.computer = "SERVER7";
    blueprint.utf16 = false;
    blueprint.data = FullFrame(tamsel);
    if (tamsel) {
        oshdrtest::ExtendedBlueprint header;
        header.hwType = 22;
        header.major = 110;
        header.minor = 3;
        header.frame = blueprint.data;
        blueprint.data = oshdrtest::BuildExtended(header);
    }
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
                                         reinterpret_cast<const void*>(&Translate_PCIA_SUBPACKET),
                                         reinterpret_cast<const void*>(&Translate_FRU_TABLE)});
    (void)loaded;
    benchevents::MeasureTranslation(state, records);
    state.counters["time_per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(records.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_QuenbyConfigurationEvents(benchmark::State& state)
{
    static const std::vector<std::vector<BYTE>> records = Records(false);
    Measure(state, records);
}
BENCHMARK(BM_QuenbyConfigurationEvents)->Unit(benchmark::kMillisecond);

void BM_QuenbyTamselConfigurationEntries(benchmark::State& state)
{
    static const std::vector<std::vector<BYTE>> records = Records(true);
    Measure(state, records);
}
BENCHMARK(BM_QuenbyTamselConfigurationEntries)->Unit(benchmark::kMillisecond);

}  // namespace
