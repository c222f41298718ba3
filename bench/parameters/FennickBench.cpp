// What one PM call costs: a getter (lock, read, release), the per-record time-stamp setter (lock, read,
// write the whole file beside it, rename) and a durable setter (the same with fsync). The library is
// loaded over a machine of its own in a temporary directory, removed at exit.
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

class Machine {
public:
    Machine()
    {
        char dir[] = "/tmp/sorvik-fennickbench-XXXXXX";
        if (mkdtemp(dir) == nullptr)
            std::abort();
        m_dir = dir;
        setenv("SORVIK_ROOT", m_dir.c_str(), 1);
        const std::string command = m_dir + "/install/sorvik \"%1\"";
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                            "SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command",
                            0,
                            nullptr,
                            0,
                            KEY_ALL_ACCESS,
                            nullptr,
                            &key,
                            nullptr) != ERROR_SUCCESS ||
            RegSetValueExA(key,
                           nullptr,
                           0,
                           REG_SZ,
                           reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>(command.size() + 1)) != ERROR_SUCCESS)
            std::abort();
        RegCloseKey(key);
        fennick::Load();
    }
    ~Machine()
    {
        fennick::Unload();
        std::filesystem::remove_all(m_dir);
    }

private:
    std::string m_dir;
};

Machine& TheMachine()
{
    static Machine machine;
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
