// The window layer's property sheet: pages made on first activation, the data exchange with its length
// check, Apply and its enabling, a sheet's own Apply handler, Cancel and Close.
#include "port/afx/MessageBox.h"
#include "port/ui/PropertySheet.h"
#include "tests/gui/GuiFixture.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace guifixture;

namespace {

// Template ids of the two pages. CountingPage compares its own id with the first to know which
// controls it has.
constexpr UINT kFirstPage = 9101;
constexpr UINT kSecondPage = 9102;
constexpr UINT kCheck = 1000;
constexpr UINT kDays = 1001;
constexpr UINT kList = 1002;

constexpr std::array<DialogControl, 2> kFirstControls{{
    {DialogControlKind::check, kCheck, "Watch", 5, 5, 60, 10},
    {DialogControlKind::edit, kDays, "", 5, 20, 40, 12},
}};
constexpr std::array<DialogControl, 2> kSecondControls{{
    {DialogControlKind::groupBox, 0, "Items", 2, 2, 120, 80},
    {DialogControlKind::multiSelectListBox, kList, "", 5, 12, 100, 60},
}};

void RegisterPages()
{
    // The templates must be registered before a sheet makes its pages, so each test that shows a
    // sheet does this first.
    RegisterDialogResource(kFirstPage, {"First", 200, 100, kFirstControls});
    RegisterDialogResource(kSecondPage, {"Second", 150, 120, kSecondControls});
}

// A page that counts its calls and binds a check box and a text of at most 4 characters.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(UINT id) : CPropertyPage(id) {}
    // The counters are public so that a test can read them while the sheet is up and set them back
    // between two showings.
    int inits = 0, applies = 0, resets = 0, changes = 0;
    // These starting values are what the first page shows when it is made: a checked box and the
    // text 12.
    int check = 1;
    CString days = "12";

    BOOL OnInitDialog() override
    {
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnApply() override
    {
        ++applies;
        return CPropertyPage::OnApply();
    }
    void OnReset() override { ++resets; }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // Both templates are used with this class, but the check box and the text exist only on
        // the first, so the second page exchanges nothing.
        if (GetTemplateId() != kFirstPage)
            return;
        DDX_Check(dx, kCheck, check);
        DDX_Text(dx, kDays, days);
        // The same calls load the controls and save them, depending on dx. The length check must
        // come straight after the text it belongs to: on loading it limits typing, on saving it
        // refuses a longer text.
        DDV_MaxChars(dx, days, 4);
    }
    void OnDlgCommand(UINT id) override
    {
        // Only the check box marks the page changed; editing the text is counted in OnDlgNotify
        // but does not enable Apply.
        if (id == kCheck)
            SetModified();
    }
    void OnDlgNotify(UINT id, UINT code) override
    {
        if (id == kDays && code == EN_CHANGE)
            ++changes;
    }
};

// A sheet with an Apply of its own, as a sheet that applies its pages in an order it chooses.
class OwnApplySheet : public CPropertySheet {
public:
    OwnApplySheet() : CPropertySheet("Own") {}
    int ownApplies = 0;
    // Runs in place of the pages' OnApply, so their applies counters stay as they were. It ends
    // with CancelToClose, which turns the Cancel button into Close.
    void OnApplyNow()
    {
        ++ownApplies;
        // The cast holds only while page 0 is a CountingPage, as it is in the test that uses this
        // sheet.
        static_cast<CountingPage*>(GetPage(0))->SetModified(FALSE);
        CancelToClose();
    }
    DECLARE_MESSAGE_MAP()
};

// This entry is what brings the Apply button to OnApplyNow.
BEGIN_MESSAGE_MAP(OwnApplySheet, CPropertySheet)
ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

struct ScriptScope {
    // Installs a handler for the life of the scope and puts the former one back at its end. Scopes
    // may overlap in one test, since they are destroyed in reverse order. Handlers capture the
    // test's locals by reference, so a scope must be declared after what its handler uses.
    explicit ScriptScope(PropertySheetHandler handler) : previous(SetPropertySheetHandler(std::move(handler))) {}
    ~ScriptScope() { SetPropertySheetHandler(std::move(previous)); }
    PropertySheetHandler previous;
};

