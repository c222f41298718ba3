// The report window: findings grouped by product and derivation with counts, the list of the selected
// item, sorting by header clicks, copying rows.
#include "apps/gui/AnaDoc.h"
#include "apps/gui/Finding.h"
#include "apps/gui/RepChildFrm.h"
#include "apps/gui/ReportListView.h"
#include "apps/gui/ReportTreeView.h"
#include "apps/gui/SorvikApp.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/UiIds.h"
#include "tests/gui/AnalysisFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

using namespace guifixture;

namespace {

struct FindingBlueprint {
    const char* derivation;
    const char* entityName;
    const char* brief;
};

// The base fixture supplies doc, tree, list and frame. The helpers read what the controls
// themselves hold, labels and cell texts, so a test checks the displayed result and not the stored
// findings.
class ReportWindow : public ReportWindowTest {
protected:
    // Hands the findings to the document one by one, in the order written. No test refreshes a
    // view afterwards, so the tree and the list must follow from AddFinding alone. The helper does
    // not delete a finding once it is handed over.
    void Add(std::initializer_list<FindingBlueprint> blueprints)
    {
        for (const FindingBlueprint& b : blueprints) {
            auto* finding = new CFinding;
            finding->SetField(CFinding::Derivation, b.derivation);
            finding->SetField(CFinding::EntityName, b.entityName);
            finding->SetField(CFinding::BriefDescription, b.brief);
            doc->AddFinding(finding);
        }
    }
    CTreeCtrl& Tree() { return tree->GetTreeCtrl(); }
    // Goes through the direct children by their sibling links, grandchildren left out. The labels
    // come in tree order, so comparing the vectors also checks the sorting; a parent without
    // children gives an empty vector.
    std::vector<CString> Children(HTREEITEM parent)
    {
        std::vector<CString> labels;
        for (HTREEITEM child = Tree().GetChildItem(parent); child != nullptr; child = Tree().GetNextSiblingItem(child))
            labels.push_back(Tree().GetItemText(child));
        return labels;
    }
    // Reads the rows from top to bottom as the list holds them now, so the result shows the
    // current sort order.
    std::vector<CString> Column(int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < list->GetListCtrl().GetItemCount(); ++row)
            texts.push_back(list->GetListCtrl().GetItemText(row, column));
        return texts;
    }
};

TEST_F(ReportWindow, FindingsAreGroupedByProductAndDerivationWithCounts)
{
    EXPECT_EQ(Tree().GetItemText(tree->GetRootItem()), "Findings [0]");
    // One entity name with two derivations: a single product item has to hold two derivation
    // items.
    Add({{"clsRPT_Disk", "DISK0", "a"}, {"clsRPT_Bus", "DISK0", "b"}});
    EXPECT_EQ(Tree().GetItemText(tree->GetRootItem()), "Findings [2]");
    EXPECT_EQ(Children(tree->GetRootItem()), std::vector<CString>{"DISK0 [2]"});
    HTREEITEM product = Tree().GetChildItem(tree->GetRootItem());
    // The derivations stand in alphabetical order, although clsRPT_Disk was added first.
    EXPECT_EQ(Children(product), (std::vector<CString>{"clsRPT_Bus [1]", "clsRPT_Disk [1]"}));
    EXPECT_EQ(Tree().GetItemImage(tree->GetRootItem()), CReportTreeView::IMAGE_ROOT);
    EXPECT_EQ(Tree().GetItemImage(product), CReportTreeView::IMAGE_PRODUCT);
    EXPECT_EQ(Tree().GetItemImage(Tree().GetChildItem(product)), CReportTreeView::IMAGE_DERIVATION);

    // A name holding "[" keeps its one item as more findings come.
    Add({{"d", "CPU [1]", "c"}, {"d", "CPU [1]", "e"}});
    // The count is appended to the label in brackets, so "CPU [1]" first reads "CPU [1] [1]". The
    // second finding must still find that item and turn it into "CPU [1] [2]". The new product
    // also sorts ahead of the older DISK0.
    EXPECT_EQ(Children(tree->GetRootItem()), (std::vector<CString>{"CPU [1] [2]", "DISK0 [2]"}));
}

