/*
 * Builds the machine an applet test runs on and drives the applet's modal sheets from inside.
 * SetUp makes the install directory and sets the open command before fennick::Load, and TearDown
 * unloads before the base cleans up. DoubleClick and RunSheet put a script in place for the length
 * of one modal call, so they return only after the sheet has closed. Pump and PumpUntil run Qt's
 * events in short slices from test code.
 */
#include "tests/applet/AppletFixture.h"

#include "apps/applet/AppletDialogs.h"
#include "apps/applet/CPlApplet.h"
#include "port/ui/WinApp.h"
#include "tests/parameters/OpenCommand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <filesystem>
#include <fstream>

void AppletTest::SetUp()
{
    Win32TestRoot::SetUp();
    install = root + "/install";
    std::filesystem::create_directories(install);
    {
        std::ofstream vigilon(install + "/Vigilon");
        vigilon << "#!/bin/sh\n";
    }
    std::filesystem::permissions(install + "/Vigilon", std::filesystem::perms::owner_all);
    SetOpenCommand((install + "/sorvik \"%1\"").c_str());
    fennick::Load();
    AfxEnsureQtApplication();
    RegisterWyvoraResources();
}

void AppletTest::TearDown()
{
    fennick::Unload();
    Win32TestRoot::TearDown();
}

int AppletTest::DoubleClick(std::function<void(CANotSheet& sheet)> script)
{
    // The handler is given the base class. The reference cast throws std::bad_cast for a sheet of
    // another class, so the script never runs on the wrong one.
    SheetScript scope([&](CPropertySheet& sheet) { script(dynamic_cast<CANotSheet&>(sheet)); });
    return CPlApplet(reinterpret_cast<void*>(0x1234), CPL_DBLCLK, 0, 0);
}

void AppletTest::RunSheet(CANotSheet& sheet, std::function<void(CANotSheet& sheet)> script)
{
    SheetScript scope([&](CPropertySheet& shown) { script(dynamic_cast<CANotSheet&>(shown)); });
    sheet.DoModal();
}

void AppletTest::Pump(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool AppletTest::PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The condition comes before the clock: if it already holds, no events are processed.
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // Asked again, so that a condition met in the last slice still counts after the time is up.
    // done must bear repeated calls.
    return done();
}

// Fontconfig keeps its caches for the process's life; the leak check would count them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
