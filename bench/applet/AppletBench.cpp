// The applet's waits that users feel: opening the sheet, whose notification page tests the mail server
// first (a server that answers, and one that takes the connection and never answers, which costs the
// test's 10 s), and the restart of a running Vigilon on our service manager after Apply (stop, then start
// retried every 250 ms while the old process is still going).
#include "apps/applet/ANotSheet.h"
#include "apps/applet/AppletDialogs.h"
#include "apps/applet/ServiceControl.h"
#include "apps/applet/ServiceRestart.h"
#include "bench/support/FennickMachine.h"
#include "parameters/ParameterManager.h"
#include "port/ui/WinApp.h"
#include "tests/support/smtp/SmtpSink.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

namespace {

BenchMachine& Machine()
{
    static BenchMachine machine;
    return machine;
}

void OpenSheetOnce()
{
    SetPropertySheetHandler([](CPropertySheet& sheet) { sheet.PressButton(PSBTN_CANCEL); });
    CANotSheet sheet;
    sheet.DoModal();
    SetPropertySheetHandler({});
}

// Argument 0: the server answers; 1: it never answers.
void BM_SheetOpen(benchmark::State& state)
{
    Machine();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxEnsureQtApplication();
    RegisterWyvoraResources();
    SinkOptions options;
    options.silent = state.range(0) == 1;
    SmtpSink sink(Machine().Dir() + "/sink-" + std::to_string(state.range(0)), options);
    std::ofstream(PMSMTPGetConfigFileName("Main")) << "Server = 127.0.0.1\nPort = " << sink.Port()
                                                   << "\nSecurity = none\nFrom = s@example.org\nTo = a@example.org\n";
    for (auto _ : state)
        OpenSheetOnce();
    state.SetLabel(options.silent ? "silent mail server" : "answering mail server");
}
BENCHMARK(BM_SheetOpen)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SheetOpen)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RestartOnSupervisor(benchmark::State& state)
{
    Machine();
    PMAASetLogsToMonitor(1);
    PMAASetScavengeTime(0);
    {
        CServiceControl control;
        if (control.Install(AutoAnalysisServiceName, VIGILON) != CServiceControl::NoError ||
            control.Start(AutoAnalysisServiceName) != CServiceControl::NoError) {
            state.SkipWithError("Vigilon does not install and start");
            return;
        }
    }
    int failed = 0;
    for (auto _ : state) {
        CServiceControl control;
        failed += RestartService(control, AutoAnalysisServiceName) != CServiceControl::NoError ? 1 : 0;
    }
    CServiceControl control;
    control.Uninstall(AutoAnalysisServiceName);
    if (failed != 0)
        state.SkipWithError("a restart did not start the service");
}
BENCHMARK(BM_RestartOnSupervisor)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
