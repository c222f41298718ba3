// Prompt and batch modes: lines split into words, CR line ends, empty lines, /k, the end of input and
// of the batch file, lines too long or with too many words, and the mode settings of the first line.
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"

namespace clitest {
namespace {

class ModesTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        WriteLog("log.evt", PlainRecords(3));
    }
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "")
    {
        RunOptions options = Options();
        options.input = input;
        return RunMarlet(args, options);
    }
};

std::string Counted(const std::string& name, int matched, int total)
{
    return "Marlet NT v4.1\n" + std::string(80, '-') + "\n\nProcessing     : \"" + name +
           "\"\nCriteria Match : " + std::to_string(matched) + " of " + std::to_string(total) + " events\n\n";
}

std::string Usage()
{
    RunResult run = RunMarlet({});
    return run.out.substr(std::string("Marlet NT v4.1\n").size());
}

TEST_F(ModesTest, PromptReadsLinesUntilKill)
{
    const RunResult run = Run({"/m", "/x"}, "/x /r=9 log.evt\r\n\n/x /r=7 log.evt /k\n/x log.evt\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Marlet NT v4.1\nSorvik>" + Counted("log.evt", 0, 3) + "Sorvik>" + Usage() + "Sorvik>");
}

TEST_F(ModesTest, EndOfInputAtThePromptEndsTheProgram)
{
    const RunResult run = Run({"/m", "/x", "/r=9", "log.evt"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Counted("log.evt", 0, 3) + "Sorvik>");
}

TEST_F(ModesTest, HelpWithAFileInInteractiveModeStillProcessesIt)
{
    const RunResult run = Run({"/m", "/h", "/x", "/r=9", "log.evt"}, "/k\n");
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Usage() + Counted("log.evt", 0, 3) + "Sorvik>");
}

TEST_F(ModesTest, OnlyInteractiveShowsTheRunTimeAndThePrompt)
{
    const RunResult run = Run({"/m"}, "/k\n");
    EXPECT_EQ(run.out.size(), std::string("Marlet NT v4.1\n").size() + 25 + std::string("Sorvik>").size());
    EXPECT_EQ(run.out.substr(run.out.size() - 7), "Sorvik>");
}

TEST_F(ModesTest, OverlongLinesAreRefusedWithTheUsage)
{
    std::string words;
    for (int i = 0; i < 31; ++i)
        words += "w ";
    const std::string tooLong = "/x " + std::string(1100, 'a') + "\n";
    const RunResult run = Run({"/m", "/x"}, words + "\n" + tooLong + "/x /r=9 log.evt\n");
    EXPECT_EQ(
        run.out,
        "Marlet NT v4.1\nSorvik>" + Usage() + "Sorvik>" + Usage() + "Sorvik>" + Counted("log.evt", 0, 3) + "Sorvik>");
    EXPECT_EQ(run.err, "line refused: it holds more than 30 words\nline refused: it is longer than 1022 characters\n");
    // Thirty words fit.
    std::string thirty = "/x /r=9";
    for (int i = 0; i < 27; ++i)
        thirty += " /x";
    EXPECT_EQ(Run({"/m", "/x"}, thirty + " log.evt\n/k\n").out,
              "Marlet NT v4.1\nSorvik>" + Counted("log.evt", 0, 3) + "Sorvik>");
}

TEST_F(ModesTest, BatchFileLinesThenItsEnd)
{
    WriteText("batch.txt", "\r\n/x /r=9 log.evt\r\n\n   \n/x /r=2 log.evt\n/h /x\n");
    const RunResult run = Run({"/x", "/b=batch.txt"});
    EXPECT_EQ(run.status, 0);
    // A line of blanks has no words: its usage is not written in batch mode, nor is /h's.
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Counted("log.evt", 0, 3) + Counted("log.evt", 1, 3));
    EXPECT_EQ(run.err, "failed to read from batch file\n");
}

TEST_F(ModesTest, BatchLinesAtTheLengthLimitAndFarBeyondIt)
{
    const std::string command = "/x /r=9 log.evt";
    const std::string longest = command + std::string(1022 - command.size(), ' ');
    // The longest line with its CR, one character more, a line of megabytes, and a last line without
    // an end.
    WriteText("batch.txt",
              longest + "\r\n" + longest + " \r\n" + std::string(8u << 20, 'a') + "\n/x /r=2 log.evt\n/x /r=3 log.evt");
    const RunResult run = Run({"/x", "/b=batch.txt"});
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Counted("log.evt", 0, 3) + Usage() + Usage() + Counted("log.evt", 1, 3) +
                  Counted("log.evt", 1, 3));
    EXPECT_EQ(run.err,
              "line refused: it is longer than 1022 characters\n"
              "line refused: it is longer than 1022 characters\n"
              "failed to read from batch file\n");
}

TEST_F(ModesTest, BatchKillAndBatchSwitchingFiles)
{
    WriteText("second.txt", "/x /r=9 log.evt\n/k\n/x log.evt\n");
    WriteText("first.txt", "/x /r=1 log.evt /b=second.txt\n/x /r=2 log.evt\n");
    const RunResult run = Run({"/x", "/b", "=", "first.txt"});
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Counted("log.evt", 1, 3) + Counted("log.evt", 0, 3));
    EXPECT_EQ(run.err, "");
}

TEST_F(ModesTest, MissingBatchFileEndsTheProgram)
{
    const RunResult run = Run({"/x", "/b=none.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Marlet NT v4.1\n");
    EXPECT_EQ(run.err,
              " failed to open batch input file \n file error : No such file or directory\n"
              "failed to read from batch file\n");
}

}  // namespace
}  // namespace clitest
