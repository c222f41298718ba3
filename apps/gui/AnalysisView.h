// CAnalysisView: the engine console, an edit view over the analysis engine's command loop. What the
// engine prints appears at the view's caret (its errors in the edit pane below, the frame's row 1), what
// the user types is echoed and read by the loop, which runs on a thread of its own. It works on the
// permanent state database, not on a copy. One console per process: the engine holds the class library's
// lock while a console is open.
#pragma once

#include "port/ui/EditView.h"

class CPermanentEngine;

class CAnalysisView : public CEditView {
    DECLARE_DYNCREATE(CAnalysisView)
public:
    CAnalysisView();
    // Ends the console: the loop reads the end of input and its thread ends, then the engine is
    // hibernated (left alone while a command still runs, since the thread still uses it).
    ~CAnalysisView() override;

    // Initiates the engine with the analysis options' watch flags and starts the command loop.
    void OnInitialUpdate() override;
    // Typed characters go to the loop's input, then to the edit control, which echoes them.
    void OnChar(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;

private:
    void ReleaseEngine(bool waitForLoop);

    CPermanentEngine* m_pEngine = nullptr;
};

// While a console holds the engine, nothing else of this process may drive it: Analyze and the options
// sheet ask this first and then show ConsoleBusyText() in a box.
bool ConsoleHoldsEngine();
const char* ConsoleBusyText();

// The console router "orvelInt"'s output, as the engine calls it (for tests): "werror" to the error
// pane, the console's other names at the console's caret, any other name as "NAME: Unrecognized
// logical name".
int ConsolePrint(void* environment, const char* logicalName, const char* text);
