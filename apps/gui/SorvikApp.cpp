/*
 * Starts and ends the windowed program. InitInstance builds the document templates and the main
 * frame, then the parsed switches decide between a run that ends at once with a status and a
 * visible window with its message loop. The rule-set switches are carried out by
 * RunRuleSetSwitches, which reports on standard output before the frame is ever shown. The
 * destructor gives back what the whole run held: the clipboard's events, the console template and
 * the reference to the shared engine.
 */
#include "apps/gui/SorvikApp.h"

#include "apps/applet/CPlApplet.h"
#include "apps/gui/AnaChildFrm.h"
#include "apps/gui/AnaDoc.h"
#include "apps/gui/AnalysisView.h"
#include "apps/gui/ChildFrm.h"
#include "apps/gui/MainFrm.h"
#include "apps/gui/Menus.h"
#include "apps/gui/PPRulesets.h"
#include "apps/gui/Pictures.h"
#include "apps/gui/RepChildFrm.h"
#include "apps/gui/ReportListView.h"
#include "apps/gui/Resource.h"
#include "apps/gui/RuleSetFiles.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/SorvikView.h"
#include "apps/gui/Windows9x.h"
#include "orvel/Orvel.h"
#include "port/afx/MessageBox.h"
#include "port/translation/EvtStruct.h"
#include "port/ui/Dialogs.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/Print.h"
#include "port/ui/Shell.h"
#include "port/win32/Registry.h"

#include <cstdio>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CSorvikApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
ON_COMMAND(ID_FILE_CLOSE_ALL, OnFileCloseAll)
END_MESSAGE_MAP()

namespace {

// The About box: the version from the program's strings.
class CAboutDlg final : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

    BOOL OnInitDialog() override
    {
        CString major;
        CString minor;
        major.LoadString(IDS_VERSION_MAJOR);
        minor.LoadString(IDS_VERSION_MINOR);
        SetDlgItemText(IDC_ABOUT_VERSION, CString("Sorvik NT Version ") + major + "." + minor);
        return TRUE;
    }
};

// Any failure to open the key, not just its absence, counts as not registered and makes
// InitInstance register again. The key is opened for reading alone, so the test needs no write
// access.
bool ShellTypesRegistered()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, SHELL_OPEN_COMMAND_KEY, 0, KEY_READ, &key) != 0)
        return false;
    RegCloseKey(key);
    return true;
}

}  // namespace

CSorvikApp::CSorvikApp() : CWinApp("Sorvik NT"), m_Orvel(Orvel::GetStaticOrvel()) {}

CSorvikApp::~CSorvikApp()
{
    EmptyEventClipboard();
    CEvtStruct_ShutDown();
    // Only this template is deleted here, because the other two went to AddDocTemplate, whose list
    // takes them over. The pointer is still null when InitInstance did not get that far, and the
    // delete then does nothing.
    delete m_pConsoleTemplate;
    if (m_Orvel.RemoveRef() == 0)
        delete &m_Orvel;
}

BOOL CSorvikApp::WriteVersionValues()
{
    CString major;
    CString minor;
    // Both strings are loaded before the key is created, so a missing one leaves the registry
    // untouched.
    if (!major.LoadString(IDS_VERSION_MAJOR) || !minor.LoadString(IDS_VERSION_MINOR))
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                        VERSION_KEY,
                        0,
                        nullptr,
                        REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS,
                        nullptr,
                        &key,
                        nullptr) != 0)
        return FALSE;
    DWORD values[] = {static_cast<DWORD>(std::atoi(major)), static_cast<DWORD>(std::atoi(minor))};
    // The && stops at the first failure: when VersionMajor cannot be written, VersionMinor is not
    // tried. The key is closed either way.
    BOOL written = RegSetValueExA(key, "VersionMajor", 0, REG_DWORD, reinterpret_cast<BYTE*>(&values[0]), 4) == 0 &&
                   RegSetValueExA(key, "VersionMinor", 0, REG_DWORD, reinterpret_cast<BYTE*>(&values[1]), 4) == 0;
    RegCloseKey(key);
    return written;
}

void CSorvikApp::RegisterShell()
{
    RegisterShellFileTypes(TRUE);
    // The result is not used, so a failed write does not keep the program from starting.
    WriteVersionValues();
}

