// The built program: the rule-set switches ("ks" enrolls the files it names, a directory's "*.krs";
// "ksr" withdraws every rule set first; each prints its progress and the program ends), and the
// options sheet in screenshot mode.
#include "apps/gui/MainFrm.h"
#include "apps/gui/PPRulesets.h"
#include "apps/gui/Resource.h"
#include "port/afx/MessageBox.h"
#include "port/ui/PropertySheet.h"
#include "tests/gui/AnalysisFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <algorithm>
#include <string>
#include <vector>

using namespace guifixture;

namespace {

using RuleSetSwitches = AnalysisTest;

// What the program prints for its arguments, and its status.
std::string RunSorvik(const std::string& arguments, int* status = nullptr, const std::string& environment = "")
{
    // Without the leak check at the child's end: fontconfig keeps a cache it never frees, which would
    // turn every status of a sanitizer build into a failure. The other checks stay.
    const std::string output =
        CommandOutput(environment + " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 timeout 60 '" SORVIK_PROGRAM "' " +
                      arguments + "; echo \"status $?\"");
    // The shell prints the marker after the program has ended, so the last occurrence is the right
    // one even if the program itself prints "status ". The number is that of timeout, which passes
    // on the program's own status or gives 124 when the 60 seconds run out.
    const std::size_t at = output.rfind("status ");
    // The marker is 7 characters long, so atoi starts at the digits and stops at the line feed.
    // Without a marker the status is -1.
    if (status != nullptr)
        *status = at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 7);
    // The marker is cut off, which lets the tests compare the program's output exactly.
    return at == std::string::npos ? output : output.substr(0, at);
}

// The rule sets the options sheet lists.
std::vector<std::string> Enrolled()
{
    std::vector<std::string> rows;
    // The sheet is modal, so its contents are read from a handler that runs while it is open. The
    // handler has to be in place before the command is sent, and the rows are complete when
    // SendMessage returns.
    PropertySheetHandler previous = SetPropertySheetHandler([&](CPropertySheet& sheet) {
        CListBox* list = dynamic_cast<CPPRulesets*>(sheet.GetPage(0))->GetListBox();
        for (int i = 0; i < list->GetCount(); ++i) {
            CString row;
            list->GetText(i, row);
            rows.emplace_back(row);
        }
        // Cancel closes the sheet without applying anything, so listing the rule sets does not
        // change them.
        sheet.PressButton(PSBTN_CANCEL);
    });
    AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_OPTIONS_ANALYSIS);
    // The handler refers to the local rows, so it must not stay installed after this function
    // returns.
    SetPropertySheetHandler(previous);
    // Sorted, so the tests do not depend on the order in which the sheet lists the rule sets.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CopyFile(const std::string& from, const std::string& to)
{
    WriteBytes(to, ReadBytes(from));
}

// These two lines enclose the progress lines of a run. They end in a bare line feed, and the tests
// compare them character by character.
constexpr const char* kStart = "Starting Command Line Knowledge Rule Set Modification.\n";
constexpr const char* kEnd = "Ending Command Line Knowledge Rule Set Modification.\n";

