// wyvora-cpl: the Control Panel's part for Wyvora on Linux. It makes the application with its message box,
// then speaks to the applet as the Control Panel does: INIT, GETCOUNT, INQUIRE and DBLCLK for each applet,
// STOP, EXIT. Without a display, screenshot mode (SORVIK_SCREENSHOT_DIR) renders the sheet.
#include "apps/applet/CPlApplet.h"
#include "port/ui/Screenshot.h"
#include "port/ui/WinApp.h"

int main(int argc, char** argv)
{
    AfxEnsureQtApplication(argc, argv);
    StartScreenshotMode();
    if (CPlApplet(nullptr, CPL_INIT, 0, 0) == 0)
        return 1;
    const int32_t count = CPlApplet(nullptr, CPL_GETCOUNT, 0, 0);
    for (int32_t applet = 0; applet < count; ++applet) {
        CPLINFO info{};
        CPlApplet(nullptr, CPL_INQUIRE, applet, reinterpret_cast<intptr_t>(&info));
        CPlApplet(nullptr, CPL_DBLCLK, applet, info.lData);
        CPlApplet(nullptr, CPL_STOP, applet, info.lData);
    }
    CPlApplet(nullptr, CPL_EXIT, 0, 0);
    return 0;
}
