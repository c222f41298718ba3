// The programs that open the applet, as users start them: the launcher and Sorvik's "cplapplet" switch,
// both rendered through screenshot mode on a machine of the test's own.
#include "tests/port/Win32TestRoot.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

class Programs : public Win32TestRoot {
protected:
    // The program's exit status and the windows it showed.
    int Shoot(const std::string& command, std::string& windows)
    {
        const std::string out = root + "/shots";
        const int status = std::system(
            ("QT_QPA_PLATFORM=offscreen SORVIK_SCREENSHOT_DIR=" + out + " " + command + " >/dev/null 2>&1").c_str());
        windows = ReadFile(out + "/windows.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(Programs, TheLauncherShowsTheSheet)
{
    std::string windows;
    EXPECT_EQ(Shoot(WYVORA_CPL, windows), 0);
    EXPECT_NE(windows.find("window\tAutomatic Analysis & Notification Manager\n"), std::string::npos) << windows;
    EXPECT_NE(windows.find("    tab\tAuto Analysis\n    tab\tNotification\n"), std::string::npos);
    EXPECT_NE(windows.find("    edit\tService is:\\n   Not Installed\n"), std::string::npos);
}

TEST_F(Programs, SorvikRunsTheAppletForTheSwitchAndEnds)
{
    std::string windows;
    EXPECT_EQ(Shoot(std::string(SORVIK_PROGRAM) + " -cplapplet", windows), 0);
    EXPECT_NE(windows.find("window\tAutomatic Analysis & Notification Manager\n"), std::string::npos) << windows;
}

}  // namespace
