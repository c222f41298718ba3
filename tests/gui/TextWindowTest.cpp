// The text output windows on the display-less platform: the manager's choice of window, the caret keys,
// find, copy, Save As and the end of every window with the main frame's manager.
#include "apps/gui/MainFrm.h"
#include "apps/gui/TextOutManager.h"
#include "apps/gui/TextOutWnd.h"
#include "port/afx/MessageBox.h"
#include "port/ui/Clipboard.h"
#include "port/ui/Dialogs.h"
#include "port/win32/CodePage.h"
#include "tests/gui/GuiFixture.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

using namespace guifixture;

namespace {

// Exercises the text windows through a manager owned by the fixture: each test asks for text with
// Show, finds the resulting windows by walking the manager's thread chain, and sends key, mouse or
// find calls straight to them. Caret, top line, selection, clipboard and scripted dialogs are then
// checked. The application must exist before the first window, so SetUp calls App. The last test
// uses the main frame's manager instead and has to close those windows itself.
class TextWindows : public testing::Test {
protected:
    void SetUp() override { App(); }
    void TearDown() override
    {
        // Ends only because ExitInstance takes its thread off the chain, so that Head moves on to
        // the next one until it is null.
        while (manager.Head() != nullptr)
            manager.Head()->ExitInstance();
    }

    std::vector<CTextOutWnd*> Windows() const
    {
        // A snapshot in chain order, oldest window first. The pointers are not owned, and one goes
        // stale when its window closes, so tests fetch the list again after a close.
        std::vector<CTextOutWnd*> out;
        for (ResultsThread* t = manager.Head(); t != nullptr; t = t->m_pNext)
            out.push_back(t->m_pWnd);
        return out;
    }

    CTextOutManager manager;
};

TEST_F(TextWindows, DefaultOptionsOpenOneWindowPerRequest)
{
    // 220 lacks the same-window bit, so the second request opens a window of its own despite the
    // equal title and kind.
    manager.Show("Translation", "one", TEXTOUT_KIND_EVENT, 220);
    manager.Show("Translation", "two", TEXTOUT_KIND_EVENT, 220);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->Lines().Text(), "one");
    EXPECT_EQ(windows[1]->Lines().Text(), "two");
    EXPECT_EQ(windows[0]->GetWindowText(), "Translation");
    // Closing one leaves the other.
    windows[0]->OnKeyDown(VK_ESCAPE, FALSE, FALSE);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0]->Lines().Text(), "two");
}

TEST_F(TextWindows, SameWindowAppendsToTheOldestOfTheKindAndClearReplaces)
{
    manager.Show("Translation", "first", TEXTOUT_KIND_EVENT, 220);
    manager.Show("Translation", "second", TEXTOUT_KIND_EVENT, 220);
    manager.Show("Analysis", "finding", TEXTOUT_KIND_ANALYSIS, 220 | TEXTOUT_SAME_WINDOW);
    // The kind picks the window, not the title: this Hex Dump request lands in the oldest event
    // window, passing over the analysis one. The text is appended as it stands, so the line break
    // comes from the request itself: "first" plus "\r\nmore".
    manager.Show("Hex Dump", "\r\nmore", TEXTOUT_KIND_EVENT, 220 | TEXTOUT_SAME_WINDOW);
    auto windows = Windows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0]->Lines().Text(), "first\r\nmore");
    EXPECT_EQ(windows[1]->Lines().Text(), "second");

    // A closing window is never chosen: the next one of the kind gets the text.
    manager.Head()->m_bClosing = true;
    manager.Show("Hex Dump", "new", TEXTOUT_KIND_EVENT, 220 | TEXTOUT_SAME_WINDOW | TEXTOUT_CLEAR);
    EXPECT_EQ(windows[1]->Lines().Text(), "new");
    // The flag was set by hand with no close under way, so it is taken back before TearDown ends
    // the window.
    manager.Head()->m_bClosing = false;
}

