/*
 * Builds the two-page property sheet and carries out its Apply Now and Help commands. Apply has
 * the page in view copy its controls into members, lets each page write what it has marked as
 * changed, and then turns Cancel into Close, because written settings can no longer be cancelled.
 */
#include "apps/applet/ANotSheet.h"

#include "apps/applet/Icons.h"
#include "apps/applet/PageHelp.h"
#include "apps/applet/Resource.h"
#include "port/ui/ContextHelp.h"

#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CANotSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CANotSheet, CPropertySheet)
ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
ON_COMMAND(IDHELP, OnHelp)
ON_UPDATE_COMMAND_UI(IDHELP, OnUpdateHelp)
END_MESSAGE_MAP()

CANotSheet::CANotSheet() : CPropertySheet(IDS_SHEET_CAPTION, nullptr, 0)
{
    m_psh.dwFlags |= PSH_HASHELP;
    if (const char* const* icon = AppletIcon(IDI_SHEET)) {
        m_psh.hIcon = icon;
        m_psh.dwFlags |= PSH_USEHICON;
    }
    AddPage(&m_analysisPage);
    AddPage(&m_notificationPage);
}

void CANotSheet::OnApplyNow()
{
    CWaitCursor wait;
    CPropertyPage* active = GetActivePage();
    // UpdateData(TRUE) also validates, so a bad day count or time ends the Apply here, before
    // either page has written anything.
    if (active != nullptr && !active->UpdateData(TRUE))
        return;
    if (m_analysisPage.HasPendingChanges()) {
        m_analysisPage.Apply();
        m_analysisPage.SetModified(FALSE);
        // RefreshDisplay reads and rewrites the controls, which is wanted for the page in view;
        // otherwise only the status member is rebuilt.
        if (active == &m_analysisPage)
            m_analysisPage.RefreshDisplay();
        else
            m_analysisPage.RefreshStatus();
    }
    m_notificationPage.Apply();
    m_notificationPage.SetModified(FALSE);
    CancelToClose();
}

void CANotSheet::OnUpdateHelp(CCmdUI* ui)
{
    // Without a help file the Help button has nothing to open.
    struct stat file {};
    const CString index = AppletHelpFile();
    ui->Enable(!index.IsEmpty() && stat(index, &file) == 0 && S_ISREG(file.st_mode));
}

void CANotSheet::OnHelp()
{
    ::WinHelp(AppletHelpFile(), HELP_FINDER, 0);
}

void CANotSheet::WinHelp(DWORD data, UINT command)
{
    CPropertyPage* active = GetActivePage();
    if (active == &m_analysisPage || active == &m_notificationPage)
        active->WinHelp(data, command);
}