TEST_F(ReportWindow, TheSelectedItemListsItsFindingsAndTheRootAll)
{
    Add({{"clsRPT_Disk", "DISK0", "a"}, {"clsRPT_Bus", "DISK0", "b"}, {"clsRPT_Disk", "CPU0", "c"}});
    // The root is current from the start: the list has every finding as it came.
    EXPECT_EQ(Column(3), (std::vector<CString>{"a", "b", "c"}));
    HTREEITEM disk0 = Tree().GetChildItem(tree->GetRootItem());
    // The item is sought by its label, because CPU0 also stands under the root. The loop ends with
    // null when no label matches, which the assertion below catches.
    while (disk0 != nullptr && Tree().GetItemText(disk0) != "DISK0 [2]")
        disk0 = Tree().GetNextSiblingItem(disk0);
    ASSERT_NE(disk0, nullptr);
    HTREEITEM bus = Tree().GetChildItem(disk0);
    ASSERT_EQ(Tree().GetItemText(bus), "clsRPT_Bus [1]");
    ASSERT_TRUE(Tree().SelectItem(bus));
    EXPECT_EQ(Column(3), std::vector<CString>{"b"});
    // A finding added under the current item shows at once; one elsewhere does not.
    Add({{"clsRPT_Bus", "DISK0", "d"}, {"clsRPT_Disk", "DISK0", "e"}});
    EXPECT_EQ(Column(3), (std::vector<CString>{"b", "d"}));
    ASSERT_TRUE(Tree().SelectItem(tree->GetRootItem()));
    // The root again lists everything in order of arrival, including "e", which the derivation's
    // list had left out.
    EXPECT_EQ(Column(3), (std::vector<CString>{"a", "b", "c", "d", "e"}));
}

TEST_F(ReportWindow, HeaderClicksSortAscendingDescendingAscending)
{
    // The mixed case tells the two orders apart: by byte value it would be B, C, a, without regard
    // to case it is a, B, C.
    Add({{"x", "B", "beta"}, {"x", "a", "alpha"}, {"x", "C", "Gamma"}});
    QHeaderView* header = list->GetListCtrl().Header();
    // The click goes to the header's viewport at half its height. Starting 20 pixels inside the
    // section keeps it off the border, where a press can begin a resize.
    const auto click = [header](int column) {
        QTest::mouseClick(header->viewport(),
                          Qt::LeftButton,
                          {},
                          QPoint(header->sectionViewportPosition(column) + 20, header->height() / 2));
    };
    // The window must be wide enough for the clicked column to lie in view before its position is
    // asked for.
    frame->GetWidget()->resize(900, 500);
    click(2);
    EXPECT_EQ(Column(2), (std::vector<CString>{"a", "B", "C"}));
    // The state is 0 for a column not yet sorted, 1 for ascending and 2 for descending. A third
    // click goes back to ascending, not to unsorted.
    EXPECT_EQ(list->GetSortState(2), 1);
    click(2);
    EXPECT_EQ(Column(2), (std::vector<CString>{"C", "B", "a"}));
    EXPECT_EQ(list->GetSortState(2), 2);
    click(2);
    EXPECT_EQ(Column(2), (std::vector<CString>{"a", "B", "C"}));
    // Each column keeps its own state.
    EXPECT_EQ(list->GetSortState(3), 0);
}

TEST_F(ReportWindow, CopyingTwoRowsJoinsTheirListTextsWithOneLineBreak)
{
    Add({{"d1", "P", "first"}, {"d2", "P", "second"}, {"d3", "P", "third"}});
    CListCtrl& rows = list->GetListCtrl();
    // The copy command is sent to the frame, so the list has to be the active view to receive it.
    frame->SetActiveView(list);
    EXPECT_FALSE(frame->SendCommand(ID_EDIT_COPY));  // nothing selected: disabled
    rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // Row 1 stays unselected, so the copy must pick out separate rows and not a range.
    rows.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(frame->SendCommand(ID_EDIT_COPY));
    CString expected = list->GetRowFinding(0)->GetListText();
    AppendFindingText(expected, list->GetRowFinding(2)->GetListText());
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(), std::string(expected));
    // The expected text was built with AppendFindingText, so a wrong join there would go unnoticed
    // by the comparison above. This checks the line breaks independently of it.
    EXPECT_NE(std::string(expected).find("\r\n\r\n"), std::string::npos);
}

}  // namespace