TEST(PropertySheet, PagesAreMadeOnFirstActivationAndOkAppliesThoseThatWereShown)
{
    App();
    RegisterPages();
    // The sheet is given pointers to these pages, so they are declared before it and outlive it.
    CountingPage first(kFirstPage), second(kSecondPage);
    CPropertySheet sheet("Options");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // The handler runs inside DoModal with the sheet already up, so the first page has been made
    // and the second has not.
    ScriptScope script([&](CPropertySheet& shown) {
        EXPECT_EQ(first.inits, 1);
        EXPECT_EQ(second.inits, 0);
        EXPECT_TRUE(first.IsDlgButtonChecked(kCheck));
        EXPECT_EQ(first.GetDlgItemText(kDays), "12");
        EXPECT_FALSE(shown.IsDlgItemEnabled(ID_APPLY_NOW));

        first.ClickDlgItem(kCheck);  // unchecks and marks the page changed
        EXPECT_TRUE(shown.IsDlgItemEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(shown.SetActivePage(1));
        EXPECT_EQ(first.check, 0);  // leaving the page saved it
        EXPECT_EQ(second.inits, 1);
        EXPECT_EQ(shown.GetActivePage(), &second);
        // Apply reaches both pages, though only the second is active, because both have been shown
        // by now.
        shown.PressButton(PSBTN_APPLYNOW);
        EXPECT_EQ(first.applies, 1);
        EXPECT_EQ(second.applies, 1);
        EXPECT_FALSE(shown.IsDlgItemEnabled(ID_APPLY_NOW));

        EXPECT_TRUE(shown.SetActivePage(0));
        EXPECT_EQ(first.inits, 1);  // once per showing of the sheet
        EXPECT_FALSE(first.IsDlgButtonChecked(kCheck));
        shown.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // One call came from Apply and one from OK, which applies again even with nothing changed
    // since.
    EXPECT_EQ(first.applies, 2);
    EXPECT_EQ(second.applies, 2);
    EXPECT_EQ(first.resets, 0);
    // The page's window is gone after DoModal, but the object and its counters stay, so the sheet
    // can be shown again.
    EXPECT_FALSE(first.IsWindow());

    // Shown again, the sheet makes new windows and leaves a page not opened alone.
    first.inits = second.inits = second.applies = 0;
    // This handler replaces the first for the second showing. It never turns to the second page,
    // which therefore is neither made nor applied on OK.
    ScriptScope again([&](CPropertySheet& shown) {
        EXPECT_FALSE(shown.IsDlgItemEnabled(ID_APPLY_NOW));
        shown.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(second.applies, 0);
}

TEST(PropertySheet, ATooLongTextKeepsItsPageWithTheLibrarysMessage)
{
    App();
    RegisterPages();
    CountingPage first(kFirstPage), second(kSecondPage);
    CPropertySheet sheet("Options", nullptr, 0);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    MessageBoxScript boxes;
    ScriptScope script([&](CPropertySheet& shown) {
        // Loading limits what is typed; text the program sets is not cut and still notifies.
        QLineEdit* days = nullptr;
        // The first page has a single edit control, so whichever the loop ends on is the one for
        // kDays.
        for (auto* edit : first.GetWidget()->findChildren<QLineEdit*>())
            days = edit;
        // A failure here leaves only the handler, not the test around it.
        ASSERT_NE(days, nullptr);
        // The loaded 12 is removed so that the four characters left after typing six come from the
        // keys alone.
        days->clear();
        QTest::keyClicks(days, "123456");
        EXPECT_EQ(first.GetDlgItemText(kDays), "1234");
        const int changesBefore = first.changes;
        first.SetDlgItemText(kDays, "123456");
        EXPECT_GT(first.changes, changesBefore);
        // Leaving a page saves it first, and the length check refuses six characters, so the first
        // page stays active. This gives the first message box.
        EXPECT_FALSE(shown.SetActivePage(1));
        EXPECT_EQ(shown.GetActivePage(), &first);
        // OK saves the active page too and is refused for the same reason, with the second box;
        // the sheet stays open and nothing is applied.
        shown.PressButton(PSBTN_OK);
        EXPECT_EQ(first.applies, 0);
        // Four characters are exactly the limit and pass, so the next OK closes the sheet.
        first.SetDlgItemText(kDays, "1234");
        shown.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.days, "1234");
    const std::vector<MessageBoxRequest> shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const MessageBoxRequest& box : shown) {
        EXPECT_EQ(box.text, "Please enter no more than 4 characters.");
        EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONEXCLAMATION);
    }
}

TEST(PropertySheet, AnOwnApplyReplacesThePagesAndCancelAfterItReadsClose)
{
    App();
    RegisterPages();
    CountingPage first(kFirstPage), second(kSecondPage);
    OwnApplySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // The flag is set before DoModal because the sheet's buttons are made from it.
    sheet.m_psh.dwFlags |= PSH_HASHELP;
    // Before the sheet is shown, this only chooses the page it starts on, so the first page is
    // never made.
    sheet.SetActivePage(1);
    ScriptScope script([&](CPropertySheet& shown) {
        EXPECT_EQ(first.inits, 0);
        EXPECT_EQ(second.inits, 1);
        EXPECT_TRUE(shown.GetWidget()->isVisible());
        EXPECT_FALSE(shown.IsDlgItemEnabled(IDHELP));  // nobody handles help
        EXPECT_EQ(shown.GetDlgItemText(IDCANCEL), "Cancel");
        second.SetModified();
        shown.PressButton(PSBTN_APPLYNOW);
        EXPECT_EQ(sheet.ownApplies, 1);
        EXPECT_EQ(second.applies, 0);
        EXPECT_EQ(shown.GetDlgItemText(IDCANCEL), "Close");
        // The button reads Close by now but is still Cancel: DoModal returns IDCANCEL and the page
        // that was shown is reset.
        shown.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(second.resets, 1);
    EXPECT_EQ(first.resets, 0);  // never shown
    EXPECT_EQ(second.applies, 0);
}

TEST(PropertySheet, TheMultipleSelectionListGivesItsSelectionInListOrder)
{
    App();
    RegisterPages();
    struct ListPage : CountingPage {
        ListPage() : CountingPage(kSecondPage) {}
        CListBox list;
        int selectionChanges = 0;
        // Ties the list object to the control when the page loads. Before that, and after the
        // sheet closes, the object has no window behind it.
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kList, list); }
        void OnDlgNotify(UINT id, UINT code) override
        {
            if (id == kList && code == LBN_SELCHANGE)
                ++selectionChanges;
        }
    } page;
    CPropertySheet sheet("List");
    sheet.AddPage(&page);
    ScriptScope script([&](CPropertySheet& shown) {
        for (const char* name : {"a.krs", "b.krs", "c.krs"})
            page.list.AddString(name);
        EXPECT_EQ(page.list.GetCount(), 3);
        // Selected in the order 2, 0 so that the 0, 2 read back below shows list order and not the
        // order of selection. Selecting from the program notifies the page as well, once for each
        // call.
        page.list.SetSel(2);
        page.list.SetSel(0);
        EXPECT_EQ(page.selectionChanges, 2);
        std::array<int, 3> items{};
        // The array has room for three, and the return value tells how many were filled; the third
        // stays 0 and means nothing.
        ASSERT_EQ(page.list.GetSelItems(3, items.data()), 2);
        EXPECT_EQ(items[0], 0);
        EXPECT_EQ(items[1], 2);
        CString text;
        page.list.GetText(items[1], text);
        EXPECT_EQ(text, "c.krs");
        // An index of -1 stands for the whole list, so this clears both selections at once.
        page.list.SetSel(-1, FALSE);
        EXPECT_EQ(page.list.GetSelCount(), 0);
        page.list.ResetContent();
        EXPECT_EQ(page.list.GetCount(), 0);
        shown.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(page.list.GetCount(), 0);  // no window, no items
}

}  // namespace
