// The "Analysis Options" sheet: the watch-flag boxes and what OK writes, the rule-set page's enrolling
// and withdrawing in the permanent state database, and a class library held by another program.
#include "apps/gui/AnalysisView.h"
#include "apps/gui/CaptureRouter.h"
#include "apps/gui/MainFrm.h"
#include "apps/gui/PPAnaDebug.h"
#include "apps/gui/PPRulesets.h"
#include "apps/gui/Resource.h"
#include "orvel/Orvel.h"
#include "port/afx/MessageBox.h"
#include "port/ui/PropertySheet.h"
#include "tests/gui/AnalysisFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using namespace guifixture;

namespace {

using AnalysisOptions = AnalysisTest;

// Answers the options sheet in the user's place for the length of a scope. The destructor puts the
// previous handler back even when a failed ASSERT leaves the function early, so a script that
// refers to a test's locals does not outlive them.
struct SheetScript {
    explicit SheetScript(PropertySheetHandler handler) : previous(SetPropertySheetHandler(std::move(handler))) {}
    ~SheetScript() { SetPropertySheetHandler(std::move(previous)); }
    PropertySheetHandler previous;
};

// The same for the file dialog: the handler fills in m_paths, and its return value stands for the
// button the user pressed.
struct FileScript {
    explicit FileScript(FileDialogHandler handler) : previous(SetFileDialogHandler(std::move(handler))) {}
    ~FileScript() { SetFileDialogHandler(std::move(previous)); }
    FileDialogHandler previous;
};

// Runs the options command with the script as the user.
void RunOptions(const std::function<void(CPropertySheet&)>& script)
{
    // SendMessage returns only after the command has been handled, so the script has run by then
    // and may use the caller's locals by reference.
    SheetScript scope([&](CPropertySheet& sheet) { script(sheet); });
    AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_OPTIONS_ANALYSIS);
}

UINT StoredFlags()
{
    return AfxGetApp()->GetProfileInt("Analysis", "WatchFlags", 0);
}

// The rule sets as the first page lists them, from top to bottom. A missing page or list box gives
// an empty vector.
std::vector<CString> Rows(CPropertySheet& sheet)
{
    auto* page = dynamic_cast<CPPRulesets*>(sheet.GetPage(0));
    std::vector<CString> rows;
    auto* list = page != nullptr ? page->GetListBox() : nullptr;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        CString row;
        list->GetText(i, row);
        rows.push_back(row);
    }
    return rows;
}

std::string Knowledge(const char* name)
{
    return std::string(KNOWLEDGE_DIR) + "/" + name;
}

