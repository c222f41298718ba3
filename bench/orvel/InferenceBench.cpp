// 10,000 translated events go through Orvel::AddEvent, one inference runs over them with a
// shipped rule set enrolled, and the reports are walked. Reports events per second and
// the peak resident memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "orvel/Orvel.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/Registry.h"

namespace {

constexpr int kEvents = 10000;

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

// An error-log event as an entry translator leaves it: header fields, one register group
// and an analysis-only count; one event in a hundred carries the ZV5 system-bus key.
std::unique_ptr<CEvtInfo> translatedEvent(int n)
{
    auto info = std::make_unique<CEvtInfo>();
    info->SetOrvelClass("clsENT_Errlog");
    info->AddMatchKey(n % 100 == 0 ? "ZQP_SYS12_ZV5" : "IODEVS");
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

void BM_AddEventsAndInfer(benchmark::State& state)
{
    char tmpl[] = "/tmp/orvel-bench-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    setenv("SORVIK_ROOT", dir.c_str(), 1);
    setVersion();
    std::string cls = dir + "/orvel.cls";
    std::string krs = dir + "/ZV5SysBus.krs";
    std::filesystem::copy_file(std::string(ORVEL_KNOWLEDGE_DIR) + "/orvel.cls", cls);
    std::filesystem::copy_file(std::string(ORVEL_KNOWLEDGE_DIR) + "/ZV5SysBus.krs", krs);
    std::vector<std::unique_ptr<CEvtInfo>> events;
    for (int n = 0; n < kEvents; ++n)
        events.push_back(translatedEvent(n));

    int reports = 0, failures = 0;
    {
        Orvel orvel;
        orvel.ManualMode();
        if (orvel.Initiate(nullptr, cls.c_str(), (dir + "/orvel.ins").c_str(), 0, nullptr) != 1 ||
            !orvel.EnrollRuleSet(krs.c_str())) {
            state.SkipWithError("the engine did not initiate");
        } else {
            for (auto _ : state) {
                for (auto& info : events)
                    failures += orvel.AddEvent(*info) ? 0 : 1;
                int fired = 0;
                orvel.Inference(fired, "clKRS_Errlog");
                orvel.Communicate(onReport, nullptr, &reports);
                state.PauseTiming();
                orvel.CleanAndSave(nullptr, Orvel::DeleteTransients);  // the next round starts with the enrollment only
                state.ResumeTiming();
            }
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["events_per_s"] =
        benchmark::Counter(static_cast<double>(kEvents) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["reports"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
    state.counters["failed_events"] = failures;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AddEventsAndInfer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
