/*
 * Routes four help commands through the message map to three handlers, the finder and the default
 * help sharing one.
 */
#include "apps/applet/WyvoraApp.h"

#include "apps/applet/PageHelp.h"
#include "port/ui/ContextHelp.h"
#include "port/ui/UiIds.h"

IMPLEMENT_DYNAMIC(CWyvoraApp, CWinApp)

BEGIN_MESSAGE_MAP(CWyvoraApp, CWinApp)
ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
ON_COMMAND(ID_DEFAULT_HELP, OnHelpFinder)
ON_COMMAND(ID_HELP, OnHelp)
ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
END_MESSAGE_MAP()

void CWyvoraApp::OnHelpFinder()
{
    WinHelp(AppletHelpFile(), HELP_FINDER, 0);
}

void CWyvoraApp::OnHelp()
{
    DWORD helpId = 0;
    CRect rect;
    // Nothing pops up when the lookup finds no window or the help id is 0.
    if (ContextHelpWindowWithFocus(helpId, rect) && helpId != 0)
        ShowHelpPopup(helpId, rect);
}

void CWyvoraApp::OnContextHelp()
{
    EnterContextHelpMode();
}