BOOL CSorvikApp::InitInstance()
{
    RegisterSorvikResources();
    SetApplicationIcon(kPictureApplication);
    SetMessageBoxAppName(m_strAppName);
    // The key comes before LoadStdProfileSettings, which reads the list of up to 4 recent files
    // from under it.
    SetRegistryKey("Orsival");
    LoadStdProfileSettings(4);

    m_pEventLogTemplate = new CMultiDocTemplate(
        IDR_EVTLOGTYPE, RUNTIME_CLASS(CSorvikDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CSorvikView));
    AddDocTemplate(m_pEventLogTemplate);
    m_pAnalysisTemplate = new CMultiDocTemplate(
        IDR_ANALYSISTYPE, RUNTIME_CLASS(CAnaDoc), RUNTIME_CLASS(CRepChildFrame), RUNTIME_CLASS(CReportListView));
    AddDocTemplate(m_pAnalysisTemplate);
    // Uses the same document class and resource as the event-log template, with another frame and
    // view. It stays out of AddDocTemplate so that opening or creating a file does not pick it.
    m_pConsoleTemplate = new CMultiDocTemplate(
        IDR_EVTLOGTYPE, RUNTIME_CLASS(CSorvikDoc), RUNTIME_CLASS(CAnaChildFrame), RUNTIME_CLASS(CAnalysisView));

    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(IDR_MAINFRAME))
        return FALSE;
    m_pMainWnd = mainFrame;
    mainFrame->DragAcceptFiles();

    CSorvikCommandLineInfo info;
    ParseCommandLine(info);
    // "setpath" does not end the run: the checks below still apply, and with no other switch the
    // window opens as usual.
    if (info.m_bSetPath || !ShellTypesRegistered())
        RegisterShell();
    // Started to embed or automate a document: this program is no such server, so it ends at once.
    if (info.m_bRunEmbedded || info.m_bRunAutomated) {
        m_nInitFailureCode = 0;
        return FALSE;
    }

    // This stands before ProcessShellCommand, which would otherwise open a document first. "ksr"
    // without a path gets in through m_bReplaceAll alone.
    if (!info.m_RuleSetPaths.empty() || info.m_bReplaceAll) {
        m_nInitFailureCode = RunRuleSetSwitches(info);
        return FALSE;
    }
    if (!ProcessShellCommand(info))
        return FALSE;
    // The applet's sheet runs in this process, then the program ends.
    if (info.m_bApplet) {
        CPlApplet(nullptr, CPL_DBLCLK, 0, 0);
        m_nInitFailureCode = 0;
        return FALSE;
    }

    mainFrame->ShowWindow(m_nCmdShow);
    mainFrame->UpdateWindow();
    // A start that names no file shows the Application log. The command is handled by CSorvikView,
    // so it has to follow ProcessShellCommand, which makes the new document and its view.
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && !IsWindows9x())
        mainFrame->SendCommand(ID_LOG_APPLICATION);
    return TRUE;
}

// Removal runs before the additions, so that "ksr" does not withdraw the files it has just
// enrolled. A file that fails sets the status to 1 without stopping the rest: of three files with
// a bad second one, the third is still tried. Paths that yield no files, without "ksr", change
// nothing and give 0.
int CSorvikApp::RunRuleSetSwitches(const CSorvikCommandLineInfo& info)
{
    auto say = [](UINT id, const char* after = "") {
        CString text;
        text.LoadString(id);
        std::printf("%s%s\n", static_cast<LPCTSTR>(text), after);
    };
    say(IDS_RULESETS_START);
    const std::vector<CString> files = RuleSetFiles(info.m_RuleSetPaths);
    int status = 0;
    if (!files.empty() || info.m_bReplaceAll) {
        CPPRulesets rulesets;
        if (info.m_bReplaceAll) {
            say(IDS_RULESETS_REMOVING);
            rulesets.WithdrawAllRuleSets();
        }
        for (const CString& file : files) {
            say(IDS_RULESETS_ADDING, file);
            if (!rulesets.EnrollRuleSet(file))
                status = 1;
        }
    }
    say(IDS_RULESETS_END);
    std::fflush(stdout);
    return status;
}

int CSorvikApp::ExitInstance()
{
    return CWinApp::ExitInstance();
}

void CSorvikApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CSorvikApp::OnFileCloseAll()
{
    CloseAllDocuments(FALSE);
}

void CSorvikApp::OnFilePrintSetup()
{
    DoPrintSetup();
}
