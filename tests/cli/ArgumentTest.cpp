// The argument vectors of a command: switches and their values, file arguments, selection, times and
// the path rule of this platform (a '/' argument with a further '/' before any '=' is a path).
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"

#include <fstream>
#include <sstream>

namespace clitest {
namespace {

// The lines that show what a command did: the sources processed, their counts, and its messages.
std::string Summary(const RunResult& run)
{
    std::istringstream in(run.out);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("Processing", 0) == 0 || line.rfind("Criteria", 0) == 0 || line.rfind("Syntax", 0) == 0 ||
            line.rfind("Invalid Date", 0) == 0 || line == "Usage:" || line.find("Event Listing") != std::string::npos)
            out += line + "\n";
    return out;
}

std::string Processed(const std::string& name, int matched, int total)
{
    return "Processing     : \"" + name + "\"\nCriteria Match : " + std::to_string(matched) + " of " +
           std::to_string(total) + " events\n";
}

class ArgumentTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        WriteLog("log.evt", PlainRecords(9));
    }
    RunResult Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {})
    {
        RunOptions options = Options();
        options.env.insert(env.begin(), env.end());
        return RunMarlet(args, options);
    }
};

TEST_F(ArgumentTest, SwitchValuesAndFileArguments)
{
    const std::string logOnly9 = Processed("log.evt", 9, 9);
    struct Case {
        std::vector<std::string> args;
        std::string summary;
    } cases[] = {
        // /r, = and 5: the range 5, all three skipped as file arguments.
        {{"/x", "/r", "=", "5", "log.evt"}, Processed("log.evt", 1, 9)},
        // /r and =5: the range 5, and =5 is a file argument too.
        {{"/x", "/r", "=5", "log.evt"}, Processed("=5", 0, 0) + Processed("log.evt", 1, 9)},
        // /p takes the value of the next '=': the producer 5; /r has none, x.evt stays a file.
        {{"/x", "/p", "log.evt", "/r=5"}, Processed("log.evt", 0, 9)},
        {{"/x", "/r=5-3", "log.evt"}, Processed("log.evt", 3, 9)},
        {{"/x", "/r=7", "log.evt"}, Processed("log.evt", 1, 9)},
        {{"/x", "/r=7-", "log.evt"}, Processed("log.evt", 3, 9)},
        {{"/x", "/r=2,5,9,11-21,107-", "log.evt"}, Processed("log.evt", 3, 9)},
        {{"/x", "log.evt", "/r="}, logOnly9},
        {{"/x", "/r=", "2", "log.evt"}, Processed("log.evt", 1, 9)},
        {{"/x", "/p=Alpha,Beta", "log.evt"}, Processed("log.evt", 6, 9)},
        {{"/x", "/p=Alpha", "/p=Gamma", "log.evt"}, Processed("log.evt", 6, 9)},
        {{"/x", "/p= Beta", "log.evt"}, Processed("log.evt", 3, 9)},
        {{"/x", "/p=alpha", "log.evt"}, Processed("log.evt", 0, 9)},
        {{"/x", "/o=Alpha", "log.evt"}, Processed("log.evt", 6, 9)},
        {{"/x", "log.evt", "/o="}, logOnly9},
        {{"/x", "/r", "log.evt"}, "Syntax error with /r switch \n" + logOnly9},
        {{"/x", "/r=1-4", "/p=Beta,Gamma", "/o=Gamma", "log.evt"}, Processed("log.evt", 1, 9)},
        // The same file twice: processed twice.
        {{"/x", "log.evt", "/r=1", "log.evt"}, Processed("log.evt", 1, 9) + Processed("log.evt", 1, 9)},
        // '-' is this platform's switch character.
        {{"-x", "-r=5-3", "log.evt"}, Processed("log.evt", 3, 9)},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(Summary(run), c.summary) << ::testing::PrintToString(c.args);
    }
}

TEST_F(ArgumentTest, PathRuleTellsPathsFromSwitches)
{
    // A '/' argument with a further '/' before its first '=' is a file; a switch keeps its '/' values.
    const std::string absolute = Path("log.evt");
    const std::string results = Path("out.txt");
    RunResult run = Run({"/x", absolute, "/s=04/Jul/1999", "/f=" + results});
    EXPECT_EQ(run.status, 0);
    std::ifstream file(results);
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_EQ(Summary({written.str(), "", 0}), Processed(absolute, 9, 9));
    EXPECT_EQ(run.out, "Marlet NT v4.1\n");

    run = Run({"/x", absolute, "/s=05/Jul/1999"});
    EXPECT_EQ(Summary(run), Processed(absolute, 0, 9));
    run = Run({"/x", "/r", "=", absolute});
    EXPECT_EQ(Summary(run), "");  // the path is the value of /r
}

