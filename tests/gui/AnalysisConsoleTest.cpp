// The engine console: typed commands and what the engine prints, logical names it does not know,
// "(exit)", a class library held by another program, and closing its window.
#include "apps/gui/AnaChildFrm.h"
#include "apps/gui/AnalysisView.h"
#include "apps/gui/Resource.h"
#include "orvel/engine/EngineConsole.h"
#include "port/afx/MessageBox.h"
#include "port/ui/EditView.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/PropertySheet.h"
#include "port/ui/Screenshot.h"
#include "tests/gui/AnalysisFixture.h"

#include <QPlainTextEdit>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

using namespace guifixture;

namespace {

constexpr UINT ID_START_ANALYSIS = 32803;

using AnalysisConsole = AnalysisTest;

// Opens the console on a new event-log window; its view, null when none opened.
CAnalysisView* OpenConsole(const std::string& log)
{
    if (OpenView(log) == nullptr)
        return nullptr;
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    main->SendMessage(WM_COMMAND, ID_START_ANALYSIS);
    CMDIChildWnd* active = main->MDIGetActive();
    return active != nullptr ? dynamic_cast<CAnalysisView*>(active->GetActiveView()) : nullptr;
}

CAnaChildFrame* FrameOf(CAnalysisView* view)
{
    return dynamic_cast<CAnaChildFrame*>(view->GetParentFrame());
}

void Type(CAnalysisView* view, const char* text)
{
    QTest::keyClicks(view->Edit(), QString::fromLatin1(text));
    QTest::keyClick(view->Edit(), Qt::Key_Return);
}

TEST_F(AnalysisConsole, TypedCommandsRunAndPrintIntoTheViewUntilExit)
{
    MessageBoxScript boxes;
    CAnalysisView* view = OpenConsole(WriteTestLog("console.evt", 1));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ConsoleHoldsEngine());
    // The prompt, after the watch status when the initiation facilitated the engine with flags.
    ASSERT_TRUE(ServeUntil([&] { return view->GetText().Right(7) == "CLIPS> "; })) << view->GetText();
    Type(view, "(assert (console probe))");
    ASSERT_TRUE(ServeUntil([&] { return view->GetText().Find("<Fact-1>\nCLIPS> ") != -1; })) << view->GetText();
    Type(view, "(facts)");
    ASSERT_TRUE(ServeUntil([&] { return view->GetText().Find("For a total of") != -1; })) << view->GetText();
    // The typed text is echoed, the fact list follows it.
    EXPECT_NE(view->GetText().Find("CLIPS> (assert (console probe))\n"), -1) << view->GetText();
    EXPECT_NE(view->GetText().Find("CLIPS> (facts)\nf-"), -1) << view->GetText();
    EXPECT_NE(view->GetText().Find("(console probe)"), -1) << view->GetText();
    // With SORVIK_CONSOLE_PICTURES set, the console as it stands is rendered there (docs/screenshots'
    // engine-console.png).
    if (const char* pictures = std::getenv("SORVIK_CONSOLE_PICTURES"))
        WriteScreenshots(pictures);

    // Names the router does not know are named in the console; errors go to the pane below.
    ConsolePrint(nullptr, "wnowhere", "lost");
    ConsolePrint(nullptr, "werror", "bad thing\n");
    ASSERT_TRUE(ServeUntil([&] { return view->GetText().Find("wnowhere: Unrecognized logical name\n") != -1; }));
    ASSERT_TRUE(ServeUntil([&] { return FrameOf(view)->GetEditPane()->GetText() == "bad thing\n"; }));

    // While the console holds the engine, the options sheet and Analyze say so and do nothing.
    bool sheetShown = false;
    PropertySheetHandler previous = SetPropertySheetHandler([&](CPropertySheet&) { sheetShown = true; });
    AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_OPTIONS_ANALYSIS);
    SetPropertySheetHandler(previous);
    EXPECT_FALSE(sheetShown);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, ConsoleBusyText());

    Type(view, "(exit)");
    ASSERT_TRUE(ServeUntil([] { return !ConsoleHoldsEngine(); }));
    EXPECT_FALSE(engine::ConsoleRunning());
    const CString before = view->GetText();
    Type(view, "(facts)");
    ServeUntil([] { return false; }, 200);
    EXPECT_EQ(view->GetText(), before + "(facts)\n");  // the view stays and no longer answers
    FrameOf(view)->SendMessage(WM_CLOSE);
}

TEST_F(AnalysisConsole, ClosingTheWindowEndsTheConsoleThread)
{
    MessageBoxScript boxes;
    CAnalysisView* view = OpenConsole(WriteTestLog("closing.evt", 1));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ServeUntil([] { return engine::ConsoleRunning(); }));
    FrameOf(view)->SendMessage(WM_CLOSE);
    EXPECT_FALSE(ConsoleHoldsEngine());
    EXPECT_TRUE(ServeUntil([] { return !engine::ConsoleRunning(); }));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AnalysisConsole, AClassLibraryHeldByAnotherProgramStartsNoConsole)
{
    MessageBoxScript boxes;
    const std::string log = WriteTestLog("held.evt", 1);
    CAnalysisView* first = OpenConsole(log);  // makes the working directory
    ASSERT_NE(first, nullptr);
    FrameOf(first)->SendMessage(WM_CLOSE);
    const int fd = ::open((Working() + "/orvel.lck").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    CAnalysisView* view = OpenConsole(log);
    ::close(fd);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ConsoleHoldsEngine());
    EXPECT_FALSE(engine::ConsoleRunning());
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.Find("in use by another program"), -1);
    FrameOf(view)->SendMessage(WM_CLOSE);
}

}  // namespace
