#include "apps/gui/MainFrm.h"

#include "apps/applet/CPlApplet.h"
#include "apps/gui/Resource.h"
#include "apps/gui/TextOutOptionsDlg.h"
#include "port/translation/TransRegistry.h"
#include "port/ui/Shell.h"
#include "port/ui/WinApp.h"

#include <sys/stat.h>

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
ON_COMMAND(ID_OPTIONS_NOTIFICATION, OnOptionsNotification)
ON_COMMAND(ID_OPTIONS_TRANSLATION, OnOptionsTranslation)
ON_UPDATE_COMMAND_UI(ID_HELP_FINDER, OnUpdateHelpFinder)
END_MESSAGE_MAP()

namespace {

const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

}  // namespace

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
    if (!RegGetSpecDWORD("TextOutWinOpts", &options) || options == 0) {
        options = DEFAULT_TEXT_WINDOW_OPTIONS;
        RegSetDWORD("TextOutWinOpts", options);
    }
    m_dwTextWindowOptions = options;
}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate()
{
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
    CPlApplet(nullptr, CPL_DBLCLK, 0, 0);
}

void CMainFrame::OnOptionsTranslation()
{
    CTextOutOptionsDlg dialog(m_dwTextWindowOptions, this);
    if (dialog.DoModal() == IDOK)
        m_dwTextWindowOptions = dialog.GetOptions();
}
