// What one PM call costs: a getter (lock, read, release), the per-record time-stamp setter (lock, read,
// write the whole file beside it, rename) and a durable setter (the same with fsync). The library is
// loaded over a machine of its own in a temporary directory, removed at exit.
#include "bench/support/FennickMachine.h"
#include "parameters/ParameterManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

BenchMachine& TheMachine()
{
    static BenchMachine machine;
    return machine;
}

void BM_GetScavengeTime(benchmark::State& state)
{
    TheMachine();
    DWORD seconds = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PMAAGetScavengeTime(seconds));
}
BENCHMARK(BM_GetScavengeTime);

void BM_GetRouteCode(benchmark::State& state)
{
    TheMachine();
    for (auto _ : state)
        benchmark::DoNotOptimize(PMQIRLGetRouteCode());
}
BENCHMARK(BM_GetRouteCode);

void BM_SetLastEvtTimeStamp(benchmark::State& state)
{
    TheMachine();
    DWORD time = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PMAASetLastEvtTimeStamp(++time));
}
BENCHMARK(BM_SetLastEvtTimeStamp);

void BM_SetScavengeTimeDurable(benchmark::State& state)
{
    TheMachine();
    DWORD seconds = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PMAASetScavengeTime(++seconds));
}
BENCHMARK(BM_SetScavengeTimeDurable);

}  // namespace
