// A source of N translated events goes through Orvel::AddEvent, one inference runs over them
// with a shipped rule set enrolled, the reports are walked and the source is cleaned and
// saved, as the front ends do after each source. Runs at 20,000, 200,000 and 1,000,000
// events; reports events and instances per second and the peak resident memory of each run.
//
// The events are a server log as the translators leave it: one in seven is an error-log event
// that the engine analyses (ten instances: the entry, five header items, a register group with
// two items and an analysis-only item); the others carry no match key and add nothing.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "orvel/Orvel.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/Registry.h"

namespace {

constexpr int kChunk = 1000;            // events translated ahead of AddEvent, outside the timing
constexpr int kAnalysedEvery = 7;       // one event in seven is analysed
constexpr int kInstancesPerEvent = 10;  // of an analysed event

DWORD fieldId(DWORD table, DWORD entry)
{
    return table << 20 | entry << 4;
}

template <class T>
void addField(
    CEvtInfo& info, DWORD id, T value, const char* label, const char* name, DWORD mask = 1, bool analysis = false)
{
    auto* f = new CField(id, value, label, name);
    f->AddOutput(mask);
    if (analysis)
        info.AddAnalysisField(f);
    else
        info.AddField(f);
}

// Header fields, one register group and an analysis-only count; one analysed event in a hundred
// carries the ZV5 system-bus key.
std::unique_ptr<CEvtInfo> translatedEvent(int n)
{
    auto info = std::make_unique<CEvtInfo>();
    if (n % kAnalysedEvery == 0) {
        info->SetOrvelClass("clsENT_Errlog");
        info->AddMatchKey(n / kAnalysedEvery % 100 == 0 ? "ZQP_SYS12_ZV5" : "IODEVS");
    }
    addField(*info, fieldId(1, 1), static_cast<DWORD>(n), "Record", "RECORD_NUMBER");
    addField(*info, fieldId(1, 2), CString("SERVER7"), "Computer", "COMPUTER_NAME");
    addField(*info, fieldId(1, 3), CString("ZvrErSvc"), "Source", "SOURCE_NAME");
    addField(*info, fieldId(1, 4), DWORD{0xC0000411}, "Event ID", "EVENT_ID", 8);
    addField(*info, fieldId(1, 5), CTime(1700000000 + n), "Generated", "TIME_GENERATED");
    addField(*info, 0xF0, CString("System Bus"), "System Bus", "");
    addField(
        *info, fieldId(7, 1), ULONGLONG{0x8000000000000001ull} | static_cast<ULONGLONG>(n), "Status", "BUS_STATUS");
    addField(*info, fieldId(7, 2), BYTE{6}, "Node", "NODE_ID");
    addField(*info, 0x100, DWORD{0}, "", "");
    addField(*info, fieldId(7, 3), DWORD{3}, "Errors", "ERROR_COUNT", 1, true);
    return info;
}

void setVersion()
{
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                    "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion",
                    0,
                    nullptr,
                    0,
                    KEY_ALL_ACCESS,
                    nullptr,
                    &key,
                    nullptr);
    const DWORD major = 1, minor = 0;
    RegSetValueExA(key, "VersionMajor", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&major), sizeof major);
    RegSetValueExA(key, "VersionMinor", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&minor), sizeof minor);
    RegCloseKey(key);
}

void onReport(const char*, const svp* const, void* user)
{
    ++*static_cast<int*>(user);
}

// The peak resident memory since the last reset; each run starts from what the earlier
// (smaller) runs left, which the engine reuses.
void resetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;  // kB
    return 0;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AnalyseSource(benchmark::State& state)
{
    const int events = static_cast<int>(state.range(0));
    char tmpl[] = "/tmp/orvel-bench-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    setenv("SORVIK_ROOT", dir.c_str(), 1);
    setVersion();
    std::string cls = dir + "/orvel.cls";
    std::string krs = dir + "/ZV5SysBus.krs";
    std::filesystem::copy_file(std::string(ORVEL_KNOWLEDGE_DIR) + "/orvel.cls", cls);
    std::filesystem::copy_file(std::string(ORVEL_KNOWLEDGE_DIR) + "/ZV5SysBus.krs", krs);

    int reports = 0, failures = 0;
    double addSeconds = 0, inferSeconds = 0, cleanSeconds = 0;
    {
        Orvel orvel;
        orvel.ManualMode();
        if (orvel.Initiate(nullptr, cls.c_str(), (dir + "/orvel.ins").c_str(), 0, nullptr) != 1 ||
            !orvel.EnrollRuleSet(krs.c_str())) {
            state.SkipWithError("the engine did not initiate");
        } else {
            resetPeakMemory();
            for (auto _ : state) {
                std::vector<std::unique_ptr<CEvtInfo>> chunk;
                for (int first = 0; first < events; first += kChunk) {
                    state.PauseTiming();
                    chunk.clear();
                    for (int n = first; n < std::min(events, first + kChunk); ++n)
                        chunk.push_back(translatedEvent(n));
                    state.ResumeTiming();
                    auto start = std::chrono::steady_clock::now();
                    for (auto& info : chunk)
                        failures += orvel.AddEvent(*info) ? 0 : 1;
                    addSeconds += secondsSince(start);
                }
                auto start = std::chrono::steady_clock::now();
                int fired = 0;
                orvel.Inference(fired, "clKRS_Errlog");
                orvel.Communicate(onReport, nullptr, &reports);
                inferSeconds += secondsSince(start);
                start = std::chrono::steady_clock::now();
                orvel.CleanAndSave(nullptr, Orvel::DeleteTransients);
                cleanSeconds += secondsSince(start);
            }
        }
    }
    const double runs = static_cast<double>(state.iterations());
    const double analysed = (events + kAnalysedEvery - 1) / kAnalysedEvery;
    using benchmark::Counter;
    state.counters["events_per_s"] = Counter(events * runs, Counter::kIsRate);
    state.counters["instances_per_s"] = Counter(analysed * kInstancesPerEvent * runs, Counter::kIsRate);
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["add_s"] = addSeconds / runs;
    state.counters["infer_s"] = inferSeconds / runs;
    state.counters["clean_s"] = cleanSeconds / runs;
    state.counters["reports"] = reports / runs;
    state.counters["failed_events"] = failures;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyseSource)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
