// Wyvora's entry: the Control Panel's messages, and the sheet run for a double-click.
#include "apps/applet/ANotSheet.h"
#include "apps/applet/AppletDialogs.h"
#include "apps/applet/CPlApplet.h"
#include "apps/applet/Resource.h"
#include "apps/applet/SmtpSetupDlg.h"
#include "apps/applet/WyvoraApp.h"
#include "port/afx/Modules.h"
#include "port/ui/WinApp.h"

#include <memory>

namespace {

void RunSheet()
{
    AfxEnsureQtApplication();
    // The module's application object, made only in a process that has none (the Control Panel's host);
    // inside Sorvik its own routes the commands.
    static std::unique_ptr<CWyvoraApp> application;
    if (AfxGetApp() == nullptr)
        application = std::make_unique<CWyvoraApp>();
    RegisterWyvoraResources();
    ResourceModuleScope resources(AppletResourceModule());
    CSmtpSetupDlg::Hook mailSetup;
    CANotSheet sheet;
    if (sheet.DoModal() == IDOK) {
        sheet.m_analysisPage.Apply();
        sheet.m_notificationPage.Apply();
    }
}

}  // namespace

extern "C" int32_t CPlApplet(void* /*window*/, uint32_t message, intptr_t /*param1*/, intptr_t param2)
{
    switch (message) {
    case CPL_INIT:
    case CPL_GETCOUNT:
    case CPL_SELECT:
        return 1;
    case CPL_INQUIRE:
        if (auto* info = reinterpret_cast<CPLINFO*>(param2))
            *info = CPLINFO{IDI_APPLET, IDS_APPLET_NAME, IDS_APPLET_INFO, 0};
        return 0;
    case CPL_DBLCLK:
        RunSheet();
        return 0;
    case CPL_STOP:
    case CPL_EXIT:
        return 0;
    case CPL_NEWINQUIRE:  // fills nothing: the Control Panel asks CPL_INQUIRE instead
    default:
        return 1;
    }
}