TEST_F(AnalysisOptions, EachBoxIsItsBitAndOkWritesExactlyTheCheckedOnes)
{
    MessageBoxScript boxes;
    // 0x3FFFF has bits 0 to 17 set, so the boxes start out checked and a box tied to no stored bit
    // would show up in the first loop.
    AfxGetApp()->WriteProfileInt("Analysis", "WatchFlags", 0x3FFFF);
    RunOptions([&](CPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetWindowText(), "Analysis Options");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        EXPECT_EQ(sheet.GetPage(0)->GetCaption(), "Knowledge Rule Sets");
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto* debug = dynamic_cast<CPPAnaDebug*>(sheet.GetPage(1));
        ASSERT_NE(debug, nullptr);
        EXPECT_EQ(debug->GetCaption(), "Analysis Debugging");
        for (int bit = 0; bit < CPPAnaDebug::BIT_COUNT; ++bit)
            EXPECT_TRUE(debug->IsDlgButtonChecked(CPPAnaDebug::ControlOfBit(bit))) << bit;
        // "Clear All Flags" clears "Keep local.ins" too.
        debug->ClickDlgItem(IDC_CLEAR_ALL_FLAGS);
        // As in MFC, UpdateData(TRUE) carries the state of the controls into the page's members.
        // It has to come between a click and reading the flags.
        debug->UpdateData(TRUE);
        EXPECT_EQ(debug->GetWatchFlags(), 0u);
        // The first click checks one box and the second clears it again, so each pass starts with
        // no box checked. For bit 4 the expected value is 1 << 4, which is 0x10; a leftover box
        // would add its own bit to the sum.
        for (int bit = 0; bit < CPPAnaDebug::BIT_COUNT; ++bit) {
            debug->ClickDlgItem(CPPAnaDebug::ControlOfBit(bit));
            debug->UpdateData(TRUE);
            EXPECT_EQ(debug->GetWatchFlags(), 1u << bit) << bit;
            debug->ClickDlgItem(CPPAnaDebug::ControlOfBit(bit));
        }
        debug->ClickDlgItem(CPPAnaDebug::ControlOfBit(4));   // "All"
        debug->ClickDlgItem(CPPAnaDebug::ControlOfBit(17));  // "Keep local.ins"
        sheet.PressButton(PSBTN_OK);
    });
    // Bit 4 gives 0x10 and bit 17 gives 0x20000, so 0x20010 is stored. The 0x3FFFF written at the
    // start must be replaced, not merged with the new value.
    EXPECT_EQ(StoredFlags(), 0x10u | CPPAnaDebug::KEEP_LOCAL_INS);
    // OK lets the next initiation facilitate again, with the new flags.
    EXPECT_FALSE(Orvel::GetStaticOrvel().IsFacilitated());
    Orvel::GetStaticOrvel().RemoveRef();

    // Cancel writes nothing.
    RunOptions([&](CPropertySheet& sheet) {
        sheet.SetActivePage(1);
        sheet.GetPage(1)->ClickDlgItem(IDC_CLEAR_ALL_FLAGS);
        sheet.PressButton(PSBTN_CANCEL);
    });
    // The boxes were cleared before Cancel, so a sheet that wrote on Cancel would have left 0
    // here.
    EXPECT_EQ(StoredFlags(), 0x10u | CPPAnaDebug::KEEP_LOCAL_INS);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AnalysisOptions, OpeningWhileADocumentHoldsTheEngineHibernatesItAndEnrollsIntoThePermanentDatabase)
{
    MessageBoxScript boxes;
    // Of the two events the first matches. What matters here is that the run leaves the engine
    // initiated and held for this document.
    CAnaDoc* doc = AnalyseLog(WriteTestLog("held.evt", 2));
    ASSERT_NE(doc, nullptr);
    Orvel& shared = Orvel::GetStaticOrvel();
    ASSERT_TRUE(shared.GetState() == Orvel::Initiated || shared.GetState() == Orvel::Inferring);
    const std::string permanent = Working() + "/orvel.ins";
    struct stat before {};
    // The size before enrolling is the baseline for the comparison after the sheet has closed.
    ASSERT_EQ(::stat(permanent.c_str(), &before), 0);

    FileScript files([&](CFileDialog& dialog) {
        EXPECT_NE(dialog.m_dwFlags & OFN_ALLOWMULTISELECT, 0u);
        EXPECT_EQ(dialog.m_strFilter, "Knowledge Rule Sets (*.KRS)|*.KRS|All files (*.*)|*.*||");
        dialog.m_paths = {Knowledge("ZV5SysBus.krs").c_str()};
        return IDOK;
    });
    RunOptions([&](CPropertySheet& sheet) {
        // Checked while the sheet is still open, so it is the opening that hibernates the engine
        // and not the OK button.
        EXPECT_EQ(shared.GetState(), Orvel::Idle);
        const std::vector<CString> enrolled = Rows(sheet);
        sheet.GetPage(0)->ClickDlgItem(IDC_ENROLL_RULESET);
        // A newly enrolled rule set is expected at the end of the list, with the earlier rows
        // unchanged. The withdrawal below relies on that place.
        std::vector<CString> expected = enrolled;
        expected.push_back("ZV5SysBus.krs");
        EXPECT_EQ(Rows(sheet), expected);
        sheet.PressButton(PSBTN_OK);
    });
    struct stat after {};
    ASSERT_EQ(::stat(permanent.c_str(), &after), 0);
    EXPECT_NE(after.st_size, before.st_size);  // the permanent database, not the document's copy
    RunOptions([&](CPropertySheet& sheet) {
        std::vector<CString> rows = Rows(sheet);
        EXPECT_NE(std::find(rows.begin(), rows.end(), CString("ZV5SysBus.krs")), rows.end());
        auto* page = dynamic_cast<CPPRulesets*>(sheet.GetPage(0));
        // List box indexes start at 0, so with three rows the last one, just enrolled, is selected
        // as 2. Only this rule set is withdrawn, which leaves the database with the rule sets it
        // had before the test.
        page->GetListBox()->SetSel(static_cast<int>(rows.size()) - 1);
        page->ClickDlgItem(IDC_WITHDRAW_RULESET);
        rows.pop_back();
        EXPECT_EQ(Rows(sheet), rows);
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_TRUE(boxes.Shown().empty());
    // The document's next run initiates again, on its own copy.
    EXPECT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 1);
    // The run's progress dialog closes through an event of its own, so the events are served until
    // it has gone.
    ASSERT_TRUE(ServeUntil([] { return FindWindow("CCancelAnalyzeDlg", nullptr) == nullptr; }));
    shared.RemoveRef();
}

TEST_F(AnalysisOptions, AFailedEnrollmentDoesNotStopTheNextAndWithdrawAllEmptiesTheList)
{
    MessageBoxScript boxes;
    const std::string bad = files.File("Broken.krs");
    WriteBytes(bad, "not a rule set");
    FileScript script([&](CFileDialog& dialog) {
        // The broken file stands between two good ones. If enrolling stopped at the first failure,
        // ScsiClassPort.krs would be missing from the list.
        dialog.m_paths = {Knowledge("ZV5SysBus.krs").c_str(), bad.c_str(), Knowledge("ScsiClassPort.krs").c_str()};
        return IDOK;
    });
    RunOptions([&](CPropertySheet& sheet) {
        auto* page = sheet.GetPage(0);
        EXPECT_FALSE(page->IsDlgItemEnabled(IDC_WITHDRAW_RULESET));  // nothing selected
        page->ClickDlgItem(IDC_ENROLL_RULESET);
        const std::vector<CString> rows = Rows(sheet);
        EXPECT_NE(std::find(rows.begin(), rows.end(), CString("ZV5SysBus.krs")), rows.end());
        EXPECT_NE(std::find(rows.begin(), rows.end(), CString("ScsiClassPort.krs")), rows.end());
        EXPECT_EQ(std::find(rows.begin(), rows.end(), CString("Broken.krs")), rows.end());
        auto* list = dynamic_cast<CPPRulesets*>(page)->GetListBox();
        list->SetSel(0);
        // The Withdraw button follows the selection: it is off with nothing selected, on once row
        // 0 is selected, and off again when the list has been emptied.
        EXPECT_TRUE(page->IsDlgItemEnabled(IDC_WITHDRAW_RULESET));
        page->ClickDlgItem(IDC_WITHDRAW_ALL);
        EXPECT_TRUE(Rows(sheet).empty());
        EXPECT_FALSE(page->IsDlgItemEnabled(IDC_WITHDRAW_RULESET));
        sheet.PressButton(PSBTN_CANCEL);
    });
    const std::vector<MessageBoxRequest> shown = boxes.Shown();
    ASSERT_FALSE(shown.empty());
    // The message gives the full path of the file as the dialog returned it, while the list shows
    // file names alone.
    EXPECT_EQ(shown.back().text, CString("Rule Set ") + bad.c_str() + " not enrolled.");
}

TEST_F(AnalysisOptions, AClassLibraryHeldElsewhereIsSaidAndDisablesTheButtons)
{
    MessageBoxScript boxes;
    // The working directory exists once the options have been opened.
    RunOptions([](CPropertySheet& sheet) { sheet.PressButton(PSBTN_CANCEL); });
    // A flock belongs to the open file and not to the process, so a second descriptor opened here
    // conflicts with the engine's own lock just as another program's would. O_CREAT covers the
    // case that the lock file is not there yet.
    const int fd = ::open((Working() + "/orvel.lck").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // LOCK_NB makes the test fail at once, and not hang, if the engine still holds the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    RunOptions([](CPropertySheet& sheet) {
        CPropertyPage* page = sheet.GetPage(0);
        for (UINT button : {IDC_ENROLL_RULESET, IDC_WITHDRAW_RULESET, IDC_WITHDRAW_ALL})
            EXPECT_FALSE(page->IsDlgItemEnabled(button)) << button;
        // The sheet still opens, but with no rows, since the state database cannot be read without
        // the class library.
        EXPECT_TRUE(Rows(sheet).empty());
        sheet.PressButton(PSBTN_CANCEL);
    });
    ::close(fd);
    const std::vector<MessageBoxRequest> shown = boxes.Shown();
    // The count covers both openings of the sheet, so the first one, with the lock free, must have
    // shown no box.
    ASSERT_EQ(shown.size(), 1u);
    // As the analysis run says it.
    EXPECT_EQ(shown[0].text.Find("The rule sets cannot be changed: its class library is in use by another program.\n"),
              0)
        << shown[0].text;
    EXPECT_NE(shown[0].text.Find("orvel.cls"), -1) << shown[0].text;
    EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

}  // namespace
