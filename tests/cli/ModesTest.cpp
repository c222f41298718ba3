// Prompt and batch modes: lines split into words, CR line ends, empty lines, /k, the end of input and
// of the batch file, lines too long, with a NUL byte or with too many words, and the mode settings of
// the first line.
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
    const std::string withNul = std::string("/x\0 log.evt\n", 12);
    const RunResult run = Run({"/m", "/x"}, words + "\n" + tooLong + withNul + "/x /r=9 log.evt\n");
    const std::string refused = "Sorvik>" + Usage();
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + refused + refused + refused + "Sorvik>" + Counted("log.evt", 0, 3) + "Sorvik>");
    EXPECT_EQ(run.err,
              "line refused: it holds more than 30 words\nline refused: it is longer than 1022 characters\n"
              "line refused: it holds a NUL byte\n");
    // Thirty words fit.
    std::string thirty = "/x /r=9";
    for (int i = 0; i < 27; ++i)
        thirty += " /x";
    EXPECT_EQ(Run({"/m", "/x"}, thirty + " log.evt\n/k\n").out,
              "Marlet NT v4.1\nSorvik>" + Counted("log.evt", 0, 3) + "Sorvik>");
}

// Input without line ends (a device of zeros, a binary file) is refused once and not read on: the prompt
// ends as at the end of its input.
TEST_F(ModesTest, InputWithoutLineEndsEndsThePrompt)
{
    for (const std::string& input : {std::string(200 * 1024, '\0'), std::string(200 * 1024, 'a')}) {
        const RunResult run = Run({"/m", "/x"}, input + "\n/x /r=9 log.evt\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "Marlet NT v4.1\nSorvik>" + Usage());
        EXPECT_NE(run.err.find("no line end within 64 KiB of input; the rest of the input is not read\n"),
                  std::string::npos);
    }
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

TEST_F(ModesTest, BatchLinesAtTheLengthLimit)
{
    const std::string command = "/x /r=9 log.evt";
    const std::string longest = command + std::string(1022 - command.size(), ' ');
    // The longest line with its CR and without, and a last line without an end.
    WriteText("batch.txt", longest + "\r\n" + longest + "\n/x /r=2 log.evt");
    const RunResult run = Run({"/x", "/b=batch.txt"});
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Counted("log.evt", 0, 3) + Counted("log.evt", 0, 3) + Counted("log.evt", 1, 3));
    EXPECT_EQ(run.err, "failed to read from batch file\n");
}

// A batch line that cannot be a command ends the batch file at once, however much of it follows, and
// the lines before it keep their output.
TEST_F(ModesTest, BatchLineThatIsNoTextEndsTheBatchFile)
{
    const std::string longest = "/x /r=9 log.evt" + std::string(1022 - 15, ' ');
    const std::string withNul = std::string("/x /r=3\0 log.evt\n", 17);
    struct Case {
        const char* file;
        std::string text;  // written to the file unless it is a device
        std::string out;
        int line;
        const char* fault;
    } cases[] = {
        {"/dev/zero", "", "", 1, "it holds a NUL byte"},
        {"endless.txt", std::string(2u << 20, 'a'), "", 1, "it is longer than 1022 characters"},
        {"third.txt",
         "/x /r=1 log.evt\r\n/x /r=2 log.evt\n" + longest + " \r\n/x /r=3 log.evt\n",
         Counted("log.evt", 1, 3) + Counted("log.evt", 1, 3),
         3,
         "it is longer than 1022 characters"},
        {"nul.txt",
         "\n/x /r=1 log.evt\n" + withNul + "/x /r=2 log.evt\n",
         Counted("log.evt", 1, 3),
         3,
         "it holds a NUL byte"},
    };
    for (const Case& c : cases) {
        std::string path = c.file;
        if (path[0] != '/')
            path = WriteText(c.file, c.text);
        RunOptions options = Options();
        options.timeoutSeconds = 5;
        const RunResult run = RunMarlet({"/x", "/b=" + path}, options);
        EXPECT_FALSE(run.hung) << c.file;
        EXPECT_EQ(run.status, 0) << c.file;
        EXPECT_EQ(run.out, "Marlet NT v4.1\n" + c.out) << c.file;
        EXPECT_EQ(run.err,
                  "batch file \"" + path + "\", line " + std::to_string(c.line) + ": " + c.fault +
                      "; the rest of the file is not read\n")
            << c.file;
    }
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
