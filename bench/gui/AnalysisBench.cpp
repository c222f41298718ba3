// The analysis of 10,000 events from an event-log window: the run from Analyze to the last finding shown
// in the report list, with the demo rule sets of the build's analysis directory and the rule libraries
// beside the translation library; and Marlet's analysis (/x /a) of the same log, in a process of its own.
//   bench_gui_analysis [--benchmark_...]; SORVIK_GUI_BENCH_RECORDS the number of records (10000).
#include "apps/gui/AnaDoc.h"
#include "apps/gui/ReportListView.h"
#include "apps/gui/SorvikApp.h"
#include "apps/gui/SorvikView.h"
#include "bench/gui/BenchLog.h"
#include "port/afx/MessageBox.h"
#include "port/ui/DocTemplate.h"
#include "tests/gui/GuiFixture.h"

#include <QAbstractItemView>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& BenchLog()
{
    static const std::string path = [] {
        const char* records = std::getenv("SORVIK_GUI_BENCH_RECORDS");
        return MakeBenchLog(records != nullptr ? records : "10000");
    }();
    return path;
}

// The analysis works on a state directory of its own, never the user's.
void UseOwnStateDirectory()
{
    static const std::string state = guifixture::Machine().File("state");
    std::filesystem::create_directories(state);
    std::filesystem::permissions(state, std::filesystem::perms::owner_all);
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    setenv("SORVIK_ANALYSIS_DIR", SORVIK_BENCH_ANALYSIS_DIR, 1);
}

CReportListView* ReportList(CAnaDoc* doc)
{
    for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;)
        if (auto* list = dynamic_cast<CReportListView*>(doc->GetNextView(pos)))
            return list;
    return nullptr;
}

void BM_SorvikAnalysis(benchmark::State& state)
{
    UseOwnStateDirectory();
    const std::string& log = BenchLog();
    guifixture::FreshApp();
    MessageBoxScript boxes;
    CSorvikView* view = guifixture::OpenView(log);
    if (view == nullptr) {
        state.SkipWithError("the log did not open");
        return;
    }
    auto* app = dynamic_cast<CSorvikApp*>(AfxGetApp());
    int findings = 0;
    for (auto _ : state) {
        view->OnAnalyze();
        CDocTemplate* reports = app->GetAnalysisTemplate();
        CAnaDoc* doc = nullptr;
        for (POSITION pos = reports->GetFirstDocPosition(); pos != nullptr;)
            doc = static_cast<CAnaDoc*>(reports->GetNextDoc(pos));
        if (doc == nullptr) {
            state.SkipWithError("no report");
            break;
        }
        if (CReportListView* list = ReportList(doc)) {
            list->GetListCtrl().FlushPendingRows();
            list->GetListCtrl().View()->viewport()->repaint();
        }
        findings = doc->GetFindingTotal();
        state.PauseTiming();
        doc->OnCloseDocument();
        state.ResumeTiming();
    }
    state.counters["events"] = view->GetDocument()->GetEventCount();
    state.counters["findings"] = findings;
    state.counters["boxes"] = static_cast<double>(boxes.Shown().size());
}
BENCHMARK(BM_SorvikAnalysis)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_MarletAnalysis(benchmark::State& state)
{
    UseOwnStateDirectory();
    const std::string& log = BenchLog();
    for (auto _ : state) {
        pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(SORVIK_MARLET, SORVIK_MARLET, "/x", "/a", log.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("Marlet failed");
            break;
        }
    }
}
BENCHMARK(BM_MarletAnalysis)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
