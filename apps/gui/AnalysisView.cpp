#include "apps/gui/AnalysisView.h"

#include "apps/gui/AnaChildFrm.h"
#include "apps/gui/CaptureRouter.h"
#include "apps/gui/PPAnaDebug.h"
#include "apps/gui/PermanentEngine.h"
#include "apps/gui/StateDbPaths.h"
#include "orvel/Orvel.h"
#include "orvel/engine/EngineConsole.h"
#include "port/afx/MessageBox.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

IMPLEMENT_DYNCREATE(CAnalysisView, CEditView)

namespace {

constexpr const char* kLogicalNames[] = {
    "stdout", "wclips", "wdialog", "wdisplay", "werror", "wwarning", "wtrace", "wagenda", "stdin"};

constexpr UINT_PTR kLoopTimer = 1;
constexpr auto kPoll = std::chrono::milliseconds(10);
// How long closing the window waits for the loop to read the end of input.
constexpr int kEndPolls = 300;

// Ours: the engine is one per process and driven from one thread at a time.
constexpr const char* kConsoleBusy =
    "The engine console is using the analysis engine.\nClose the console window or type (exit) in it first.";

// The console of the process. The typed-input buffer lives here rather than in the view, so that the
// loop's thread never reads a view that has gone: without a view, input ends.
struct Console {
    CMutex inputLock;
    std::string input;
    bool open = false;     // a view is there to read from and print to
    bool holding = false;  // a view holds the engine (from its initiation until it releases it)
    bool routerAdded = false;
    HWND view = nullptr;
    HWND errorPane = nullptr;
};

Console& TheConsole()
{
    static Console console;
    return console;
}

bool Accepted(const char* logicalName)
{
    for (const char* name : kLogicalNames)
        if (std::strcmp(name, logicalName) == 0)
            return true;
    return false;
}

// The text goes to its pane on the GUI thread, by handle: a pane gone meanwhile gets nothing. Never a
// blocking call: the GUI thread may be waiting for this thread to end.
void Insert(HWND pane, std::string text)
{
    if (pane == nullptr)
        return;
    PostToGuiThread([pane, text = std::move(text)] {
        if (auto* edit = dynamic_cast<CEditView*>(CWnd::FromHandle(pane)))
            edit->ReplaceSel(text.c_str());
    });
}

// Accepts the console's names while a console holds the engine: the router stays with the engine for
// the process, and afterwards the analysis text windows take the output again. What a closing console
// still prints is dropped: the text windows' router would wait for the GUI thread, which waits for
// the console to end.
int Query(void*, const char* logicalName)
{
    Console& console = TheConsole();
    CSingleLock lock(&console.inputLock, TRUE);
    return console.holding && logicalName != nullptr && Accepted(logicalName) ? 1 : 0;
}

// The next typed character; EOF once the view has gone, which ends the loop.
int Getc(void*, const char*)
{
    Console& console = TheConsole();
    for (;;) {
        {
            CSingleLock lock(&console.inputLock, TRUE);
            if (!console.input.empty()) {
                const auto c = static_cast<unsigned char>(console.input.front());
                console.input.erase(0, 1);
                return c;
            }
            if (!console.open)
                return EOF;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

int Ungetc(void*, int c, const char*)
{
    Console& console = TheConsole();
    CSingleLock lock(&console.inputLock, TRUE);
    console.input.insert(console.input.begin(), static_cast<char>(c));
    return c;
}

// Before each character, without the engine's lock: waiting for the user keeps nobody from the engine.
void WaitForInput()
{
    Console& console = TheConsole();
    for (;;) {
        {
            CSingleLock lock(&console.inputLock, TRUE);
            if (!console.input.empty() || !console.open)
                return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

void AddConsoleRouter()
{
    static char name[] = "orvelInt";
    Console& console = TheConsole();
    if (console.routerAdded)
        return;
    console.routerAdded = AddCLIPSRouter(name, 10, Query, ConsolePrint, Getc, Ungetc, nullptr) != 0;
}

// The initialisation hook, run only by the first initiation of the process: the analysis text windows'
// router too, since no later initiation would install it, and this one after it, so that it is asked
// first.
void InstallConsoleRouters(void* user)
{
    InstallCaptureRouter(user);
    AddConsoleRouter();
}

}  // namespace

int ConsolePrint(void*, const char* logicalName, const char* text)
{
    if (logicalName == nullptr || text == nullptr)
        return 0;
    Console& console = TheConsole();
    HWND view = nullptr, errorPane = nullptr;
    {
        CSingleLock lock(&console.inputLock, TRUE);
        view = console.view;
        errorPane = console.errorPane;
    }
    if (std::strcmp(logicalName, "werror") == 0)
        Insert(errorPane, text);
    else if (Accepted(logicalName))
        Insert(view, text);
    else
        Insert(view, std::string(logicalName) + ": Unrecognized logical name\r\n");
    return 1;
}

bool ConsoleHoldsEngine()
{
    Console& console = TheConsole();
    CSingleLock lock(&console.inputLock, TRUE);
    return console.holding;
}

const char* ConsoleBusyText()
{
    return kConsoleBusy;
}

CAnalysisView::CAnalysisView() = default;

CAnalysisView::~CAnalysisView()
{
    ReleaseEngine(true);
}

void CAnalysisView::OnInitialUpdate()
{
    CEditView::OnInitialUpdate();
    CStateDbPaths paths;
    const UINT watchFlags = AnalysisWatchFlags();
    Console& console = TheConsole();
    if (ConsoleHoldsEngine()) {
        AfxMessageBox(kConsoleBusy, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // What the initiation prints (the watch status) goes to the console already.
    auto* frame = dynamic_cast<CAnaChildFrame*>(GetParentFrame());
    {
        CSingleLock lock(&console.inputLock, TRUE);
        console.view = GetSafeHwnd();
        console.errorPane =
            frame != nullptr && frame->GetEditPane() != nullptr ? frame->GetEditPane()->GetSafeHwnd() : nullptr;
        console.input.clear();
        console.holding = true;
    }

    m_pEngine = new CPermanentEngine;
    const int initiated = m_pEngine->Initiate(InstallConsoleRouters, watchFlags);
    if (initiated != 1) {
        delete m_pEngine;
        m_pEngine = nullptr;
        {
            CSingleLock lock(&console.inputLock, TRUE);
            console.holding = false;
            console.view = nullptr;
            console.errorPane = nullptr;
        }
        if (initiated == -1)
            AfxMessageBox(paths.ClassLibraryInUse("The engine console cannot start"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // An environment made by an earlier initiation did not run the hook.
    AddConsoleRouter();
    {
        CSingleLock lock(&console.inputLock, TRUE);
        console.open = true;
    }
    engine::SetConsoleInputWait(WaitForInput);
    m_pEngine->Engine().CommandLoop();
    SetTimer(kLoopTimer, 100);
}

void CAnalysisView::OnChar(UINT key, UINT repeat, UINT flags)
{
    Console& console = TheConsole();
    {
        CSingleLock lock(&console.inputLock, TRUE);
        if (console.open && console.view == GetSafeHwnd())
            console.input.append(repeat, static_cast<char>(key));
    }
    CEditView::OnChar(key, repeat, flags);
}

void CAnalysisView::OnTimer(UINT_PTR id)
{
    // "(exit)" ended the loop: the view stays, the engine is given back.
    if (id == kLoopTimer && m_pEngine != nullptr && !m_pEngine->Engine().ThreadIsActive()) {
        KillTimer(kLoopTimer);
        ReleaseEngine(false);
    }
}

void CAnalysisView::ReleaseEngine(bool waitForLoop)
{
    if (m_pEngine == nullptr)
        return;
    Console& console = TheConsole();
    {
        CSingleLock lock(&console.inputLock, TRUE);
        console.open = false;
        console.view = nullptr;
        console.errorPane = nullptr;
        console.input.clear();
    }
    // Without a view the loop reads the end of input at once, unless a command is still running.
    for (int poll = 0; waitForLoop && poll < kEndPolls && m_pEngine->Engine().ThreadIsActive(); ++poll)
        std::this_thread::sleep_for(kPoll);
    if (m_pEngine->Engine().ThreadIsActive())
        return;  // the loop's thread still uses the engine object: it stays, with the lock file
    delete m_pEngine;
    m_pEngine = nullptr;
    CSingleLock lock(&console.inputLock, TRUE);
    console.holding = false;
}
