// The analysis: findings of each source, the engine files from the analysis directory, the working
// copy in a directory of the user's own, its lock, and the failures that leave a run without analysis.
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace clitest {
namespace {

// Runs the marlet program on a small event log and compares its output, its error text and the
// files it leaves behind. The log holds three plain records and two that produce a finding, and
// the /r switch picks which of them a run sees. Run points the program's directories into the
// test's own, so the working copy appears below "state" and can be inspected, locked or altered
// between two runs. A problem with the analysis shows in the error text, while the rest of the
// output is still produced.
const char* const Finding =
    "Callout Number: MT-0001\n"
    "FullDescription:\n"
    "A Marlet test event was analysed.\n"
    "\n"
    "*******************************************************************************\n";

const char* const AnalysisBox = "*******************\n*     Analysis    *\n*******************\n\n";

class AnalysisTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // Records 1 to 3 are plain; 4 and 5 come from MarletTest and give one finding each. So
        // /r=4-5 yields two findings, /r=5 one, and /r=9 matches no record.
        std::vector<Bytes> records = PlainRecords(3);
        for (DWORD n : {4u, 5u}) {
            evtfixture::RecordBlueprint blueprint;
            blueprint.number = n;
            blueprint.timeGenerated = BaseTime;
            blueprint.eventId = 77;
            blueprint.source = "MarletTest";
            records.push_back(evtfixture::BuildRecord(blueprint));
        }
        WriteLog("log.evt", records);
    }
    RunResult Run(const std::vector<std::string>& args, const std::string& analysisDir = MARLET_TEST_ANALYSIS_DIR)
    {
        RunOptions options = Options();
        // The rules directory does not exist, which leaves the rules named by SORVIK_RULES. State
        // and home directories are moved as well, so that a run never touches the working copy of
        // the user who starts the tests.
        options.env["SORVIK_RULES_DIR"] = Path("no-rules");
        options.env["SORVIK_RULES"] = MARLET_TEST_RULES;
        options.env["SORVIK_ANALYSIS_DIR"] = analysisDir;
        options.env["XDG_STATE_HOME"] = Path("state");
        options.env["HOME"] = Path("home");
        return RunMarlet(args, options);
    }
    std::string Working() const { return Path("state/sorvik/marlet"); }
};

// The block printed for each log: banner, rule, file name and the count of matching events. For
// /r=4-5 on the five records it reads "2 of 5 events".
std::string Heading(int matched, int total)
{
    return "Marlet NT v4.1\n" + std::string(80, '-') +
           "\n\nProcessing     : \"log.evt\"\nCriteria Match : " + std::to_string(matched) + " of " +
           std::to_string(total) + " events\n\n";
}

