#include "apps/applet/PageHelp.h"

#include "parameters/ParameterManager.h"
#include "port/ui/ContextHelp.h"
#include "port/ui/Wnd.h"

namespace {

DWORD PopupPosition(const CRect& rect)
{
    return (static_cast<DWORD>(rect.right) & 0xFFFF) | (static_cast<DWORD>(rect.bottom) << 16);
}

}  // namespace

void ShowHelpPopup(DWORD helpId, const CRect& rect)
{
    const CString file = AppletHelpFile();
    WinHelp(file, HELP_SETPOPUP_POS, PopupPosition(rect));
    WinHelp(file, HELP_CONTEXTPOPUP, helpId);
}

CString AppletHelpFile()
{
    const char* directory = PMGetSorvikDir();
    if (directory == nullptr || *directory == '\0')
        return CString();
    return CString(directory) + "/../share/doc/sorvik/wyvora.html";
}

void ShowPageHelp(CWnd& page, bool helpMode, DWORD data, UINT command)
{
    DWORD helpId = 0;
    CRect rect;
    if (helpMode) {
        if (ContextHelpWindowUnderCursor(helpId, rect) && helpId != 0)
            ShowHelpPopup(helpId, rect);
        return;
    }
    if (ContextHelpWindowWithFocus(helpId, rect))
        ShowHelpPopup(helpId, rect);
    else
        page.CWnd::WinHelp(data, command);
}
