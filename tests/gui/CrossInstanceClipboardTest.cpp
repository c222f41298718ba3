// Events copied in one instance of the program are pasted in another, through the display's clipboard
// (X11 selections). Runs under Xvfb, in a label of its own: the other tests need no display.
#include "apps/gui/Resource.h"
#include "port/afx/MessageBox.h"
#include "port/ui/FrameWnd.h"
#include "tests/gui/GuiFixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace guifixture;

namespace {

TEST(CrossInstanceClipboard, AnotherInstancePastesTheEventsCopiedHere)
{
    TempDir dir;
    CSorvikApp& app = FreshApp();
    evtfixture::Bytes first = Event(1, "CopiedA");
    evtfixture::Bytes second = Event(2, "CopiedB");
    evtfixture::Bytes other = Event(3, "Theirs");
    std::string ours(first.begin(), first.end());
    ours.append(second.begin(), second.end());
    std::ofstream(dir.File("ours.bin"), std::ios::binary).write(ours.data(), static_cast<std::streamsize>(ours.size()));
    std::ofstream(dir.File("theirs.evt"), std::ios::binary)
        .write(reinterpret_cast<const char*>(other.data()), static_cast<std::streamsize>(other.size()));
    MessageBoxScript boxes;
    ASSERT_NE(OpenView(dir.File("ours.bin")), nullptr);
    auto* frame = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    ASSERT_TRUE(frame->SendCommand(ID_EDIT_COPY));

    // The other instance opens a file of its own, pastes, and describes its windows; this process serves
    // the clipboard while it runs.
    QProcess instance;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SORVIK_SCREENSHOT_DIR"), QString::fromStdString(dir.File("shots")));
    environment.insert(QStringLiteral("SORVIK_SCREENSHOT_COMMANDS"), QStringLiteral("57637"));
    instance.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&instance, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    instance.start(QStringLiteral(SORVIK_PROGRAM), {QString::fromStdString(dir.File("theirs.evt"))});
    ASSERT_TRUE(instance.waitForStarted());
    loop.exec();
    ASSERT_EQ(instance.state(), QProcess::NotRunning);
    EXPECT_EQ(instance.exitCode(), 0);
    std::ifstream in(dir.File("shots/windows.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("  child\ttheirs.evt\n    list\t3 rows: "), std::string::npos) << text;
}

}  // namespace
