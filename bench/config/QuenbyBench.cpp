// A configuration frame of 40 subpackets (the translated kinds in turn) through both FRU table walks:
// frames and lines per second. Registers Quenby's name tables first, so that every line carries its
// analysis name as in a real translation.
#include "port/afx/Lists.h"
#include "port/translation/EvtInfo.h"
#include "rules/config/Quenby.h"
#include "tests/support/config/ConfigFrames.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <vector>

namespace {

constexpr std::size_t kSubpackets = 40;

std::vector<BYTE> FortySubpacketFrame()
{
    const std::vector<configframe::Subpacket> kinds = configframe::EveryTranslatedKind();
    std::vector<configframe::Subpacket> subpackets;
    for (std::size_t i = 0; i < kSubpackets; ++i)
        subpackets.push_back(kinds[i % kinds.size()]);
    return configframe::Frame(subpackets);
}

void RegisterQuenby()
{
    Dl_info where{};
    dladdr(reinterpret_cast<const void*>(&Translate_FRU_TABLE), &where);
    void* handle = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    auto* enumerate = reinterpret_cast<int (*)(CStringList*)>(dlsym(handle, "EnumerateFunctions"));
    CStringList names;
    enumerate(&names);
    dlclose(handle);
}

void Walk(benchmark::State& state, StructureTranslator* walk)
{
    RegisterQuenby();
    std::vector<BYTE> frame = FortySubpacketFrame();
    std::size_t lines = 0;
    for (auto _ : state) {
        CEvtInfo info;
        if (!walk(frame.data(), nullptr, static_cast<DWORD>(frame.size()), info, 0, 0)) {
            state.SkipWithError("the frame did not translate");
            break;
        }
        POSITION position = nullptr;
        CField* field = nullptr;
        if (info.GetFirstFieldPosition(position)) {
            while (info.GetField(field, position))
                ++lines;
        }
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(frame.size());
}

void FruTableWalk(benchmark::State& state)
{
    Walk(state, &Translate_FRU_TABLE);
}
BENCHMARK(FruTableWalk)->Unit(benchmark::kMicrosecond);

void TamselFruTableWalk(benchmark::State& state)
{
    Walk(state, &Translate_FRU_TABLE_22);
}
BENCHMARK(TamselFruTableWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