TEST_F(AnalysisTest, FindingsOfEachSourceWithoutNoFaultReports)
{
    // The log is named twice, once before /r and once after it, and both passes report 2 of 5: the
    // range holds for the whole command line, not just for the names behind it.
    const RunResult run = Run({"/x", "/a", "log.evt", "/r=4-5", "log.evt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string twice = std::string(Finding) + Finding;
    EXPECT_EQ(
        run.out,
        "Marlet NT v4.1\n" + Heading(2, 5) + AnalysisBox + twice + "\n" + Heading(2, 5) + AnalysisBox + twice + "\n");
    // The working copy is the user's own.
    struct stat st {};
    ASSERT_EQ(stat(Working().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((Working() + "/local.ins").c_str(), &st), 0);
    // The mask 077 covers the bits for group and others, so nobody else may read or write the
    // copied file; the owner's bits are left open.
    EXPECT_EQ(st.st_mode & 077, 0u);
    // A second run starts again from the analysis directory's state.
    EXPECT_EQ(Run({"/x", "/a", "/r=4-5", "log.evt"}).out,
              "Marlet NT v4.1\n" + Heading(2, 5) + AnalysisBox + twice + "\n");
}

TEST_F(AnalysisTest, TranslationAndAnalysisTogetherAddEachEventOnce)
{
    const RunResult run = Run({"/x", "/t", "/a", "/r=5", "log.evt"});
    EXPECT_EQ(run.err, "");
    const std::string out = run.out;
    const std::size_t box = out.find(AnalysisBox);
    ASSERT_NE(box, std::string::npos);
    EXPECT_NE(out.find("Entry Number                   5\n"), std::string::npos);
    // Comparing everything from the box to the end, instead of searching for the finding, is what
    // would expose a second copy: event 5 passes through both translation and analysis but must be
    // analysed once.
    EXPECT_EQ(out.substr(box), std::string(AnalysisBox) + Finding + "\n");
}

TEST_F(AnalysisTest, WithoutEngineFilesTheRunGoesOnWithoutAnalysis)
{
    const RunResult run = Run({"/x", "/a", "/l", "/r=5", "log.evt"}, Path("no-analysis"));
    EXPECT_EQ(run.status, 0);
    // The directory was never created, so the first engine file is reported with the system's text
    // for a missing file. The exit status above stays 0.
    EXPECT_EQ(run.err,
              "missing " + Path("no-analysis") + "/orvel.ins file \n file error : No such file or directory\n");
    EXPECT_NE(run.out.find(std::string(AnalysisBox) + "\n"), std::string::npos);
    EXPECT_EQ(run.out.find("Callout"), std::string::npos);
    EXPECT_NE(run.out.find("MarletTest"), std::string::npos);  // the listing is still there
}

TEST_F(AnalysisTest, AnotherRunHoldingTheWorkingCopyLeavesThisOneWithoutAnalysis)
{
    ASSERT_EQ(Run({"/x", "/a", "/r=9", "log.evt"}).err, "");  // makes the working directory
    const int fd = open((Working() + "/marlet.lck").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so it blocks the program's own open of
    // the same file. It has to be held until the run has ended; closing the descriptor releases
    // it.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    const RunResult run = Run({"/x", "/a", "/r=5", "log.evt"});
    close(fd);
    EXPECT_EQ(run.err,
              "another run holds the analysis working copy in " + Working() + "\nfailed to initialize orvel\n");
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Heading(1, 5) + AnalysisBox + "\n");
}

TEST_F(AnalysisTest, WorkingDirectoryOthersCanEnterIsRefused)
{
    ASSERT_EQ(mkdir(Path("state").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("state/sorvik").c_str(), 0755), 0);
    const RunResult run = Run({"/x", "/a", "/r=5", "log.evt"});
    EXPECT_EQ(run.err,
              "the analysis working directory " + Working() + " is not a directory of this user's own (mode 0700)\n");
    EXPECT_EQ(run.out.find("Callout"), std::string::npos);
}

TEST_F(AnalysisTest, WorkingCopyReplacesALinkInsteadOfFollowingIt)
{
    ASSERT_EQ(Run({"/x", "/a", "/r=9", "log.evt"}).err, "");
    WriteText("victim.txt", "keep me\n");
    // The first run left a regular local.ins. It is swapped for a link to a file outside the
    // working directory, so writing through the link would overwrite victim.txt.
    ASSERT_EQ(unlink((Working() + "/local.ins").c_str()), 0);
    ASSERT_EQ(symlink(Path("victim.txt").c_str(), (Working() + "/local.ins").c_str()), 0);
    const RunResult run = Run({"/x", "/a", "/r=5", "log.evt"});
    EXPECT_NE(run.out.find(Finding), std::string::npos);
    std::ifstream victim(Path("victim.txt"));
    std::stringstream kept;
    kept << victim.rdbuf();
    EXPECT_EQ(kept.str(), "keep me\n");
    struct stat st {};
    // lstat looks at the entry itself. stat would follow a link that was still there and report
    // the regular file behind it, so the check would pass wrongly.
    ASSERT_EQ(lstat((Working() + "/local.ins").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

}  // namespace
}  // namespace clitest