TEST_F(ArgumentTest, TimesSelectByGenerationTime)
{
    std::vector<Bytes> march;
    for (DWORD t : {920419199u, 920419200u, 920419201u}) {  // 02-Mar-1999 23:59:59 to 03-Mar 00:00:01
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = t - 920419198;
        blueprint.timeGenerated = t;
        march.push_back(evtfixture::BuildRecord(blueprint));
    }
    WriteLog("march.evt", march);
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string summary;
    } cases[] = {
        {{"/x", "/s=04-Jul-1999,09:15:30", "log.evt"}, {}, Processed("log.evt", 5, 9)},
        {{"/x", "/s=04-jul-1999,09:15:30", "/e=04-JUL-1999,09:16:30", "log.evt"}, {}, Processed("log.evt", 2, 9)},
        // A time of day is local time; a date alone is not corrected for the zone.
        {{"/x", "/s=04-Jul-1999,04:15:30", "log.evt"}, {{"TZ", "EST5"}}, Processed("log.evt", 5, 9)},
        {{"/x", "/e=04-Jul-1999,04:11:29", "log.evt"}, {{"TZ", "EST5"}}, Processed("log.evt", 0, 9)},
        {{"/x", "/e=04-Jul-1999,04:11:30", "log.evt"}, {{"TZ", "EST5"}}, Processed("log.evt", 1, 9)},
        // A malformed time of day leaves the date alone.
        {{"/x", "/e=04-Jul-1999,09:1x:30", "log.evt"}, {}, Processed("log.evt", 0, 9)},
        {{"/x", "/s=1x-Jan-2000", "log.evt"},
         {},
         "Invalid Date Format: \"1x-Jan-2000\"\n" + Processed("log.evt", 9, 9)},
        {{"/x", "/e=04-Jly-1999", "log.evt"},
         {},
         "Invalid Date Format: \"04-Jly-1999\"\n" + Processed("log.evt", 0, 9)},
        {{"/x", "/e=04-Jul-99", "log.evt"}, {}, "Invalid Date Format: \"04-Jul-99\"\n" + Processed("log.evt", 0, 9)},
        {{"/x", "/s=04-Jul-1969", "log.evt"}, {}, Processed("log.evt", 9, 9)},
        {{"/x", "/e=31-Feb-1999", "march.evt"}, {}, Processed("march.evt", 2, 3)},
        {{"/x", "/s=29-Feb-1999", "/e=01-Mar-1999", "march.evt"}, {}, Processed("march.evt", 0, 3)},
        {{"/x", "/s=today", "log.evt"}, {}, Processed("log.evt", 0, 9)},
        {{"/x", "/s=yesterday", "log.evt"}, {}, Processed("log.evt", 0, 9)},
        {{"/x", "/e=now", "log.evt"}, {}, Processed("log.evt", 9, 9)},
        {{"/x", "/e=NOW", "/s=04-Jul-1999,09:19:30", "log.evt"}, {}, Processed("log.evt", 1, 9)},
        // A time beyond 32-bit seconds stays the latest time rather than wrapping round to 1971.
        {{"/x", "/e=01-Jan-2107", "log.evt"}, {}, Processed("log.evt", 9, 9)},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args, c.env);
        EXPECT_EQ(Summary(run), c.summary) << ::testing::PrintToString(c.args);
    }
}

TEST_F(ArgumentTest, ListingSwitchForms)
{
    const std::string listing = Processed("log.evt", 9, 9) + "*  Event Listing  *\n";
    for (const char* form : {"/l", "/LIST", "/Lx", "-l"})
        EXPECT_EQ(Summary(Run({"/x", form, "log.evt"})), listing) << form;
    // /s, /e and /f set no bit: alone they still list.
    EXPECT_EQ(Summary(Run({"/s=01-Jan-1999", "log.evt"})), listing);
    // /i alone sets its bit and lists nothing.
    EXPECT_EQ(Summary(Run({"/i", "log.evt"})), Processed("log.evt", 9, 9));
}

TEST_F(ArgumentTest, HelpAndUsageEndWithStatusTwo)
{
    std::ifstream golden(GOLDEN_DIR "/usage.txt");
    std::stringstream usage;
    usage << golden.rdbuf();
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {}, {"/h"}, {"/?"}, {"/y"}, {"--help"}, {"-h"}, {"/"}, {"/h", "log.evt"}}) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "Marlet NT v4.1\n" + usage.str()) << ::testing::PrintToString(args);
        EXPECT_EQ(run.err, "");
    }
    // Switches only: the run-time line and a normal end.
    const RunResult run = Run({"/l"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out, 0, 1), "Marlet NT v4.1\n");
    EXPECT_EQ(run.out.size(), std::string("Marlet NT v4.1\n").size() + 25);  // the asctime line
}

}  // namespace
}  // namespace clitest
