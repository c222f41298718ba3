// Printing, copying, dragging and showing findings of the report window.
#include "apps/gui/AnaDoc.h"
#include "apps/gui/Finding.h"
#include "apps/gui/MainFrm.h"
#include "apps/gui/RepChildFrm.h"
#include "apps/gui/ReportListView.h"
#include "apps/gui/ReportTreeView.h"
#include "apps/gui/Resource.h"
#include "apps/gui/SorvikApp.h"
#include "apps/gui/TextOutManager.h"
#include "apps/gui/TextOutWnd.h"
#include "port/ui/Clipboard.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/Print.h"
#include "port/ui/UiIds.h"
#include "tests/gui/AnalysisFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace guifixture;

namespace {

// Adds numbered findings to the report and prints its views to a PDF in a directory of the test's
// own. The doc, list, tree and frame used here come from the base fixture.
class ReportOutput : public ReportWindowTest {
protected:
    void Add(int count)
    {
        for (int n = 0; n < count; ++n) {
            auto* finding = new CFinding;
            CString brief;
            // The number runs on between calls: Add(2) and then Add(3) make finding-001 to
            // finding-005. Padding to three digits keeps one name from being part of another up to
            // 999.
            brief.Format("finding-%03d", ++added);
            finding->SetField(CFinding::Derivation, "clsRPT_Disk");
            // The findings share derivation and entity and differ in their brief description and
            // theory, so the tree can hold them under one item.
            finding->SetField(CFinding::EntityName, "DISK0");
            finding->SetField(CFinding::BriefDescription, brief);
            finding->SetField(CFinding::TheoryID, brief);
            finding->SetField(CFinding::FullDescription, "first line\nsecond line\nthird line");
            doc->AddFinding(finding);
        }
    }
    // Prints the view's command to a PDF, the print dialog answered by the answers in turn.
    std::string Print(CView* view, std::vector<int> answers)
    {
        const std::string pdf = dir.File("report.pdf");
        // A file left by an earlier call is removed, so that one found afterwards was printed by
        // this call.
        std::filesystem::remove(pdf);
        std::size_t next = 0;
        PrintDialogHandler previous = SetPrintDialogHandler([&](CString& output) {
            output = pdf.c_str();
            // Answers are used in order, and a request beyond them is cancelled. With IDCANCEL and
            // IDOK the first command prints nothing and the second writes the file.
            return next < answers.size() ? answers[next++] : IDCANCEL;
        });
        for (std::size_t i = 0; i < answers.size(); ++i)
            view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        // The handler refers to locals of this call, so it must be taken out before returning.
        SetPrintDialogHandler(previous);
        // The path comes back whether or not anything was printed; callers that need to know look
        // for the file.
        return pdf;
    }
    // The pages the list's text takes on the program's printer, laid out as a direct job would.
    int ListPages()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLatin1(dir.File("measure.pdf").c_str()));
        CPrintInfo info;
        // A direct job is prepared without the print dialog, so no handler is needed for
        // measuring.
        info.m_bDirect = TRUE;
        info.m_pPrinter = &printer;
        list->OnPreparePrinting(&info);
        const int pages = list->GetPrintFormatter().PageCount();
        // The prepared lines are dropped once the pages are counted, or the next measurement or
        // print would find them still there.
        list->GetPrintFormatter().ClearAll();
        return pages;
    }
    static bool HavePoppler() { return !CommandOutput("command -v pdfinfo pdftotext").empty(); }

    TempDir dir;
    int added = 0;
};

TEST_F(ReportOutput, TheListWithoutASelectionPrintsEveryFindingOnceAfterACancel)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Add(5);
    // Each finding appearing once below also shows that the cancelled attempt left no lines behind
    // for the second.
    const std::string pdf = Print(list, {IDCANCEL, IDOK});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    for (int n = 1; n <= 5; ++n) {
        CString brief;
        brief.Format("finding-%03d", n);
        EXPECT_EQ(Occurrences(text, static_cast<LPCTSTR>(brief)), 1u) << n;
    }
    // The full description's line feeds became line breaks.
    EXPECT_EQ(Occurrences(text, "second line"), 5u);
    // The header is drawn once on a page, so its count in the text must equal the number of pages.
    EXPECT_EQ(PdfPages(pdf), Occurrences(text, "*** Sorvik Error Log ***"));
}