TEST_F(RuleSetSwitches, KsEnrollsADirectorysRuleSetsAndKsrAloneWithdrawsThemAll)
{
    MessageBoxScript boxes;
    const std::string sets = files.File("sets");
    ::mkdir(sets.c_str(), 0700);
    CopyFile(std::string(KNOWLEDGE_DIR) + "/ZV5SysBus.krs", sets + "/ZV5SysBus.krs");
    CopyFile(std::string(KNOWLEDGE_DIR) + "/ScsiClassPort.krs", sets + "/ScsiClassPort.krs");
    // A file with another extension lies beside the rule sets and has to be passed over.
    WriteBytes(sets + "/notes.txt", "not a rule set");
    int status = -1;
    // One call does both steps: it withdraws everything, then enrolls the directory's files. The
    // program runs as a process of its own and has ended before Enrolled() looks, so the result
    // must have been stored where this process finds it.
    const std::string output = RunSorvik("-ksr '" + sets + "'", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output.find(std::string(kStart) + "Removing All Knowledge Rule Sets.\n"), 0u) << output;
    // The order of the directory's files is left open: the count is checked here, then each line
    // by itself.
    EXPECT_EQ(Occurrences(output, "Adding Knowledge Rule Set - " + sets + "/"), 2u) << output;
    EXPECT_NE(output.find("Adding Knowledge Rule Set - " + sets + "/ZV5SysBus.krs\n"), std::string::npos);
    EXPECT_NE(output.find("Adding Knowledge Rule Set - " + sets + "/ScsiClassPort.krs\n"), std::string::npos);
    EXPECT_EQ(output.find("notes.txt"), std::string::npos);
    EXPECT_EQ(output.substr(output.size() - std::string(kEnd).size()), kEnd);
    EXPECT_EQ(output.find('\r'), std::string::npos);
    // The sheet shows bare file names, without the directory.
    EXPECT_EQ(Enrolled(), (std::vector<std::string>{"ScsiClassPort.krs", "ZV5SysBus.krs"}));

    // Without a path the switch only withdraws, so no "Adding" line may appear.
    EXPECT_EQ(RunSorvik("-ksr"), std::string(kStart) + "Removing All Knowledge Rule Sets.\n" + kEnd);
    EXPECT_TRUE(Enrolled().empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RuleSetSwitches, ADirectoryWithoutRuleSetsLeavesTheEngineAlone)
{
    MessageBoxScript boxes;
    Enrolled();  // the working directory exists
    // The modification time of this file shows whether the run wrote to it. It must exist before
    // the first stat, hence the sheet opened above.
    const std::string permanent = Working() + "/orvel.ins";
    struct stat before {};
    ASSERT_EQ(::stat(permanent.c_str(), &before), 0);
    const std::string empty = files.File("empty");
    ::mkdir(empty.c_str(), 0700);
    int status = -1;
    // No "Removing" or "Adding" line: the run has nothing to do and still ends with status 0.
    EXPECT_EQ(RunSorvik("-ks '" + empty + "'", &status), std::string(kStart) + kEnd);
    EXPECT_EQ(status, 0);
    struct stat after {};
    ASSERT_EQ(::stat(permanent.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    // The nanoseconds count too, as a rewrite within the same second would leave tv_sec equal.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(RuleSetSwitches, TheSwitchAndTheExtensionAreTakenInAnyCase)
{
    MessageBoxScript boxes;
    const std::string file = files.File("X.KRS");
    CopyFile(std::string(KNOWLEDGE_DIR) + "/ZV5SysBus.krs", file);
    // Withdraws whatever is enrolled, so that the list checked below can hold only X.KRS.
    EXPECT_EQ(RunSorvik("-KSR"), std::string(kStart) + "Removing All Knowledge Rule Sets.\n" + kEnd);
    EXPECT_EQ(RunSorvik("-KS '" + file + "'"),
              std::string(kStart) + "Adding Knowledge Rule Set - " + file + "\n" + kEnd);
    EXPECT_EQ(Enrolled(), (std::vector<std::string>{"X.KRS"}));
    // Leaves no rule set enrolled behind.
    RunSorvik("-ksr");
}

TEST_F(RuleSetSwitches, ScreenshotModeShowsTheSheetsTabsAndItsVisiblePage)
{
    const std::string shots = files.File("shots");
    // The variables precede the program on the shell's command line and so apply to this one run.
    // The command to carry out is given as its decimal number.
    RunSorvik(
        "'" + std::string(SORVIK_SAMPLE_EVT) + "'",
        nullptr,
        "SORVIK_SCREENSHOT_DIR='" + shots + "' SORVIK_SCREENSHOT_COMMANDS=" + std::to_string(ID_OPTIONS_ANALYSIS));
    // If the program wrote no such file, the text stays empty and the searches for the sheet's
    // entries fail.
    std::ifstream in(shots + "/windows.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("window\tAnalysis Options\n    list\t"), std::string::npos) << text;
    // The line break directly after "rows: " means that the list is empty.
    EXPECT_NE(text.find(" rows: \n    button\tEnroll Rule Set...\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    tab\tKnowledge Rule Sets\n    tab\tAnalysis Debugging\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("check\t"), std::string::npos) << text;  // the other page is not shown
    EXPECT_TRUE(std::filesystem::exists(shots + "/window-1.png"));
    // The second tab gets a picture of its own, besides the one of the whole sheet.
    EXPECT_TRUE(std::filesystem::exists(shots + "/window-1-tab-2.png"));
}

}  // namespace
