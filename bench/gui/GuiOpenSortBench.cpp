// The windowed program on a backup log of a million records (display-less platform): opening it to the
// first paint of its list, and sorting the list by Source Name and by Time Generated. The peak memory
// of the process is reported with each.
//   bench_gui_open_sort [--benchmark_...]; SORVIK_GUI_BENCH_EVT names the log (else one is made),
//   SORVIK_GUI_BENCH_RECORDS the number of records of a log made (1000000).
#include "apps/gui/SorvikView.h"
#include "bench/gui/BenchLog.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/GuiFixture.h"

#include <QAbstractItemView>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& BenchLog()
{
    static const std::string path = [] {
        if (const char* given = std::getenv("SORVIK_GUI_BENCH_EVT"))
            return std::string(given);
        const char* records = std::getenv("SORVIK_GUI_BENCH_RECORDS");
        return MakeBenchLog(records != nullptr ? records : "1000000");
    }();
    return path;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Paint(CSorvikView* view)
{
    view->GetListCtrl().FlushPendingRows();
    view->GetListCtrl().View()->viewport()->repaint();
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenToFirstPaint(benchmark::State& state)
{
    const std::string& log = BenchLog();
    guifixture::FreshApp();
    int rows = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        CSorvikView* view = guifixture::OpenView(log);
        if (view == nullptr) {
            state.SkipWithError("the log did not open");
            break;
        }
        Paint(view);
        state.SetIterationTime(Seconds(start));
        rows = view->GetListCtrl().GetItemCount();
        guifixture::FreshApp();
    }
    state.counters["rows"] = rows;
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_Sort(benchmark::State& state)
{
    const int column = static_cast<int>(state.range(0));
    guifixture::FreshApp();
    CSorvikView* view = guifixture::OpenView(BenchLog());
    if (view == nullptr) {
        state.SkipWithError("the log did not open");
        return;
    }
    Paint(view);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        view->OnColumnClick(column);
        Paint(view);
        state.SetIterationTime(Seconds(start));
    }
    state.counters["rows"] = view->GetListCtrl().GetItemCount();
    state.counters["peak_MB"] = PeakMegabytes();
    guifixture::FreshApp();
}

BENCHMARK(BM_OpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sort)
    ->ArgName("column")
    ->Arg(COLUMN_SOURCE)
    ->Arg(COLUMN_TIME_GENERATED)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