TEST_F(ReportOutput, AReportOfThreePagesPrintsThreePages)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    // One finding is added at a time, so the loop stops at the first that needs a third page. The
    // check after it catches a jump past three.
    while (ListPages() < 3)
        Add(1);
    ASSERT_EQ(ListPages(), 3);
    const std::string pdf = Print(list, {IDOK});
    EXPECT_EQ(PdfPages(pdf), 3);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Page:      3"), std::string::npos);
}

TEST_F(ReportOutput, TheTreePrintsCopiesAndDragsItsTextOnlyWithAnItemSelected)
{
    Add(2);
    frame->SetActiveView(tree);
    // Commands go to the active view, so the tree was activated first. Copy is refused while no
    // item is selected.
    EXPECT_FALSE(frame->SendCommand(ID_EDIT_COPY));
    EXPECT_EQ(Print(tree, {IDOK}), dir.File("report.pdf"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("report.pdf")));  // cancelled: nothing selected

    // The first item under the root covers both findings, so the expected text is gathered from
    // the whole document.
    ASSERT_TRUE(tree->GetTreeCtrl().SelectItem(tree->GetTreeCtrl().GetChildItem(tree->GetRootItem())));
    CString expected;
    POSITION pos = nullptr;
    doc->FirstFindingPosition(pos);
    while (pos != nullptr) {
        CFinding* finding = nullptr;
        // GetFinding also moves the position on; it becomes null after the last finding and ends
        // the loop.
        doc->GetFinding(finding, pos);
        AppendFindingText(expected, finding->GetTreeText());
    }
    ASSERT_TRUE(frame->SendCommand(ID_EDIT_COPY));
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(), std::string(expected));
    // Paste does nothing and is offered while the clipboard holds text.
    EXPECT_TRUE(frame->SendCommand(ID_EDIT_PASTE));

    DROPEFFECT offered = DROPEFFECT_NONE;
    std::string dragged;
    // Takes the place of the real drag: it notes the effects offered and the text, and answers as
    // if the target had copied. The data made for it belongs to the caller, so the pointer here
    // deletes it.
    DragDropHandler previous = SetDragDropHandler([&](COleDataSource& source, DROPEFFECT allowed) {
        offered = allowed;
        std::unique_ptr<QMimeData> data(source.MakeMimeData(false));
        dragged = data->text().toLatin1().toStdString();
        return DROPEFFECT_COPY;
    });
    // Called directly with the selected item, since no mouse starts the drag here.
    tree->OnTreeBeginDrag(tree->GetTreeCtrl().GetSelectedItem());
    SetDragDropHandler(previous);
    EXPECT_EQ(offered, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    EXPECT_EQ(dragged, std::string(expected));

    if (HavePoppler()) {
        const std::string pdf = Print(tree, {IDOK});
        const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
        EXPECT_EQ(Occurrences(text, "finding-001"), 1u);
        EXPECT_EQ(Occurrences(text, "finding-002"), 1u);
    }
}

TEST_F(ReportOutput, TranslateShowsTheSelectedRowsInAnAnalysisWindow)
{
    Add(3);
    frame->SetActiveView(list);
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    // Walks the linked windows to the tail and gives null when there are none. The test looks for
    // a new window there, so it compares the tail before and after the command.
    const auto last = [main] {
        ResultsThread* window = nullptr;
        for (ResultsThread* t = main->GetTextOutManager().Head(); t != nullptr; t = t->m_pNext)
            window = t;
        return window;
    };
    ResultsThread* before = last();
    // The command counts as handled even with nothing selected, so only the unchanged tail shows
    // that no window was opened.
    ASSERT_TRUE(frame->SendCommand(ID_VIEW_TRANSLATE));  // no row selected: nothing to show
    EXPECT_EQ(last(), before);
    list->GetListCtrl().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(frame->SendCommand(ID_VIEW_TRANSLATE));
    ResultsThread* window = last();
    ASSERT_NE(window, before);
    EXPECT_EQ(window->m_dwKind, TEXTOUT_KIND_ANALYSIS);
    EXPECT_EQ(window->m_pWnd->GetWindowText(), "Analysis");
    // The expected text is asked for by row, since a row's place in the list need not be the order
    // in which findings were added.
    EXPECT_EQ(window->m_pWnd->Lines().Text(), std::string(list->GetRowFinding(1)->GetListText()));
    // Ends the window so that it does not stay open for later tests; it comes last because the
    // checks above still read from it.
    window->ExitInstance();
}

}  // namespace
