// Change notification and appends by other processes.
#include "EventLogReading.h"
#include "EventLogTestRoot.h"

#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <numeric>

// Handed to posix_spawn, so the tool runs with this process's environment as it stands at that
// moment.
extern char** environ;

using namespace evtfixture;

namespace {

// Sequential reading goes on from where the handle's last read stopped, so repeated reads through
// one handle return only records not yet read.
constexpr DWORD forwards = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ;

// Starts the tool without waiting and returns its pid, or -1 when it cannot be started. The
// arguments are taken by value because argv needs writable strings.
pid_t SpawnTool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), EVTLOG_TOOL);
    // The pointers refer into the strings of arguments, so the program's name has to be inserted
    // before they are gathered: an insertion afterwards would move the strings.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, EVTLOG_TOOL, nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal gives -1, so a crash is not mistaken for exit status 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using EventLogNotifyTest = EventLogTestRoot;

}  // namespace

TEST_F(EventLogNotifyTest, AnotherProcessAppendingIsSeenByNotification)
{
    HANDLE log = OpenEventLogA(nullptr, "Application");
    ASSERT_NE(log, nullptr);
    // Reading to the end first leaves the handle's position there, so the read after the
    // notification returns just what the tool appended.
    EXPECT_EQ(ReadUntilFailure(log, forwards).error, ERROR_HANDLE_EOF);
    // An auto-reset event that starts unsignalled: a wait that succeeds also clears it.
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    ASSERT_TRUE(NotifyChangeEventLog(log, event));
    // A zero timeout only polls; asking for notification must not itself signal the event.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);

    const pid_t writer = SpawnTool({"append",
                                    "--source",
                                    "Tool",
                                    "--id",
                                    "0xC0000077",
                                    "--type",
                                    "error",
                                    "--category",
                                    "2",
                                    "--string",
                                    "hello",
                                    "--string",
                                    "world",
                                    "--data",
                                    "0a0b0c"});
    ASSERT_GT(writer, 0);
    // The 20 seconds are only an upper limit, since the wait ends as soon as the signal comes.
    EXPECT_EQ(WaitForSingleObject(event, 20000), WAIT_OBJECT_0);
    EXPECT_EQ(WaitFor(writer), 0);

    const ReadOutcome outcome = ReadUntilFailure(log, forwards, true);
    ASSERT_EQ(outcome.records.size(), 1u);
    const BYTE* record = outcome.records[0].data();
    EXPECT_EQ(RecordSource(record), "Tool");
    EXPECT_EQ(RecordEventId(record), 0xC0000077u);
    EXPECT_EQ(RecordStrings(record), (std::vector<std::string>{"hello", "world"}));
    EXPECT_EQ(RecordData(record), (Bytes{0x0a, 0x0b, 0x0c}));

    // Closing the log ends the notification (what the first append signalled late is cleared first).
    EXPECT_TRUE(CloseEventLog(log));
    ResetEvent(event);
    // The append has finished before the wait below begins, so a timeout there means that no
    // signal came although the log did change.
    ASSERT_EQ(WaitFor(SpawnTool({"append", "--source", "Tool", "--id", "1"})), 0);
    EXPECT_EQ(WaitForSingleObject(event, 300), WAIT_TIMEOUT);
    CloseHandle(event);
}

// Four processes append 25 records each to one log. The numbers must then be exactly 1 to 100 in
// order, so a lost record shows as a gap or a short list and a clash as a repeated number.
TEST_F(EventLogNotifyTest, ConcurrentWritersLoseNoRecord)
{
    constexpr int writers = 4;
    constexpr int each = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            HANDLE source = RegisterEventSourceA(nullptr, ("Writer" + std::to_string(w)).c_str());
            bool ok = source != nullptr;
            // Stops at the first failed report, which the parent sees as exit status 1.
            for (int i = 0; ok && i < each; ++i) {
                const std::string text = std::to_string(i);
                LPCSTR strings[] = {text.c_str()};
                ok = ReportEventA(
                    source, EVENTLOG_INFORMATION_TYPE, 0, static_cast<DWORD>(i), nullptr, 1, 0, strings, nullptr);
            }
            // The child must leave through _exit: returning would let it carry on with the test
            // run as a second copy of the parent and write out buffered output twice.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t child : children)
        EXPECT_EQ(WaitFor(child), 0);
    HANDLE log = OpenEventLogA(nullptr, "Application");
    const ReadOutcome outcome = ReadUntilFailure(log, forwards);
    EXPECT_EQ(outcome.error, ERROR_HANDLE_EOF);
    std::vector<DWORD> expected(writers * each);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(NumbersOf(outcome), expected);
    CloseEventLog(log);
}

