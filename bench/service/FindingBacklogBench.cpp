// The whole service under a slow mail server: 100 notification test records wait in the System log, then
// Vigilon starts, analyses them as its backlog and mails one finding each to the tests' local server,
// which answers every message after the delay given as the argument (ms). The time runs from the start
// to the 100th mail at the server; every record must come through. A second benchmark times a backlog of
// ordinary records (a source no rule set knows) from the start, enrollment included, to the status that
// counts them all: what the worker's translation and per-record stamp cost. Its second argument spreads
// the records one a second (each then moves the stored time stamp) instead of writing all in one.
#include "bench/support/FennickMachine.h"
#include "common/PipeChannel.h"
#include "parameters/ParameterManager.h"
#include "port/eventlog/EventLogStore.h"
#include "port/eventlog/EvtFileWriter.h"
#include "port/eventlog/EvtRecord.h"
#include "port/win32/Waits.h"
#include "tests/support/smtp/SmtpSink.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr int Records = 100;

// One machine for both benchmarks, with the notification test's rule set in the service directory.
BenchMachine& Machine()
{
    static BenchMachine machine;
    const std::string service = machine.Dir() + "/service";
    if (!std::filesystem::exists(service)) {
        std::filesystem::create_directories(service);
        std::filesystem::permissions(service, std::filesystem::perms::owner_all);
        std::filesystem::copy_file(std::string(KNOWLEDGE_DIR) + "/QZTTest.krs", service + "/QZTTest.krs");
        PMAASetLogsToMonitor(1);
    }
    return machine;
}

// A fresh start: no System log, no engine state, nothing analysed, the whole scan period.
void ForgetEverything(BenchMachine& machine)
{
    const std::string service = machine.Dir() + "/service";
    std::filesystem::remove(machine.Dir() + "/eventlog/System.evt");
    std::filesystem::remove(service + "/auto.ins");
    std::filesystem::remove(service + "/auto.state");
    std::filesystem::remove(service + "/auto.state.1");
    PMAASetScavengeTime(3600);
    PMAASetLastEvtTimeStamp(0);
}

void BM_FindingBacklog(benchmark::State& state)
{
    BenchMachine& machine = Machine();
    PMSetNotTypes(1);
    for (auto _ : state) {
        state.PauseTiming();
        ForgetEverything(machine);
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

// The service's status text, or "" while it does not answer.
std::string StatusText()
{
    CPipeChannel client(5000);
    std::string text;
    if (client.Connect("\\\\.\\pipe\\AACmdPipe") != CPipeChannel::Success ||
        client.Send(PipeStatusRequest, 0, nullptr) != 8 ||
        WaitForSingleObject(client.GetEvent(), 5000) != WAIT_OBJECT_0)
        return text;
    if (CPipeMessage* reply = client.Receive()) {
        if (reply->code == PipeStatusReport && reply->length > 0 && reply->payload[reply->length - 1] == 0)
            text = reinterpret_cast<const char*>(reply->payload.get());
        CPipeChannel::FreeMessage(reply);
    }
    return text;
}

void BM_OrdinaryBacklog(benchmark::State& state)
{
    BenchMachine& machine = Machine();
    const auto records = static_cast<int>(state.range(0));
    PMSetNotTypes(0);
    const std::string done = std::to_string(records) + " log records processed this session.";
    for (auto _ : state) {
        state.PauseTiming();
        ForgetEverything(machine);
        std::string path;
        ResolveEventLog(nullptr, "System", path);
        EvtRecordFields fields;
        fields.eventId = 7;
        fields.eventType = EVENTLOG_ERROR_TYPE;
        fields.source = u"Disk";
        fields.data = {1, 2, 3, 4, 5, 6, 7, 8};
        const auto now = static_cast<DWORD>(std::time(nullptr));
        DWORD number = 0;
        for (int i = 0; i < records; ++i) {
            fields.timeGenerated = fields.timeWritten = state.range(1) != 0 ? now - records + i : now;
            if (AppendEvtRecord(path, BuildEvtRecord(fields), number) != 0)
                state.SkipWithError("cannot append");
        }
        state.ResumeTiming();
        const pid_t child = fork();
        if (child == 0) {
            execl(VIGILON, VIGILON, "--foreground", nullptr);
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(600);
        std::string text;
        while ((text = StatusText()).find(done) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        state.PauseTiming();
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (text.find(done) == std::string::npos)
            state.SkipWithError("not every record was processed");
        state.ResumeTiming();
    }
    state.counters["records/s"] =
        benchmark::Counter(records * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OrdinaryBacklog)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_FindingBacklog)->Arg(0)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