TEST_F(TextWindows, HomeAndEndPressedTwiceGoToTheVisibleEdges)
{
    // 200 lines that each end in CR LF make 201 lines for the window, the last one, index 200,
    // being empty.
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + (i == 3 ? " longest of all" : "") + "\r\n";
    manager.Show("Translation", text.c_str(), TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* w = Windows().at(0);
    ASSERT_GT(w->VisibleRows(), 3);
    w->OnKeyDown(VK_DOWN, FALSE, FALSE);
    w->OnKeyDown(VK_DOWN, FALSE, FALSE);
    w->OnKeyDown(VK_END, FALSE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{2, 6}));
    w->OnKeyDown(VK_END, FALSE, FALSE);
    const int last = w->TopLine() + w->VisibleRows() - 1;
    EXPECT_EQ(w->Caret().line, last);
    EXPECT_EQ(w->Caret().column, w->Lines().LineLength(last));
    w->OnKeyDown(VK_HOME, FALSE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{last, 0}));
    w->OnKeyDown(VK_HOME, FALSE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{w->TopLine(), 0}));
    w->OnKeyDown(VK_END, TRUE, FALSE);
    EXPECT_EQ(w->Caret().line, 200);
    EXPECT_EQ(w->TopLine(), 201 - w->VisibleRows());
    w->OnKeyDown(VK_HOME, TRUE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{0, 0}));
    EXPECT_EQ(w->TopLine(), 0);
}

TEST_F(TextWindows, CtrlUpAndDownScrollALineWhenTheCaretLeavesTheView)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    manager.Show("Translation", text.c_str(), TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* w = Windows().at(0);
    const int rows = w->VisibleRows();
    ASSERT_GT(rows, 2);
    for (int i = 0; i < rows - 1; ++i)
        w->OnKeyDown(VK_DOWN, TRUE, FALSE);
    EXPECT_EQ(w->TopLine(), 0);
    w->OnKeyDown(VK_DOWN, TRUE, FALSE);
    EXPECT_EQ(w->TopLine(), 1);
    EXPECT_EQ(w->Caret().line, rows);
    for (int i = 0; i < rows - 1; ++i)
        w->OnKeyDown(VK_UP, TRUE, FALSE);
    EXPECT_EQ(w->TopLine(), 1);
    w->OnKeyDown(VK_UP, TRUE, FALSE);
    EXPECT_EQ(w->TopLine(), 0);
    EXPECT_EQ(w->Caret().line, 0);
    // At the top there is nothing to scroll.
    w->OnKeyDown(VK_UP, TRUE, FALSE);
    EXPECT_EQ(w->TopLine(), 0);
}

TEST_F(TextWindows, ShiftArrowsSelectAndCopyJoinsLinesWithCrLf)
{
    manager.Show("Translation", "hello world\r\nsecond line", TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* w = Windows().at(0);
    for (int i = 0; i < 6; ++i)
        w->OnKeyDown(VK_RIGHT, FALSE, FALSE);
    // Shift goes down as a key of its own before the arrow, as a keyboard sends it, with the caret
    // at column 6, where the selection is to start.
    w->OnKeyDown(VK_SHIFT, FALSE, TRUE);
    w->OnKeyDown(VK_DOWN, FALSE, TRUE);
    w->OnKeyUp(VK_SHIFT);
    EXPECT_EQ(w->SelectedText(), "world\r\nsecond");
    w->OnKeyDown('C', TRUE, FALSE);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "world\r\nsecond");
    // The next plain move clears the highlight.
    w->OnKeyDown(VK_LEFT, FALSE, FALSE);
    EXPECT_EQ(w->SelectedText(), "");
    w->OnKeyDown('A', TRUE, FALSE);
    EXPECT_EQ(w->SelectedText(), "hello world\r\nsecond line");
}