TEST_F(EventLogNotifyTest, AReaderNeverSeesAHalfWrittenRecord)
{
    constexpr int total = 400;
    // Opened before the fork, so the reader starts ahead of the first record.
    HANDLE log = OpenEventLogA(nullptr, "Application");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        HANDLE source = RegisterEventSourceA(nullptr, "Busy");
        // The 3000 bytes make an append long enough for a reader to arrive in the middle of it.
        const std::vector<BYTE> data(3000, 0xEE);
        bool ok = source != nullptr;
        for (int i = 0; ok && i < total; ++i)
            ok = ReportEventA(source,
                              EVENTLOG_INFORMATION_TYPE,
                              0,
                              1,
                              nullptr,
                              0,
                              static_cast<DWORD>(data.size()),
                              nullptr,
                              const_cast<BYTE*>(data.data()));
        _exit(ok ? 0 : 1);
    }
    std::size_t seen = 0;
    // The limit on rounds turns a writer that stops early into a failed count instead of an
    // endless loop.
    for (int rounds = 0; seen < total && rounds < 200000; ++rounds) {
        const ReadOutcome outcome = ReadUntilFailure(log, forwards, rounds % 2 == 0, 8192);
        // Each pass must stop at a proper end of the log; a record only partly there would show up
        // as another error.
        ASSERT_EQ(outcome.error, ERROR_HANDLE_EOF);
        seen += outcome.records.size();
    }
    EXPECT_EQ(WaitFor(writer), 0);
    EXPECT_EQ(seen, std::size_t{total});
    CloseEventLog(log);
}

// Copying to the backup and emptying the log must act as one step towards the writer, or a record
// appended in between would be in neither. The five backups and the remaining log must therefore
// hold 300 records together.
TEST_F(EventLogNotifyTest, ClearingWithABackupWhileAnotherProcessWritesLosesNothing)
{
    constexpr int total = 300;
    HANDLE log = OpenEventLogA(nullptr, "Application");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        HANDLE source = RegisterEventSourceA(nullptr, "Busy");
        bool ok = source != nullptr;
        for (int i = 0; ok && i < total; ++i)
            ok = ReportEventA(source, 4, 0, 1, nullptr, 0, 0, nullptr, nullptr);
        _exit(ok ? 0 : 1);
    }
    std::vector<std::string> backups;
    for (int i = 0; i < 5; ++i) {
        // The short pause lets the writer append between clearings. A part may still be empty, and
        // then the expected list below is empty too.
        usleep(1000);
        backups.push_back(root + "/part" + std::to_string(i) + ".evt");
        ASSERT_TRUE(ClearEventLogA(log, backups.back().c_str())) << GetLastError();
    }
    EXPECT_EQ(WaitFor(writer), 0);
    CloseEventLog(log);
    // What was written after the last clearing is still in the live log, so it counts as the last
    // part. The writer has ended by now, so the log no longer grows.
    backups.push_back(LogPath("Application"));
    std::size_t found = 0;
    for (const auto& path : backups) {
        HANDLE part = OpenBackupEventLogA(nullptr, path.c_str());
        ASSERT_NE(part, nullptr);
        const ReadOutcome outcome = ReadUntilFailure(part, forwards);
        EXPECT_EQ(outcome.error, ERROR_HANDLE_EOF);
        // Every part numbers its records from 1 on, since the log before it was cleared.
        std::vector<DWORD> expected(outcome.records.size());
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(NumbersOf(outcome), expected) << path;
        found += outcome.records.size();
        CloseEventLog(part);
    }
    EXPECT_EQ(found, std::size_t{total});
}

TEST_F(EventLogNotifyTest, ToolListsTheLogsWithTheirCounts)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(WaitFor(SpawnTool({"append", "--source", "A", "--id", "5"})), 0);
    // "zz" is not hexadecimal, so the tool ends with 2 and must write nothing; the count of 1 for
    // System in the listing confirms it.
    ASSERT_EQ(WaitFor(SpawnTool({"append", "--log", "System", "--source", "B", "--id", "6", "--data", "zz"})), 2);
    ASSERT_EQ(WaitFor(SpawnTool({"append", "--log", "System", "--source", "B", "--id", "6"})), 0);
    // The quotes keep the shell from splitting the tool's path at a blank.
    FILE* list = popen((std::string("'") + EVTLOG_TOOL + "' list").c_str(), "r");
    ASSERT_NE(list, nullptr);
    std::string output;
    char chunk[256];
    while (const std::size_t got = fread(chunk, 1, sizeof chunk, list))
        output.append(chunk, got);
    EXPECT_EQ(pclose(list), 0);
    EXPECT_EQ(output, "Application\t3\nSystem\t1\n");
}
