// 10,000 events with their items become instances, one inference runs over them with a
// shipped rule set enrolled, and the reports are walked. Reports events per second and
// the peak resident memory of the process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineEnroll.h"
#include "orvel/engine/EngineInference.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineLifecycle.h"

namespace {

constexpr int kEvents = 10000;
constexpr int kItemsPerEvent = 4;

void addEvent(int n) {
  using engine::Value;
  std::string entry;
  const char* key = n % 100 == 0 ? "ZQP_SYS12_ZV5" : "IODEVS";
  engine::CreateEntry({{"SourceModule", Value::String("SorvikNT v1.0")},
                       {"MatchKeys", Value::List({Value::String(key)})}},
                      "clsENT_Errlog", entry);
  static const char* const labels[kItemsPerEvent] = {"RECORD_NUMBER", "COMPUTER", "SOURCE", "EVENT_ID"};
  for (int i = 0; i < kItemsPerEvent; ++i) {
    std::string item;
    engine::CreateEntry({{"SourceModule", Value::String("SorvikNT v1.0")},
                         {"Parent", Value::Instance(entry)},
                         {"Label", Value::String(labels[i])},
                         {"Value", Value::String(std::to_string(n * 7 + i))}},
                        "clsITM_String", item);
  }
}

void onReport(const char*, const svp* const, void* user) { ++*static_cast<int*>(user); }

void BM_AddEventsAndInfer(benchmark::State& state) {
  char tmpl[] = "/tmp/orvel-bench-XXXXXX";
  std::string dir = mkdtemp(tmpl);
  std::string cls = std::string(ORVEL_KNOWLEDGE_DIR) + "/orvel.cls";
  std::string krs = dir + "/ZV5SysBus.krs";
  std::filesystem::copy_file(std::string(ORVEL_KNOWLEDGE_DIR) + "/ZV5SysBus.krs", krs);
  std::string ins = dir + "/orvel.ins";
  engine::CreateQVM(ins.c_str());
  std::FILE* classStream = std::fopen(cls.c_str(), "rb");
  engine::Facilitate(nullptr, nullptr, false, 0, classStream, ins);
  engine::LoadEnvironment(classStream, ins);
  engine::EnrollEngine(krs);

  int reports = 0;
  for (auto _ : state) {
    for (int n = 0; n < kEvents; ++n) addEvent(n);
    std::int32_t fired = 0;
    engine::InferenceEngine(fired, "clKRS_Errlog");
    engine::ReportBlock block{0, onReport, &reports};
    engine::ReportingWalk(&block, nullptr);
    state.PauseTiming();
    for (const char* transient : {"clsENT_Errlog", "clsITM_String", "clsRPT_Errlog", "clRPT_NoFault"})
      engine::Eradicate(transient);  // the next round starts with the enrollment only
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["events_per_s"] =
      benchmark::Counter(static_cast<double>(kEvents) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["reports"] = static_cast<double>(reports) / static_cast<double>(state.iterations());

  engine::HibernateEngine();
  std::fclose(classStream);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AddEventsAndInfer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
