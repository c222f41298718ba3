// The applet on a machine of its own: SORVIK_ROOT under a temporary directory, an install directory the
// parameter manager finds (with an executable Vigilon), the parameter manager loaded over it, the service
// manager of the tests and the display-less platform. Sheets are driven by scripts inside their loop.
#pragma once

#include "apps/applet/ANotSheet.h"
#include "parameters/FennickState.h"
#include "port/afx/MessageBox.h"
#include "port/ui/PropertySheet.h"
#include "tests/applet/FakeServiceManager.h"
#include "tests/port/Win32TestRoot.h"

#include <functional>
#include <string>

class AppletTest : public Win32TestRoot {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the applet's sheet as a double-click does, with the script acting inside it.
    int DoubleClick(std::function<void(CANotSheet& sheet)> script);
    // Runs a sheet of the test's own, so that the pages can be looked at after it closed.
    void RunSheet(CANotSheet& sheet, std::function<void(CANotSheet& sheet)> script);

    // Lets queued posts and timers run for about the given time.
    static void Pump(int milliseconds);
    static bool PumpUntil(const std::function<bool()>& done, int milliseconds = 5000);

    std::string install;
    FakeServiceManager manager;
};

struct SheetScript {
    explicit SheetScript(PropertySheetHandler handler) : previous(SetPropertySheetHandler(std::move(handler))) {}
    ~SheetScript() { SetPropertySheetHandler(std::move(previous)); }
    PropertySheetHandler previous;
};