TEST_F(TextWindows, DoubleByteLinesPlaceTheCaretAndClicksByMeasuredWidths)
{
    SetTestCodePageLeadBytes({{0xE0, 0xEF}});
    // Three characters in five bytes: two lead bytes with their trail bytes, then a plain c. The
    // literal is split because A and B are hex digits and would otherwise be read as part of the
    // escape before them.
    const char* wide =
        "\xE1"
        "A\xE2"
        "Bc";
    manager.Show("Translation", (std::string("ab\r\n") + wide).c_str(), TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* w = Windows().at(0);
    w->OnKeyDown(VK_DOWN, FALSE, FALSE);
    w->OnKeyDown(VK_RIGHT, FALSE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{1, 1}));
    // Columns count characters while GetTextExtent takes bytes, so column 1 lies two bytes in and
    // column 3, the end of the line, five.
    EXPECT_EQ(w->GetCaretPos().x, w->GetTextExtent(wide, 2));
    w->OnKeyDown(VK_END, FALSE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{1, 3}));
    EXPECT_EQ(w->GetCaretPos().x, w->GetTextExtent(wide, 5));
    // A click falls on the character whose measured cell holds it.
    const int y = w->GetLineHeight() + 1;
    const int first = w->GetTextExtent(wide, 2);
    // One pixel before the end of the first character still belongs to column 0, and one pixel
    // after it to column 1. Three wide cells reach past the narrow c, so the caret goes to the
    // line's end.
    for (const auto& [x, column] : {std::pair{first - 1, 0}, std::pair{first + 1, 1}, std::pair{first * 3, 3}}) {
        w->OnLButtonDown(CPoint(x, y), FALSE);
        w->OnLButtonUp(CPoint(x, y), FALSE);
        EXPECT_EQ(w->Caret(), (TextLines::Position{1, column})) << x;
    }
    // Shift+Right selects the whole character.
    w->OnLButtonDown(CPoint(0, y), FALSE);
    w->OnLButtonUp(CPoint(0, y), FALSE);
    w->OnKeyDown(VK_SHIFT, FALSE, TRUE);
    w->OnKeyDown(VK_RIGHT, FALSE, TRUE);
    w->OnKeyUp(VK_SHIFT);
    w->OnKeyDown('C', TRUE, FALSE);
    // toLatin1 gives each character back as one byte, so U+00E1 becomes 0xE1 again. toStdString
    // would encode it in UTF-8 as two bytes.
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(),
              "\xE1"
              "A");
    // The lead-byte ranges outlast the test, so they are emptied for the ones that follow.
    SetTestCodePageLeadBytes({});
}

TEST_F(TextWindows, FindReportsTheEndsAndSelectsTheMatch)
{
    manager.Show("Translation", "abc\r\nxx abc\r\nABC", TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* w = Windows().at(0);
    MessageBoxScript boxes({IDOK, IDOK});
    w->FindNext("abc", TRUE, TRUE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{1, 3}));
    EXPECT_EQ(w->SelectedText(), "abc");
    // With both flags TRUE the upper-case ABC on the last line does not count, so this call brings
    // up the first message box.
    w->FindNext("abc", TRUE, TRUE);
    w->FindNext("abc", FALSE, FALSE);
    EXPECT_EQ(w->Caret(), (TextLines::Position{0, 0}));
    // The caret already stands on the first match, so a further backward search finds nothing and
    // brings up the second box.
    w->FindNext("abc", FALSE, FALSE);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "End of text reached.");
    EXPECT_EQ(shown[0].caption, "Not Found");
    EXPECT_EQ(shown[1].text, "Top of text reached.");
}

