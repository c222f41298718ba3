// The whole service under a slow mail server: 100 notification test records wait in the System log, then
// Vigilon starts, analyses them as its backlog and mails one finding each to the tests' local server,
// which answers every message after the delay given as the argument (ms). The time runs from the start
// to the 100th mail at the server; every record must come through.
#include "bench/support/FennickMachine.h"
#include "parameters/ParameterManager.h"
#include "tests/support/smtp/SmtpSink.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

constexpr int Records = 100;

void BM_FindingBacklog(benchmark::State& state)
{
    static BenchMachine machine;
    const std::string service = machine.Dir() + "/service";
    if (!std::filesystem::exists(service)) {
        std::filesystem::create_directories(service);
        std::filesystem::permissions(service, std::filesystem::perms::owner_all);
        std::filesystem::copy_file(std::string(KNOWLEDGE_DIR) + "/QZTTest.krs", service + "/QZTTest.krs");
        PMSetNotTypes(1);
        PMAASetLogsToMonitor(1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(machine.Dir() + "/eventlog/System.evt");
        std::filesystem::remove(service + "/auto.ins");
        PMAASetScavengeTime(3600);
        PMAASetLastEvtTimeStamp(0);
        for (int i = 0; i < Records; ++i)
            if (std::system(
                    (std::string(EVTLOG_TOOL) + " append --log System --source QZTTest --id 0 --data 54 >/dev/null")
                        .c_str()) != 0)
                state.SkipWithError("evtlog-tool failed");
        SinkOptions options;
        options.delaySeconds = static_cast<double>(state.range(0)) / 1000;
        SmtpSink sink(machine.Dir() + "/sink-" + std::to_string(state.range(0)), options);
        std::ofstream(PMSMTPGetConfigFileName("Main"))
            << "Server = 127.0.0.1\nPort = " << sink.Port()
            << "\nSecurity = none\nFrom = s@example.org\nTo = a@example.org\n";
        state.ResumeTiming();
        const pid_t child = fork();
        if (child == 0) {
            execl(VIGILON, VIGILON, "--foreground", nullptr);
            _exit(127);
        }
        // The enrollment mail comes first.
        const size_t arrived = sink.WaitFor(Records + 1, std::chrono::seconds(600)).size();
        state.PauseTiming();
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (arrived != Records + 1)
            state.SkipWithError(("lost " + std::to_string(Records + 1 - arrived) + " mails").c_str());
        state.ResumeTiming();
    }
    state.counters["records/s"] =
        benchmark::Counter(Records * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindingBacklog)->Arg(0)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
