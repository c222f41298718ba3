// A text window over a 10 MB hex dump (display-less platform): Show to the first paint, and a find from
// the top that runs to the end without a match.
#include "apps/gui/TextOutManager.h"
#include "apps/gui/TextOutWnd.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/GuiFixture.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

const std::string& HexDump()
{
    static const std::string text = [] {
        std::string out;
        out.reserve(10 * 1024 * 1024 + 100);
        unsigned offset = 0;
        char line[128];
        while (out.size() < 10u * 1024 * 1024) {
            std::snprintf(line,
                          sizeof line,
                          "\t\t\t%08x  %08x %08x %08x %08x  ................\r\n",
                          offset,
                          offset * 3,
                          offset ^ 0x5a5a5a5au,
                          ~offset,
                          offset + 7);
            out += line;
            offset += 16;
        }
        return out;
    }();
    return text;
}

void ShowToFirstPaint(benchmark::State& state)
{
    guifixture::App();
    const std::string& text = HexDump();
    for (auto _ : state) {
        CTextOutManager manager;
        manager.Show("Hex Dump", text.c_str(), TEXTOUT_KIND_EVENT, 220);
        manager.Head()->m_pWnd->GetWidget()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        manager.Head()->ExitInstance();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ShowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindTopToBottom(benchmark::State& state)
{
    guifixture::App();
    CTextOutManager manager;
    manager.Show("Hex Dump", HexDump().c_str(), TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* window = manager.Head()->m_pWnd;
    for (auto _ : state) {
        MessageBoxScript boxes({IDOK});
        window->OnKeyDown(VK_HOME, TRUE, FALSE);
        window->FindNext("not in a dump", TRUE, FALSE);
    }
    manager.Head()->ExitInstance();
}
BENCHMARK(FindTopToBottom)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
