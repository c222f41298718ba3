/*
 * Runs the main window: it creates the tool bar and status bar, loads the text window settings,
 * and handles the help, options and analysis commands. The settings are read from the registry in
 * the constructor and kept in members, which the translation dialog updates. Analysis options and
 * the analysis console share one engine, so the options are refused while a console holds it.
 */
#include "apps/gui/MainFrm.h"

#include "apps/applet/CPlApplet.h"
#include "apps/gui/AnalysisView.h"
#include "apps/gui/PPAnaDebug.h"
#include "apps/gui/PPRulesets.h"
#include "apps/gui/Resource.h"
#include "apps/gui/SorvikApp.h"
#include "apps/gui/TextOutOptionsDlg.h"
#include "orvel/Orvel.h"
#include "port/translation/TransRegistry.h"
#include "port/ui/PropertySheet.h"
#include "port/ui/Shell.h"
#include "port/ui/WinApp.h"

#include <sys/stat.h>

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
ON_COMMAND(ID_OPTIONS_NOTIFICATION, OnOptionsNotification)
ON_COMMAND(ID_OPTIONS_TRANSLATION, OnOptionsTranslation)
ON_COMMAND(ID_OPTIONS_ANALYSIS, OnOptionsAnalysis)
ON_COMMAND(ID_START_ANALYSIS, StartAnalysis)
ON_UPDATE_COMMAND_UI(ID_HELP_FINDER, OnUpdateHelpFinder)
END_MESSAGE_MAP()

namespace {

const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

}  // namespace

// Finds the help relative to the program: /opt/x/bin/gui looks under /opt/x/bin/../share/doc. The
// result is empty when the path has no slash or the index is not a regular file, and both help
// handlers rely on that.
CString HelpIndexPath()
{
    CString program = CWinApp::ProgramPath();
    int slash = program.ReverseFind('/');
    if (slash < 0)
        return CString();
    CString index = program.Left(slash) + "/../share/doc/sorvik/index.html";
    struct stat status {};
    return ::stat(index, &status) == 0 && S_ISREG(status.st_mode) ? index : CString();
}

CMainFrame::CMainFrame()
{
    RegGetString("TextOutWinFont", &m_strTextWindowFont);
    DWORD options = 0;
    // A stored 0 counts as missing, so it is replaced by the default, which is written back.
    if (!RegGetSpecDWORD("TextOutWinOpts", &options) || options == 0) {
        options = DEFAULT_TEXT_WINDOW_OPTIONS;
        RegSetDWORD("TextOutWinOpts", options);
    }
    m_dwTextWindowOptions = options;
}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate()
{
    // Returning -1 reports failed creation; the base class goes first because the bars are created
    // with this frame as parent.
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(sizeof indicators / sizeof indicators[0])))
        return -1;
    return 0;
}

void CMainFrame::OnHelpFinder()
{
    CString index = HelpIndexPath();
    if (!index.IsEmpty())
        ShellOpenDocument(index);
}

void CMainFrame::OnUpdateHelpFinder(CCmdUI* ui)
{
    ui->Enable(!HelpIndexPath().IsEmpty());
}

void CMainFrame::OnOptionsNotification()
{
    // Calls the applet's entry point directly with the message Control Panel sends when an applet
    // is opened.
    CPlApplet(nullptr, CPL_DBLCLK, 0, 0);
}

void CMainFrame::OnOptionsTranslation()
{
    CTextOutOptionsDlg dialog(m_dwTextWindowOptions, this);
    // The member changes only on OK, so cancelling keeps the current options.
    if (dialog.DoModal() == IDOK)
        m_dwTextWindowOptions = dialog.GetOptions();
}

void CMainFrame::OnOptionsAnalysis()
{
    if (ConsoleHoldsEngine()) {
        AfxMessageBox(ConsoleBusyText(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CPropertySheet sheet(IDS_ANALYSIS_OPTIONS, this);
    // The pages are locals that outlive DoModal, so the watch flags can still be read from debug
    // afterwards.
    CPPRulesets rulesets;
    CPPAnaDebug debug;
    sheet.AddPage(&rulesets);
    sheet.AddPage(&debug);
    if (sheet.DoModal() != IDOK)
        return;
    AfxGetApp()->WriteProfileInt("Analysis", "WatchFlags", static_cast<int>(debug.GetWatchFlags()));
    Orvel& engine = Orvel::GetStaticOrvel();
    engine.ClearFacilitated();
    // When RemoveRef reports no references left, the engine is deleted here and must not be
    // touched afterwards.
    if (engine.RemoveRef() == 0)
        delete &engine;
}

void CMainFrame::StartAnalysis()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    auto* app = dynamic_cast<CSorvikApp*>(AfxGetApp());
    CMultiDocTemplate* console = app != nullptr ? app->GetConsoleTemplate() : nullptr;
    // A missing child window, document, application or template all end in a null frame, so one
    // test below covers every failure. The new frame is made for the active document, not for a
    // new one.
    CFrameWnd* frame = doc != nullptr && console != nullptr ? console->CreateNewFrame(doc, active) : nullptr;
    if (frame == nullptr) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    // The views get their initial update only here, after the frame exists.
    console->InitialUpdateFrame(frame, doc);
}