TEST_F(TextWindows, SaveAsWritesTheShownTextAndReportsAFailure)
{
    const TempDir dir;
    manager.Show("Translation", "a\tb\r\nc", TEXTOUT_KIND_EVENT, 220);
    CTextOutWnd* w = Windows().at(0);
    std::string target = dir.File("out.txt");
    // The handler captures target by reference, so assigning a new path below redirects the next
    // save without another handler.
    FileDialogHandler previous = SetFileDialogHandler([&](CFileDialog& dialog) {
        EXPECT_EQ(dialog.m_strDefaultExt, ".txt");
        dialog.m_strPathName = target.c_str();
        return IDOK;
    });
    w->OnKeyDown('S', TRUE, FALSE);
    std::ifstream in(target, std::ios::binary);
    // What is saved is the window's text, in which the tab has become a space. The file is opened
    // in binary so that CR LF is compared as written.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a b\r\nc");

    // The folder "missing" does not exist, so the file cannot be created, and the message must
    // carry both the path and the system's reason.
    target = dir.File("missing/out.txt");
    MessageBoxScript boxes({IDOK});
    w->OnKeyDown('S', TRUE, FALSE);
    SetFileDialogHandler(previous);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(std::string(shown[0].text).find("missing/out.txt"), std::string::npos);
    EXPECT_NE(std::string(shown[0].text).find("No such file"), std::string::npos) << shown[0].text;
}

TEST_F(TextWindows, AppendedTextShowsTheEndAndTheOptionsAreKeptOnTheRequest)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "row\r\n";
    manager.Show("Analysis Debug Output", "start", TEXTOUT_KIND_DEBUG, TEXTOUT_SAME_WINDOW);
    manager.Show("Analysis Debug Output", text.c_str(), TEXTOUT_KIND_DEBUG, TEXTOUT_SAME_WINDOW);
    CTextOutWnd* w = Windows().at(0);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(w->Lines().LineCount(), 101);
    EXPECT_EQ(w->TopLine(), std::max(0, 101 - w->VisibleRows()));
    EXPECT_EQ(w->Caret().column, 0);
}

TEST_F(TextWindows, AThreadChainLockHeldElsewhereDelaysShowByTheBoundOnly)
{
    // A second lock object of the same name keeps the chain busy for the whole call. Show must
    // wait for its bound and then open the window anyway, rather than hang or drop the text.
    CSharedLock other("ThreadChain");
    ASSERT_TRUE(other.LockWrite(0));
    const auto start = std::chrono::steady_clock::now();
    manager.Show("Translation", "text", TEXTOUT_KIND_EVENT, 220);
    const auto waited = std::chrono::steady_clock::now() - start;
    other.UnlockWrite();
    EXPECT_EQ(Windows().size(), 1u);
    // The margins allow for timer granularity below the bound and for a slow machine above it.
    EXPECT_GE(waited, std::chrono::milliseconds(TEXTOUT_LOCK_WAIT_MS - 100));
    EXPECT_LT(waited, std::chrono::milliseconds(TEXTOUT_LOCK_WAIT_MS + 3000));
}

TEST_F(TextWindows, TheMainFramesManagerShowsTheSelectionsTranslation)
{
    CSorvikView* view = OpenView(SORVIK_SAMPLE_EVT);
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    // Both commands work on the selection, so a row has to be selected first. Their windows join
    // the chain in command order, translation before hex dump.
    view->GetListCtrl().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    view->SendMessage(WM_COMMAND, 32823);
    view->SendMessage(WM_COMMAND, 32826);
    int count = 0;
    for (ResultsThread* t = frame->GetTextOutManager().Head(); t != nullptr; t = t->m_pNext, ++count)
        EXPECT_GT(t->m_pWnd->Lines().LineCount(), 3);
    EXPECT_EQ(count, 2);
    ResultsThread* head = frame->GetTextOutManager().Head();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->m_pWnd->GetWindowText(), "Translation");
    ASSERT_NE(head->m_pNext, nullptr);
    EXPECT_EQ(head->m_pNext->m_pWnd->GetWindowText(), "Hex Dump");
    // These windows belong to the frame's manager, which the fixture's TearDown does not look at.
    while (frame->GetTextOutManager().Head() != nullptr)
        frame->GetTextOutManager().Head()->ExitInstance();
    FreshApp();
}

}  // namespace
