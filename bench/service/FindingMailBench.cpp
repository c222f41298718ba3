// What a finding costs the worker when mail is on: 100 findings, each with its record attached as
// event.pel, sent through the service's notifier to the tests' local mail server, which answers every
// message after the delay given as the benchmark's argument (ms). The worker sends on its own thread, so
// findings per second is its throughput while findings arrive; every one must reach the server.
#include "apps/service/NotificationSender.h"
#include "bench/support/FennickMachine.h"
#include "parameters/ParameterManager.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/smtp/SmtpSink.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace {

constexpr int Findings = 100;

void BM_FindingMails(benchmark::State& state)
{
    static BenchMachine machine;
    if (chdir(machine.Dir().c_str()) != 0 || !PMSetNotTypes(1)) {
        state.SkipWithError("no machine");
        return;
    }
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "QZTTest";
    blueprint.computer = "BENCH";
    blueprint.data = evtfixture::Bytes(64, 0x5A);
    const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
    FindingRecord finding;
    finding.className = "clsRPT_Errlog";
    finding.slots = {{"TheoryID", "TEST-0001"}, {"FullDescription", "A test event was received."}};

    for (auto _ : state) {
        state.PauseTiming();
        SinkOptions options;
        options.delaySeconds = static_cast<double>(state.range(0)) / 1000;
        const std::string directory =
            machine.Dir() + "/sink-" + std::to_string(state.range(0)) + "-" + std::to_string(state.iterations());
        SmtpSink sink(directory, options);
        std::ofstream(PMSMTPGetConfigFileName("Main"))
            << "Server = 127.0.0.1\nPort = " << sink.Port()
            << "\nSecurity = none\nFrom = s@example.org\nTo = a@example.org\n";
        NotificationSender sender;
        state.ResumeTiming();
        for (int i = 0; i < Findings; ++i)
            sender.SendFindingNotification(
                finding, reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
        state.PauseTiming();
        const size_t arrived = sink.WaitFor(Findings, std::chrono::seconds(60)).size();
        if (arrived != Findings)
            state.SkipWithError(("lost " + std::to_string(Findings - arrived) + " finding mails").c_str());
        state.ResumeTiming();
    }
    state.counters["findings/s"] =
        benchmark::Counter(Findings * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindingMails)->Arg(0)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
