// The Tamsel error-flags packet and ZV5 logout frame translated field by field, against the hex dump of
// the same bytes (what such an entry showed before Dunmarrow decoded it). Reports frames per second.
#include "port/translation/EvtInfo.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/toolkit/Ambrith.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A frame with bits set in every register, so that each decoder adds its condition lines.
std::vector<BYTE> Frame(std::size_t size)
{
    std::vector<BYTE> data(size);
    std::uint32_t state = 0x2545F491;
    for (BYTE& byte : data) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<BYTE>(state >> 24);
    }
    return data;
}

void Run(benchmark::State& state, StructureTranslator* translator, DWORD size)
{
    std::vector<BYTE> data = Frame(size);
    for (auto _ : state) {
        CEvtInfo info;
        benchmark::DoNotOptimize(translator(data.data(), nullptr, size, info, 0, 0));
        benchmark::DoNotOptimize(info);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LogoutFrame(benchmark::State& state)
{
    Run(state, &Translate_SYS22_ZV5_LOG_FRAME, 416);
}
void BM_LogoutFrameHexDump(benchmark::State& state)
{
    Run(state, &TranslateHexDump, 416);
}
void BM_ErrorFlags(benchmark::State& state)
{
    Run(state, &Translate_SYS22_ERR_FLGS, 16);
}
void BM_ErrorFlagsHexDump(benchmark::State& state)
{
    Run(state, &TranslateHexDump, 16);
}

BENCHMARK(BM_LogoutFrame);
BENCHMARK(BM_LogoutFrameHexDump);
BENCHMARK(BM_ErrorFlags);
BENCHMARK(BM_ErrorFlagsHexDump);

}  // namespace
