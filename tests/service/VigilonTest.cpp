// Vigilon as administrators run it: in the foreground and through the service manager, over a machine
// of the test's own, with records appended to its logs by another process.
#include "common/PipeChannel.h"
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "pel/PortableEventLog.h"
#include "port/eventlog/EventLogStore.h"
#include "port/eventlog/EvtFileWriter.h"
#include "port/eventlog/EvtRecord.h"
#include "port/win32/ServiceRunState.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"
#include "tests/parameters/OpenCommand.h"
#include "tests/port/EventLogReading.h"
#include "tests/port/Win32TestRoot.h"
#include "tests/support/smtp/SmtpSink.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Names the run directory in which the status file and the lock are found, and the service in the
// sc commands. It holds spaces, so the commands quote it.
constexpr const char* ServiceName = "Sorvik Automatic Analysis";
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Runs the real service program as a child process. The test sets parameters, logs and rules under
// its own root beforehand and then watches from outside: the status file, the command pipe, the
// service log, the mail sink and the exit code.
class Vigilon : public Win32TestRoot {
protected:
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        // The service takes its install directory from this command, here root/install. It has to
        // be set before the parameters are loaded.
        SetOpenCommand((root + "/install/sorvik \"%1\"").c_str());
        fennick::Load();
        ASSERT_TRUE(PMAASetLogsToMonitor(1));
        ASSERT_TRUE(PMAASetScavengeTime(3600));
        // Every test thus starts with one System record waiting. It gives no finding, but it
        // counts as processed and moves the stored time stamp.
        Append("System", 7);
    }
    void TearDown() override
    {
        // A test that ended early may leave the service running. The guard matters: with a child
        // of -1, kill would signal every process the user may signal. Waiting for the end keeps
        // the service from writing under the root while it is taken down.
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        fennick::Unload();
        Win32TestRoot::TearDown();
    }

    // Runs the command through the shell with its error output joined to the standard output. Text
    // is added to the given string, so a caller that uses it twice clears it in between. The
    // result is the exit code, or -1 when the command did not exit normally.
    static int Run(const std::string& command, std::string* output = nullptr)
    {
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        char buffer[512];
        // The pipe is read to its end even when nobody wants the text, or a command with much
        // output would block or fail on writing.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            if (output != nullptr)
                *output += buffer;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Goes through the event log tool, so the record comes from another process, as in real use. A
    // failed assertion here leaves this helper but not the test that called it.
    static void Append(const char* log, int id)
    {
        ASSERT_EQ(Run(std::string(EVTLOG_TOOL) + " append --log " + log + " --source Disk --id " + std::to_string(id)),
                  0);
    }

    // The service's own output goes to the log file when one is given.
    void StartForeground(const std::string& log = {})
    {
        // Replaces the process id in child, so a service started before must have been waited for,
        // or nothing could stop it any more.
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!log.empty()) {
                // Opened for appending, so a second start in the same test adds to the log of the
                // first.
                const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                dup2(fd, 2);
            }
            execl(VIGILON, VIGILON, "--foreground", nullptr);
            // Reached when the program cannot be run. _exit leaves without the exit handlers and
            // buffered output that the copy shares with the test process; 127 is also what a shell
            // returns for a command it cannot find.
            _exit(127);
        }
    }
    // The service log of a start with LogPath().
    std::string LogPath() const { return root + "/service.log"; }
    std::string ServiceLog() const
    {
        // Read from the file at each call, since the service may still be writing to it.
        const evtfixture::Bytes bytes = evtfixture::ReadFile(LogPath());
        return std::string(bytes.begin(), bytes.end());
    }
    // The lines of the service log that hold the part.
    std::vector<std::string> LogLines(const std::string& part) const
    {
        std::vector<std::string> lines;
        std::istringstream log(ServiceLog());
        for (std::string line; std::getline(log, line);)
            if (line.find(part) != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    std::vector<std::string> WaitForLogLines(const std::string& part) const
    {
        // Returns at the first look that finds a line, or with an empty list after 60 seconds,
        // which the caller's check of the count then reports.
        const auto deadline = Clock::now() + 60s;
        std::vector<std::string> lines;
        while ((lines = LogLines(part)).empty() && Clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        return lines;
    }
    int WaitForExit()
    {
        int status = 0;
        // Blocks without a time limit until the service ends.
        if (waitpid(child, &status, 0) != child)
            return -1;
        // A process id that has been waited for can be given to another process, so it is
        // forgotten here and TearDown does not signal it. The result is -1 for a service that a
        // signal ended.
        child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The status the service last reported, polled with a generous limit.
    static std::optional<SERVICE_STATUS> WaitForState(DWORD state)
    {
        // Polls the status file, which outlives the process: a test can wait for SERVICE_STOPPED
        // after the service has exited and read its exit codes there. Returns no value when the
        // state is not seen in time.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            if (const auto record = ReadServiceStatusFile(ServiceRunDirectory(ServiceName));
                record && record->status.dwCurrentState == state)
                return record->status;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    // Mail to the sink (or to a port where nothing listens), and the notification test's rule set in the
    // service directory.
    void SetUpMail(int port)
    {
        // Has to run before the service starts, and once in a test: copy_file throws when the rule
        // set is already in place.
        ASSERT_TRUE(PMSetNotTypes(1));
        WriteFile(PMSMTPGetConfigFileName("Main"),
                  "Server = 127.0.0.1\nPort = " + std::to_string(port) +
                      "\nSecurity = none\nFrom = sorvik@example.org\n"
                      "To = admin@example.org\n");
        std::filesystem::create_directories(State("service"));
        // Gives the service directory to its owner alone.
        std::filesystem::permissions(State("service"), std::filesystem::perms::owner_all);
        std::filesystem::copy_file(std::string(KNOWLEDGE_DIR) + "/QZTTest.krs", State("service/QZTTest.krs"));
    }
    static void AppendTestEvent()
    {
        // The data is "Test!" in hexadecimal, the same bytes that AppendTestBurst gives its
        // records.
        ASSERT_EQ(Run(std::string(EVTLOG_TOOL) + " append --log System --source QZTTest --id 0 --data 5465737421"), 0);
    }
    static std::string StatusText()
    {
        // Makes a new connection for each question. The pipe may not exist yet while the service
        // starts, so connecting is tried again for up to 60 seconds.
        CPipeChannel client(5000);
        const auto deadline = Clock::now() + 60s;
        while (client.Connect("\\\\.\\pipe\\AACmdPipe") != CPipeChannel::Success && Clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        // 8 is what Send returns for a message without payload. Failures come back as a text in
        // brackets, which no caller searches for, so a polling caller simply asks again.
        if (client.Send(PipeStatusRequest, 0, nullptr) != 8 ||
            WaitForSingleObject(client.GetEvent(), 30000) != WAIT_OBJECT_0)
            return "(no answer)";
        CPipeMessage* reply = client.Receive();
        std::string text = "(no reply)";
        // The payload is used as a C string, so it must not be empty and its last byte must be
        // zero, or the copy would run past its end. The text is copied before the message is
        // freed.
        if (reply != nullptr && reply->code == PipeStatusReport && reply->length > 0 &&
            reply->payload[reply->length - 1] == 0)
            text = reinterpret_cast<const char*>(reply->payload.get());
        CPipeChannel::FreeMessage(reply);
        return text;
    }
    // Returns the last text it got even when the part did not turn up in 60 seconds. A caller that
    // ignores the result just waits; one that depends on the part has to look for it again.
    static std::string WaitForStatus(const std::string& part)
    {
        const auto deadline = Clock::now() + 60s;
        std::string text;
        while (Clock::now() < deadline && (text = StatusText()).find(part) == std::string::npos)
            std::this_thread::sleep_for(50ms);
        return text;
    }
    static std::vector<SinkMessage> WithSubject(const std::vector<SinkMessage>& messages, const std::string& subject)
    {
        std::vector<SinkMessage> chosen;
        // Compares the whole subject, so a finding mail and the status mails are kept apart.
        for (const SinkMessage& message : messages)
            if (message.Header("Subject") == subject)
                chosen.push_back(message);
        return chosen;
    }
    static std::vector<SinkMessage> WaitForSubject(const SmtpSink& sink, const std::string& subject, size_t count = 1)
    {
        // Asking the sink for 0 messages in 0 ms gives what it holds now. The loop ends once there
        // are at least count matches, so a test for an exact number compares the size itself.
        const auto deadline = Clock::now() + 60s;
        std::vector<SinkMessage> chosen;
        while ((chosen = WithSubject(sink.WaitFor(0, 0ms), subject)).size() < count && Clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        return chosen;
    }
    // The last record of the System log, as the store holds it.
    static std::string LastSystemRecord()
    {
        HANDLE log = OpenEventLogA(nullptr, "System");
        // Reads the whole log forwards and keeps the last record with all its bytes, for comparing
        // with the event attached to a mail.
        const ReadOutcome outcome = ReadUntilFailure(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ, true);
        CloseEventLog(log);
        return outcome.records.empty() ? std::string()
                                       : std::string(outcome.records.back().begin(), outcome.records.back().end());
    }

    // Notification test records of one second, each with its text as its only string, as a burst that
    // another process writes.
    static void AppendTestBurst(const std::vector<std::string>& texts)
    {
        std::string path;
        ASSERT_EQ(ResolveEventLog(nullptr, "System", path), 0u);
        // Taken once for the whole burst, so all records share one second and a time stamp alone
        // cannot tell which of them have been handled.
        const DWORD now = static_cast<DWORD>(std::time(nullptr));
        for (const std::string& text : texts) {
            EvtRecordFields fields;
            fields.timeGenerated = fields.timeWritten = now;
            fields.eventType = EVENTLOG_INFORMATION_TYPE;
            fields.source = u"QZTTest";
            fields.computer = WidenLatin1(LocalComputerName());
            fields.strings.push_back(WidenLatin1(text));
            fields.data = {'T', 'e', 's', 't', '!'};
            DWORD number = 0;
            ASSERT_EQ(AppendEvtRecord(path, BuildEvtRecord(fields), number), 0u);
        }
    }
    // The finding mails so far, counted by the first string of the record each has attached.
    std::map<std::string, int> FindingsByRecord(const SmtpSink& sink)
    {
        // The text of each record in a burst is unique, so the count for a key is the number of
        // mails sent for that record: 2 means it was mailed twice. Mails with no usable attachment
        // get keys of their own in brackets, so they show up in a comparison and are not lost.
        std::map<std::string, int> counts;
        for (const SinkMessage& message :
             WithSubject(sink.WaitFor(0, 0ms), "Sorvik NT v(unknown) Service Request - Analysis:[TEST-0001]")) {
            const auto part = message.parts.find("event.pel");
            if (part == message.parts.end()) {
                ++counts["(none attached)"];
                continue;
            }
            const std::string path = root + "/attached.pel";
            WriteFile(path, part->second);
            // The record pointer below points into this object, so the text is copied while it
            // still exists.
            CPEL pel(0);
            const EVENTLOGRECORD* record = pel.Read(path.c_str()) == 0 ? pel.GetFirstEvent(nullptr) : nullptr;
            // StringOffset must be below Length before the two are subtracted: both are unsigned,
            // and the difference would wrap round to a huge limit.
            if (record == nullptr || record->NumStrings == 0 || record->StringOffset >= record->Length) {
                ++counts["(unreadable)"];
                continue;
            }
            const char* text = reinterpret_cast<const char*>(record) + record->StringOffset;
            // strnlen stops at the end of the record, so a string without its closing zero is cut
            // off there.
            ++counts[std::string(text, strnlen(text, record->Length - record->StringOffset))];
        }
        return counts;
    }
    std::map<std::string, int> WaitForFindings(const SmtpSink& sink, size_t records)
    {
        const auto deadline = Clock::now() + 60s;
        std::map<std::string, int> counts;
        // Waits for a number of different records, not of mails. With 0 it looks once and returns
        // at once, for use when the service is known to be done.
        while ((counts = FindingsByRecord(sink)).size() < records && Clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        return counts;
    }
    static size_t MailCount(const std::map<std::string, int>& counts, const std::string& prefix)
    {
        size_t mails = 0;
        // Adds up mails, repeats included: counts of 1 and 2 for two records with the prefix give
        // 3. Finding the prefix at position 0 means the text starts with it.
        for (const auto& [text, count] : counts)
            if (text.rfind(prefix, 0) == 0)
                mails += static_cast<size_t>(count);
        return mails;
    }

    // -1 while there is no child to signal or wait for.
    pid_t child = -1;
};

TEST_F(Vigilon, InTheForegroundItAnswersPingAnalysesNewRecordsAndStopsOnSigterm)
{
    StartForeground();
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));

    CPipeChannel client(5000);
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (client.Connect("\\\\.\\pipe\\AACmdPipe") != CPipeChannel::Success && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // An empty message is sent as 8 bytes, and the answer to a ping has no payload either.
    ASSERT_EQ(client.Send(PipePing, 0, nullptr), 8);
    ASSERT_EQ(WaitForSingleObject(client.GetEvent(), 30000), WAIT_OBJECT_0);
    CPipeMessage* reply = client.Receive();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->code, static_cast<DWORD>(PipePingAnswer));
    EXPECT_EQ(reply->length, 0u);
    CPipeChannel::FreeMessage(reply);

    // The backlog's record moves the stored stamp first; then a record appended while the service waits.
    DWORD stamp = 0;
    const DWORD before = static_cast<DWORD>(std::time(nullptr));
    // Stamps are whole seconds. After 1.1 seconds the clock shows a later second than before, so
    // the new record's stamp is greater while that of the record from SetUp is not.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const auto appended = Clock::now();
    Append("System", 8);
    // The stamp is compared only when it could be read; a failed read counts as not there yet.
    while (Clock::now() - appended < std::chrono::seconds(60) && !(PMAAGetLastEvtTimeStamp(stamp) && stamp > before))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(stamp, before);
    std::printf(
        "latency from the append to the stored stamp: %lld ms\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - appended).count()));

    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
    // The process has ended, and the exit codes are read from the status file it left.
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->dwWin32ExitCode, 0u);
    EXPECT_EQ(stopped->dwServiceSpecificExitCode, 0u);
    EXPECT_TRUE(std::filesystem::exists(State("service/auto.ins")));
}

TEST_F(Vigilon, AFindingIsMailedWithTheEventAttachedAndTheStatusAndSummaryReportIt)
{
    SmtpSink sink(root + "/sink");
    SetUpMail(sink.Port());
    StartForeground();
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    const auto enrolled = WaitForSubject(sink, "Sorvik Automatic Analysis informational message");
    ASSERT_EQ(enrolled.size(), 1u);
    EXPECT_NE(enrolled[0].parts.at("body.txt").find("following:\r\n\r\n\t"), std::string::npos);
    EXPECT_NE(enrolled[0].parts.at("body.txt").find("QZTTest"), std::string::npos);
    // The message about the rule set goes out first; waiting for the service to be idle keeps that
    // work out of the latency measured below.
    WaitForStatus("Idle");

    const auto appended = Clock::now();
    AppendTestEvent();
    const std::string subject = "Sorvik NT v(unknown) Service Request - Analysis:[TEST-0001]";
    const auto findings = WaitForSubject(sink, subject);
    ASSERT_EQ(findings.size(), 1u);
    const auto latency = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - appended);
    EXPECT_LT(latency, 10s);
    std::printf("latency from the append to the finding mail at the sink: %lld ms\n",
                static_cast<long long>(latency.count()));
    const std::string body = findings[0].parts.at("body.txt");
    // The search is held to position 0, so the mail must begin with this text: a line of 78
    // asterisks, the title indented by 25 spaces, then the callout.
    EXPECT_EQ(body.rfind(std::string(78, '*') + "\r\n" + std::string(25, ' ') +
                             "Sorvik NT v(unknown) Notification Message\r\n\r\nCallout Number:  TEST-0001\r\n"
                             "Full Description:  A test event was received. Notifications work.\r\n",
                         0),
              0u)
        << body;
    ASSERT_EQ(findings[0].parts.count("event.pel"), 1u);
    WriteFile(root + "/attached.pel", findings[0].parts.at("event.pel"));
    CPEL pel(0);
    ASSERT_EQ(pel.Read((root + "/attached.pel").c_str()), 0);
    ASSERT_EQ(pel.GetNumEvents(), 1);
    const EVENTLOGRECORD* attached = pel.GetFirstEvent(nullptr);
    const std::string stored = LastSystemRecord();
    ASSERT_NE(attached, nullptr);
    // The attached event must equal the stored record byte for byte, not just in its main fields.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(attached), attached->Length), stored);
    // The service deletes its copy once the send has returned, which may be after the sink has the mail.
    const auto sent = Clock::now();
    while (std::filesystem::exists(State("service/event.pel")) && Clock::now() - sent < 30s)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(std::filesystem::exists(State("service/event.pel")));

    // The status leaves "In Progress" only after the copy is gone, so it is waited for too.
    const std::string status = WaitForStatus("Notification: Mail sent to");
    // The record from SetUp was analysed too but gives no finding, so the count is 1.
    EXPECT_NE(status.find("\r\n1 log record resulted in a finding this session.\r\n"), std::string::npos) << status;
    EXPECT_NE(status.find("Last Notification Status:\r\n\r\nNotification: Mail sent to 1 recipient(s) on "),
              std::string::npos)
        << status;
    EXPECT_EQ(status.rfind("Sorvik NT Version (unknown)\r\nReport generated ", 0), 0u) << status;

    // Asks the running service for its summary mail, which control code 128 brings when the
    // service manager is used.
    kill(child, SIGUSR1);
    const auto summaries = WaitForSubject(sink, "Sorvik Automatic Analysis status");
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(
        summaries[0].parts.at("body.txt").find("1 event log record has resulted in a finding during this session."),
        std::string::npos)
        << summaries[0].parts.at("body.txt");
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(Vigilon, AMailServerThatRefusesShowsInTheStatusAndTheWorkerGoesOn)
{
    // Nothing listens on this port, so each attempt to send fails.
    SetUpMail(ClosedPort());
    StartForeground(LogPath());
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    WaitForStatus("Idle");
    AppendTestEvent();
    const std::string failed = WaitForStatus("Notification: Mail failed: ");
    EXPECT_NE(failed.find("\r\nNotification: Mail failed: "), std::string::npos) << failed;
    // A second event after the failure: its finding is counted only if the worker did not stop at
    // the first one.
    AppendTestEvent();
    const std::string again = WaitForStatus("2 log records resulted in a finding this session.");
    EXPECT_NE(again.find("2 log records resulted in a finding this session."), std::string::npos) << again;
    kill(child, SIGTERM);
    // The log is read after the process has ended, so a failure written during the stop is counted
    // as well.
    EXPECT_EQ(WaitForExit(), 0);
    // Each failed message, the enrollment's included, is a line of the service log with the reason.
    const auto lines = LogLines(
        "Vigilon: the message \"Sorvik NT v(unknown) Service Request - Analysis:[TEST-0001]\" "
        "was not sent: Mail failed: ");
    EXPECT_EQ(lines.size(), 2u) << ServiceLog();
    EXPECT_EQ(LogLines("Vigilon: the message \"Sorvik Automatic Analysis informational message\" was not sent: "
                       "Mail failed: ")
                  .size(),
              1u)
        << ServiceLog();
}

TEST_F(Vigilon, WithoutAnInstallDirectoryItSaysSoAndRunsOnItsBuiltInSettings)
{
    // Replaces the command from SetUp with one for another program, which gives no install
    // directory. The service must still start.
    SetOpenCommand("/usr/bin/other \"%1\"");
    StartForeground(LogPath());
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    // The pieces join into one string, and LogLines compares within a line, so the whole message
    // has to stand on a single line of the log.
    const auto lines = WaitForLogLines(
        "Vigilon: the parameter manager finds no install directory: the registry value "
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\"
        "command is missing or names no program DIR/sorvik; the service runs on its "
        "built-in settings and sends no notification");
    EXPECT_EQ(lines.size(), 1u) << ServiceLog();
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(Vigilon, ACommandPipeThatCannotBeCreatedIsALineOfTheServiceLog)
{
    // A plain file takes the place where the command pipe would be created. The service must go on
    // to run without it and say what it can no longer do.
    std::filesystem::create_directories(State("run/pipe"));
    WriteFile(State("run/pipe/AACmdPipe"), "no socket");
    StartForeground(LogPath());
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    const auto lines =
        WaitForLogLines("Vigilon: the command pipe \\\\.\\pipe\\AACmdPipe (" + State("run/pipe/AACmdPipe") +
                        ") cannot be created (Error 5: Access is denied.): the service answers no ping "
                        "and no status request");
    EXPECT_EQ(lines.size(), 1u) << ServiceLog();
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(Vigilon, AServiceDirectoryThatCannotBeEnteredIsNamedWithTheReason)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* why;
    } cases[] = {
        {"a file", [](const std::string& path) { WriteFile(path, ""); }, "it is no directory"},
        {"a symbolic link",
         [this](const std::string& path) {
             std::filesystem::create_directories(root + "/elsewhere");
             std::filesystem::create_directory_symlink(root + "/elsewhere", path);
         },
         "it is a symbolic link, which the service does not follow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before put there. For a symbolic link this removes the link and not
        // the directory it points to.
        std::filesystem::remove_all(State("service"));
        // The service appends to its log, so without this the lines of the first case would be
        // counted in the second.
        std::filesystem::remove(LogPath());
        c.make(State("service"));
        StartForeground(LogPath());
        // The exit code is that of the failed SetCurrentDirectory, error 5, as the second line of
        // the log shows.
        EXPECT_EQ(WaitForExit(), 5);
        EXPECT_EQ(LogLines("Vigilon: the service directory " + State("service") +
                           " cannot be the current directory: " + c.why)
                      .size(),
                  1u)
            << ServiceLog();
        EXPECT_EQ(LogLines("main: NTException: SetCurrentDirectory (Error 5)").size(), 1u) << ServiceLog();
    }
}

TEST_F(Vigilon, ALogThatCannotBeWatchedIsNamedWithTheReasonAndStopsTheService)
{
    // Selects the Security log besides the System log. A directory in place of its file then makes
    // it impossible to open.
    ASSERT_TRUE(PMAASetLogsToMonitor(1 | 4));
    std::filesystem::create_directories(State("eventlog/Security.evt"));
    StartForeground(LogPath());
    // The process itself exits with 0; the failure is in the status it reports. The log line must
    // give the same error number, whatever that is.
    EXPECT_EQ(WaitForExit(), 0);
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_NE(stopped->dwWin32ExitCode, 0u);
    const auto lines = LogLines("Vigilon: the Security log cannot be watched: OpenEventLog (Error " +
                                std::to_string(stopped->dwWin32ExitCode) + ": ");
    EXPECT_EQ(lines.size(), 1u) << ServiceLog();
}

// Bursts of records of one second, stopped or killed after some of their findings were mailed and started
// again: every record is mailed, none twice across a stop, at most one twice across a crash.
TEST_F(Vigilon, AStopOrACrashInABurstOfOneSecondLosesNoRecordAndRepeatsAtMostTheOneInHand)
{
    struct Case {
        const char* name;
        bool whileRunning;  // appended while the service runs (its queue), else before it starts (its backlog)
        int signal;
        size_t mailsBefore;
    };
    const std::vector<Case> cases = {
        {"queue-term-8", true, SIGTERM, 8},
        {"queue-kill-8", true, SIGKILL, 8},
        {"backlog-term-1", false, SIGTERM, 1},
        {"backlog-kill-20", false, SIGKILL, 20},
        {"backlog-kill-0", false, SIGKILL, 0},
        {"queue-term-59", true, SIGTERM, 59},
    };
    constexpr int Burst = 60;
    SmtpSink sink(root + "/sink");
    SetUpMail(sink.Port());
    bool running = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink keeps the mails of all cases, so each case counts just those with its own
        // prefix. The closing slash keeps one name from matching a longer one.
        const std::string prefix = std::string(c.name) + "/";
        std::vector<std::string> texts;
        for (int i = 0; i < Burst; ++i)
            texts.push_back(prefix + std::to_string(i));
        // A backlog has to be written while no service runs, so the one left over from the case
        // before is stopped first.
        if (!c.whileRunning && running) {
            kill(child, SIGTERM);
            ASSERT_EQ(WaitForExit(), 0);
            running = false;
        }
        // Needed for the first case alone: every case ends with the service running again.
        if (c.whileRunning && !running) {
            StartForeground();
            WaitForStatus("Idle");
            running = true;
        }
        AppendTestBurst(texts);
        if (!running)
            StartForeground();
        const auto deadline = Clock::now() + 60s;
        // With mailsBefore at 0 the signal follows the start directly. Otherwise more mails than
        // asked for may have gone out when it arrives, which the checks below allow.
        while (MailCount(FindingsByRecord(sink), prefix) < c.mailsBefore && Clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        kill(child, c.signal);
        // The old process must be gone before the next one starts. Its exit code is not checked,
        // since a killed process has none.
        WaitForExit();
        StartForeground();
        running = true;
        WaitForStatus("Idle");
        // The service is idle, so the burst is done and one look is enough.
        const std::map<std::string, int> counts = WaitForFindings(sink, 0);
        size_t records = 0, repeated = 0;
        for (const auto& [text, count] : counts) {
            if (text.rfind(prefix, 0) != 0)
                continue;
            // Each key is one record of this burst, so 60 keys mean that none was lost; how often
            // each was mailed is checked apart from that.
            ++records;
            if (count > 1)
                ++repeated;
            EXPECT_LE(count, 2) << text;
        }
        EXPECT_EQ(records, static_cast<size_t>(Burst));
        // A kill can fall between the sending of a mail and the saving of that fact, so one record
        // may be mailed again. A stop finishes that step, so none may.
        EXPECT_LE(repeated, c.signal == SIGKILL ? 1u : 0u);
    }
}

// A crash after a finding was mailed: the next start mails only the new record's finding.
TEST_F(Vigilon, AFindingMailedBeforeACrashIsNotMailedAgain)
{
    SmtpSink sink(root + "/sink");
    SetUpMail(sink.Port());
    StartForeground();
    WaitForStatus("Idle");
    AppendTestBurst({"A"});
    ASSERT_EQ(WaitForFindings(sink, 1).count("A"), 1u);
    // The two records are the one from SetUp and "A". The mail reaches the sink before the service
    // has finished with the record, and a kill in between could rightly bring a repeat.
    WaitForStatus("2 log records processed this session.");
    kill(child, SIGKILL);
    WaitForExit();
    // Written while no service runs, so the next start finds "B" in its backlog, behind a record
    // that it must recognise as handled.
    AppendTestBurst({"B"});
    StartForeground();
    ASSERT_EQ(WaitForFindings(sink, 2).size(), 2u);
    WaitForStatus("Idle");
    // Leaves time for a repeated mail for "A" to arrive, which the exact comparison would then
    // show as a count of 2.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(FindingsByRecord(sink), (std::map<std::string, int>{{"A", 1}, {"B", 1}}));
}

// A damaged engine state stops the service with its own exit code and a line naming the file; no record
// is taken as analysed.
TEST_F(Vigilon, ADamagedEngineStateStopsTheServiceWithExitCode1000)
{
    SmtpSink sink(root + "/sink");
    SetUpMail(sink.Port());
    std::string noise(100, '\0');
    // A fixed seed gives the same damaged file on every run.
    std::mt19937 random(51);
    for (char& c : noise)
        c = static_cast<char>(random());
    WriteFile(State("service/auto.ins"), noise);
    DWORD before = 0;
    ASSERT_TRUE(PMAAGetLastEvtTimeStamp(before));
    StartForeground(root + "/service.log");
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(WaitForExit(), 0);
    // This value says that the error is the service's own and is to be read from the specific exit
    // code.
    EXPECT_EQ(stopped->dwWin32ExitCode, static_cast<DWORD>(ERROR_SERVICE_SPECIFIC_ERROR));
    EXPECT_EQ(stopped->dwServiceSpecificExitCode, 1000u);
    const std::string log = ReadFile(root + "/service.log");
    EXPECT_NE(log.find(State("service/auto.ins")), std::string::npos) << log;
    DWORD after = 0;
    ASSERT_TRUE(PMAAGetLastEvtTimeStamp(after));
    // The stamp has not moved, so the waiting record still counts as new, and the damaged file is
    // left as it was found.
    EXPECT_EQ(after, before);
    EXPECT_EQ(ReadFile(State("service/auto.ins")), noise);
    // Waits half a second for a first message; none may come, not even the one that names the rule
    // sets.
    EXPECT_TRUE(sink.WaitFor(1, 500ms).empty());
}

// A damaged settings file is named in the service's log and in its status text, and the stamp of the
// next record is stored in a whole new file.
TEST_F(Vigilon, ADamagedSettingsFileIsNamedAndTheNextStampMendsIt)
{
    const std::string settings = State("Analysis/AASettings.cfg");
    // The length is given because the text holds zero bytes and would otherwise end at the first.
    // Six bytes are too few for the 32 of a whole settings file.
    WriteFile(settings, std::string("\0\x01\0\0\0\x07", 6));
    StartForeground(root + "/service.log");
    const std::string status = WaitForStatus("Idle");
    EXPECT_NE(status.find(settings + " is damaged"), std::string::npos) << status;
    EXPECT_NE(status.find("defaults are used"), std::string::npos) << status;
    const auto deadline = Clock::now() + 60s;
    DWORD stamp = 0;
    // Reading fails while the file is damaged. It succeeds once the service has handled the record
    // from SetUp and written the file anew.
    while (!PMAAGetLastEvtTimeStamp(stamp) && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_GT(stamp, 0u);
    EXPECT_EQ(ReadFile(settings).size(), 32u);
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
    const std::string log = ReadFile(root + "/service.log");
    EXPECT_NE(log.find(settings + " is damaged"), std::string::npos) << log;
}

TEST_F(Vigilon, SupportLogRecordsAreForwardedAndAStopCutsTheForwardersSleepShort)
{
    // A console record: header, one text item, an array controller event body of type 0x85.
    std::string record = std::string("\xfd\xff\xff\xff\x2c\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\7\0\0\0", 28) +
                         std::string(12, '\0') + std::string("\1\0\0\0\x20\0\x08\0SUBSYS1\0", 16) +
                         std::string("\1\x85\7\0\x0c\x1b\x7e\2\x28\0", 10) + std::string(6, '\xa5');
    // The length field starts at byte 8. The record has 72 bytes: 40 of header, 16 of text item
    // and 16 of body, so one byte is enough to hold it.
    record[8] = static_cast<char>(record.size());
    const std::string directory = State("windows/system32/VSTCSupLogs");
    WriteFile(directory + "/SUPLOG_01_QzhConsole.log", record);
    // The forwarder takes no files from a directory that others can write.
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    StartForeground();
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    const auto deadline = Clock::now() + 60s;
    ReadOutcome forwarded;
    // The Application log is opened anew on each round, as it may not exist until the first record
    // has been forwarded.
    while (forwarded.records.empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        if (HANDLE log = OpenEventLogA(nullptr, "Application")) {
            forwarded = ReadUntilFailure(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ, true);
            CloseEventLog(log);
        }
    }
    ASSERT_EQ(forwarded.records.size(), 1u);
    EXPECT_EQ(evtfixture::RecordSource(forwarded.records[0].data()), "QzhConsole");
    EXPECT_EQ(evtfixture::RecordEventId(forwarded.records[0].data()), 0xFFFFFF85u);
    // The forwarder sleeps a minute between scans; a stop cuts the sleep short and saves the state.
    std::filesystem::remove(directory + "/SUPLOG_01_QzhConsole.log.Ins");
    const auto asked = Clock::now();
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
    const auto latency = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    std::printf("latency from SIGTERM to the end of the process: %lld ms\n", static_cast<long long>(latency.count()));
    // Far below the minute between scans, so the sleep must have been interrupted.
    EXPECT_LT(latency, 1s);
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->dwWin32ExitCode, 0u);
    EXPECT_TRUE(std::filesystem::exists(directory + "/SUPLOG_01_QzhConsole.log.Ins"));
}

TEST_F(Vigilon, WithNoLogSelectedItStopsAtOnceWithExitCodeZero)
{
    ASSERT_TRUE(PMAASetLogsToMonitor(0));
    StartForeground();
    // No signal is sent: with nothing to watch, the service has to end by itself and report it as
    // a normal stop.
    EXPECT_EQ(WaitForExit(), 0);
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->dwWin32ExitCode, 0u);
}

TEST_F(Vigilon, StartedFromAShellItReportsTheDispatcherFailure)
{
    std::string output;
    // Both variables are taken out of the environment, so the program sees a plain shell even when
    // the tests themselves run under a service manager. Error 1063 means that no service manager
    // started the process.
    EXPECT_EQ(Run(std::string("env -u SORVIK_SERVICE_NAME -u NOTIFY_SOCKET ") + VIGILON, &output), 1);
    EXPECT_NE(output.find("main: ServiceException: StartServiceCtrlDispatcher (Error 1063)\n"), std::string::npos)
        << output;
}

TEST_F(Vigilon, TheServiceManagerInstallsStartsQueriesAndStopsIt)
{
    SmtpSink sink(root + "/sink");
    SetUpMail(sink.Port());
    const std::string sc = std::string(SORVIK_SC) + " ";
    const std::string name = std::string(" \"") + ServiceName + "\"";
    // The program must be given with its full path, and below, a name that is already installed is
    // refused.
    EXPECT_EQ(Run(sc + "install" + name + " relative/Vigilon"), 1);
    ASSERT_EQ(Run(sc + "install" + name + " " + VIGILON), 0);
    EXPECT_EQ(Run(sc + "install" + name + " " + VIGILON), 1);
    std::string output;
    // The query that follows expects RUNNING at once, so start may not return before the service
    // has reported it.
    ASSERT_EQ(Run(sc + "start" + name, &output), 0) << output;
    output.clear();
    EXPECT_EQ(Run(sc + "query" + name, &output), 0);
    EXPECT_EQ(output, "STATE: RUNNING\nWIN32_EXIT_CODE: 0\nSERVICE_EXIT_CODE: 0\n");
    output.clear();
    EXPECT_EQ(Run(sc + "start" + name, &output), 1);
    // Error 1056 says that an instance of the service is already running.
    EXPECT_NE(output.find("Error 1056"), std::string::npos) << output;
    // 128 is the first of the control codes left to services for their own use; here it asks for
    // the summary mail.
    EXPECT_EQ(Run(sc + "control" + name + " 128"), 0);
    EXPECT_EQ(WaitForSubject(sink, "Sorvik Automatic Analysis status").size(), 1u);
    ASSERT_EQ(Run(sc + "stop" + name), 0);
    ASSERT_TRUE(WaitForState(SERVICE_STOPPED));
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    // The service reports STOPPED a little before its process ends. It is not a child of the test,
    // so its end is seen by the release of the lock.
    while (IsServiceLockHeld(ServiceRunDirectory(ServiceName)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    output.clear();
    EXPECT_EQ(Run(sc + "query" + name, &output), 0);
    EXPECT_EQ(output, "STATE: STOPPED\nWIN32_EXIT_CODE: 0\nSERVICE_EXIT_CODE: 0\n");
    // Stopping a stopped service is an error, and after the deletion even a query fails.
    EXPECT_EQ(Run(sc + "stop" + name, &output), 1);
    EXPECT_EQ(Run(sc + "delete" + name), 0);
    EXPECT_EQ(Run(sc + "query" + name), 1);
}

}  // namespace
