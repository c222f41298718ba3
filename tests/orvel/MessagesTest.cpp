// Message lines, the output routers, watch settings and the console.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineConsole.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineRouters.h"
#include "orvel/engine/UserFunctions.h"
#include "orvel/engine/WatchSettings.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using namespace engine;

TEST(MessageLine, PrefixOperationTextAndDetail)
{
    EXPECT_EQ(FormatMessageLine("Enroll", "Failed to Open rule set", "a.krs"),
              "[Orvek V105] Enroll, Failed to Open rule set a.krs\n");
    // A detail of 400 characters overruns the line, which is cut to 255 characters in all: 254 of
    // text and the newline, which must survive the cut.
    std::string line = FormatMessageLine("Op", "text", std::string(400, 'd'));
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.back(), '\n');
}

class Routers : public orveltest::EngineTest {
protected:
    // Runs body in a child with the routers installed afresh under the given environment;
    // returns what the child left in path.
    std::string InChild(const char* variable, const std::string& path, bool stderrToPath, void (*body)())
    {
        // The work is done in a child so that changes to the environment, the routers and
        // descriptor 2 vanish with it and do not reach later tests.
        pid_t pid = fork();
        if (pid == 0) {
            // The inherited routers and the fixture's capture go first, otherwise they could take
            // the output meant for the fresh ones.
            RemoveOutputRouters();
            DeleteRouter("testCapture");
            // All three variables are cleared, so that settings inherited from the shell cannot
            // redirect output; only the one under test is set again.
            unsetenv("ANALYSIS_WARNING_FN");
            unsetenv("ANALYSIS_ERROR_FN");
            unsetenv("ANALYSIS_TRACE_FN");
            if (variable)
                setenv(variable, path.c_str(), 1);
            if (stderrToPath) {
                int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                // Descriptor 2 is replaced before the routers are installed, so everything the
                // body writes to standard error lands in the file.
                dup2(fd, 2);
            }
            InstallOutputRouters();
            body();
            // Removal and the flush come before _exit, which does not write out stdio buffers.
            RemoveOutputRouters();
            std::fflush(stderr);
            // _exit also keeps the child from running the exit handlers and the rest of the tests
            // copied from the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The file is read only after the child has ended; a child killed by a signal fails here.
        EXPECT_TRUE(WIFEXITED(status));
        return orveltest::ReadFile(path);
    }
};

// Raises one error through Report and one inside the engine, whose parser meets a rule that is
// never closed.
void reportAndFail()
{
    Report("Test", "Something failed", "detail");
    Build("(defrule broken");
}

TEST_F(Routers, ErrorsGoToTheNamedFileElseToStandardError)
{
    // The message must open the file, hence rfind at position 0; in the standard error case below
    // it may stand anywhere.
    std::string file = InChild("ANALYSIS_ERROR_FN", m_dir + "/errors.txt", false, reportAndFail);
    EXPECT_EQ(file.rfind("[Orvek V105] Test, Something failed detail\n", 0), 0u) << file;
    EXPECT_NE(file.find("defrule"), std::string::npos);  // the engine's own errors too

    std::string err = InChild(nullptr, m_dir + "/stderr.txt", true, reportAndFail);
    EXPECT_NE(err.find("[Orvek V105] Test, Something failed detail\n"), std::string::npos) << err;
}

void traceSomething()
{
    PrintRouter("wtrace", "traced\n");
}

TEST_F(Routers, TraceGoesToItsFile)
{
    // The whole file is compared, so trace text must arrive without any prefix.
    std::string file = InChild("ANALYSIS_TRACE_FN", m_dir + "/trace.txt", false, traceSomething);
    EXPECT_EQ(file, "traced\n");
}

class Watches : public orveltest::EngineTest {
protected:
    void TearDown() override
    {
        // Watch settings are switched off while the engine is still up, so they do not carry over
        // into the next test.
        SetWatches(0);
        SetWatches(0x0);
        orveltest::EngineTest::TearDown();
    }
};

TEST_F(Watches, FlagsChooseWatchItemsDribbleAndDebugFact)
{
    // These three bits turn on facts, message-handlers and the krs debug entry, while activations
    // stays off.
    SetWatches(0x1 | 0x1000 | 0x10000);
    std::string listing = WatchStatusListing();
    EXPECT_EQ(listing.rfind("----- Watch Status -----\n facts . . . . . . . ON\n activations . . . . off\n", 0), 0u)
        << listing;
    EXPECT_NE(listing.find(" message-handlers  . ON\n"), std::string::npos);
    EXPECT_NE(listing.find(" krs debug . . . . . ON\n------------------------\n"), std::string::npos);

    // Bit 0x10 turns on the watch items, but krs debug is not one of them and goes off because
    // 0x10000 is absent.
    SetWatches(0x10 | 0x2);  // all, whatever the other bits say
    for (const char* item : {"facts", "rules", "methods", "slots"})
        EXPECT_EQ(GetWatchItem(item), 1) << item;
    EXPECT_NE(WatchStatusListing().find(" krs debug . . . . . off\n"), std::string::npos);

    auto cwd = std::filesystem::current_path();
    // The dribble file has a fixed name and is made in the current directory, so the test moves
    // into its temporary one and back again afterwards.
    std::filesystem::current_path(m_dir);
    // Each call replaces the earlier settings: facts, on a moment ago, is off once only the
    // dribble bit is given.
    SetWatches(0x8000);
    EXPECT_TRUE(DribbleActive());
    EXPECT_EQ(GetWatchItem("facts"), 0);
    SetWatches(0);
    EXPECT_FALSE(DribbleActive());
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/dribble.out"));
}

// A console fed from a text, as the front ends' routers feed it.
std::string g_input;
// Index of the next unread character in g_input; consoleGetc moves it forward and consoleUngetc
// back.
std::size_t g_at = 0;
std::string g_output;
int consoleQuery(void*, const char* name)
{
    // Besides the standard streams the router claims wclips, the name CLIPS prints its prompt to,
    // so the prompt ends up in g_output.
    return !std::strcmp(name, "stdin") || !std::strcmp(name, "stdout") || !std::strcmp(name, "wclips");
}
int consolePrint(void*, const char*, const char* text)
{
    g_output += text;
    return 1;
}
int consoleGetc(void*, const char*)
{
    // The cast keeps a byte above 127 from turning negative and being taken for EOF.
    return g_at < g_input.size() ? static_cast<unsigned char>(g_input[g_at++]) : EOF;
}
int consoleUngetc(void*, int ch, const char*)
{
    // Reading EOF did not advance the index, so giving EOF back must not move it.
    if (ch != EOF && g_at > 0)
        --g_at;
    return ch;
}

class Console : public orveltest::EngineTest {};

TEST_F(Console, CommandsRunUntilExit)
{
    // The third line must stay unread: a final value of 7 instead of 42 would mean the loop ran on
    // past (exit).
    g_input = "(bind ?*NewRpt* 42)\n(exit)\n(bind ?*NewRpt* 7)\n";
    g_at = 0;
    ASSERT_TRUE(AddRouter("testConsole", 40, consoleQuery, consolePrint, consoleGetc, consoleUngetc, nullptr));
    // With this hook (exit) ends RunConsole and the test process lives on; it is taken out again
    // straight after the run.
    SetConsoleExitHook(RequestConsoleExit);
    RunConsole();
    SetConsoleExitHook(nullptr);
    DeleteRouter("testConsole");
    // NewRpt is looked up without a module name, so its module is made current first.
    SetCurrentModule("mdOrVEL");
    Value v;
    ASSERT_TRUE(GetGlobal("NewRpt", &v));
    EXPECT_EQ(v.integer, 42);
    EXPECT_FALSE(ConsoleRunning());
    EXPECT_NE(g_output.find("CLIPS> "), std::string::npos);
}

}  // namespace
