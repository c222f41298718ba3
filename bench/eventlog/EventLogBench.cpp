// Reading and counting a large log through the event-log calls, and appending to it.
#include "port/eventlog/EventLog.h"
#include "tests/support/evt/EvtFixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int recordCount = 200000;

// A store in a temporary directory whose Application log holds recordCount records.
const std::string& LargeStore()
{
    static const std::string root = [] {
        char pattern[] = "/tmp/sorvik-evt-bench-XXXXXX";
        const std::string dir = mkdtemp(pattern);
        std::filesystem::create_directories(dir + "/eventlog");
        std::vector<evtfixture::Bytes> records;
        for (int n = 1; n <= recordCount; ++n) {
            evtfixture::RecordBlueprint blueprint;
            blueprint.number = static_cast<DWORD>(n);
            blueprint.source = "Disk";
            blueprint.strings = {"\\Device\\Harddisk" + std::to_string(n % 8), "a typical insertion string"};
            blueprint.data = evtfixture::Bytes(40, static_cast<BYTE>(n));
            records.push_back(evtfixture::BuildRecord(blueprint));
        }
        evtfixture::WriteFile(dir + "/eventlog/Application.evt", evtfixture::BuildLog(records));
        setenv("SORVIK_ROOT", dir.c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(std::getenv("SORVIK_ROOT")); });
        return dir;
    }();
    return root;
}

void ReadWholeLog(benchmark::State& state, bool narrow, DWORD direction)
{
    LargeStore();
    std::vector<BYTE> buffer(64 * 1024);
    for (auto _ : state) {
        HANDLE log = OpenEventLogA(nullptr, "Application");
        DWORD read = 0, needed = 0, records = 0;
        while (
            narrow
                ? ReadEventLogA(log, EVENTLOG_SEQUENTIAL_READ | direction, 0, buffer.data(), 64 * 1024, &read, &needed)
                : ReadEventLogW(log, EVENTLOG_SEQUENTIAL_READ | direction, 0, buffer.data(), 64 * 1024, &read, &needed))
            for (DWORD at = 0; at < read; at += evtfixture::RecordLength(buffer.data() + at))
                ++records;
        CloseEventLog(log);
        if (records != recordCount)
            state.SkipWithError("records missing");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}

void BM_ReadForwardsWide(benchmark::State& state)
{
    ReadWholeLog(state, false, EVENTLOG_FORWARDS_READ);
}
void BM_ReadForwardsNarrow(benchmark::State& state)
{
    ReadWholeLog(state, true, EVENTLOG_FORWARDS_READ);
}
void BM_ReadBackwardsNarrow(benchmark::State& state)
{
    ReadWholeLog(state, true, EVENTLOG_BACKWARDS_READ);
}

void BM_OpenAndCount(benchmark::State& state)
{
    LargeStore();
    for (auto _ : state) {
        HANDLE log = OpenEventLogA(nullptr, "Application");
        DWORD count = 0;
        GetNumberOfEventLogRecords(log, &count);
        CloseEventLog(log);
        benchmark::DoNotOptimize(count);
    }
}

void BM_ReportEvent(benchmark::State& state)
{
    LargeStore();
    HANDLE source = RegisterEventSourceA(nullptr, "Bench");
    LPCSTR strings[] = {"one insertion string"};
    BYTE data[32] = {};
    for (auto _ : state)
        ReportEventA(source, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 1, sizeof data, strings, data);
    DeregisterEventSource(source);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ReadForwardsWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForwardsNarrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBackwardsNarrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
