// Vigilon as administrators run it: in the foreground and through the service manager, over a machine
// of the test's own, with records appended to its logs by another process.
#include "common/PipeChannel.h"
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "port/win32/ServiceRunState.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"
#include "tests/parameters/OpenCommand.h"
#include "tests/port/Win32TestRoot.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

namespace {

constexpr const char* ServiceName = "Sorvik Automatic Analysis";
using Clock = std::chrono::steady_clock;

class Vigilon : public Win32TestRoot {
protected:
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        SetOpenCommand((root + "/install/sorvik \"%1\"").c_str());
        fennick::Load();
        ASSERT_TRUE(PMAASetLogsToMonitor(1));
        ASSERT_TRUE(PMAASetScavengeTime(3600));
        Append("System", 7);
    }
    void TearDown() override
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        fennick::Unload();
        Win32TestRoot::TearDown();
    }

    static int Run(const std::string& command, std::string* output = nullptr)
    {
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            if (output != nullptr)
                *output += buffer;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static void Append(const char* log, int id)
    {
        ASSERT_EQ(Run(std::string(EVTLOG_TOOL) + " append --log " + log + " --source Disk --id " + std::to_string(id)),
                  0);
    }

    void StartForeground()
    {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(VIGILON, VIGILON, "--foreground", nullptr);
            _exit(127);
        }
    }
    int WaitForExit()
    {
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return -1;
        child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The status the service last reported, polled with a generous limit.
    static std::optional<SERVICE_STATUS> WaitForState(DWORD state)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            if (const auto record = ReadServiceStatusFile(ServiceRunDirectory(ServiceName));
                record && record->status.dwCurrentState == state)
                return record->status;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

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
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const auto appended = Clock::now();
    Append("System", 8);
    while (Clock::now() - appended < std::chrono::seconds(60) && !(PMAAGetLastEvtTimeStamp(stamp) && stamp > before))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(stamp, before);
    std::printf(
        "latency from the append to the stored stamp: %lld ms\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - appended).count()));

    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->dwWin32ExitCode, 0u);
    EXPECT_EQ(stopped->dwServiceSpecificExitCode, 0u);
    EXPECT_TRUE(std::filesystem::exists(State("service/auto.ins")));
}

TEST_F(Vigilon, WithNoLogSelectedItStopsAtOnceWithExitCodeZero)
{
    ASSERT_TRUE(PMAASetLogsToMonitor(0));
    StartForeground();
    EXPECT_EQ(WaitForExit(), 0);
    const auto stopped = WaitForState(SERVICE_STOPPED);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->dwWin32ExitCode, 0u);
}

TEST_F(Vigilon, StartedFromAShellItReportsTheDispatcherFailure)
{
    std::string output;
    EXPECT_EQ(Run(std::string("env -u SORVIK_SERVICE_NAME -u NOTIFY_SOCKET ") + VIGILON, &output), 1);
    EXPECT_NE(output.find("main: ServiceException: StartServiceCtrlDispatcher (Error 1063)\n"), std::string::npos)
        << output;
}

TEST_F(Vigilon, TheServiceManagerInstallsStartsQueriesAndStopsIt)
{
    const std::string sc = std::string(SORVIK_SC) + " ";
    const std::string name = std::string(" \"") + ServiceName + "\"";
    EXPECT_EQ(Run(sc + "install" + name + " relative/Vigilon"), 1);
    ASSERT_EQ(Run(sc + "install" + name + " " + VIGILON), 0);
    EXPECT_EQ(Run(sc + "install" + name + " " + VIGILON), 1);
    std::string output;
    ASSERT_EQ(Run(sc + "start" + name, &output), 0) << output;
    output.clear();
    EXPECT_EQ(Run(sc + "query" + name, &output), 0);
    EXPECT_EQ(output, "STATE: RUNNING\nWIN32_EXIT_CODE: 0\nSERVICE_EXIT_CODE: 0\n");
    output.clear();
    EXPECT_EQ(Run(sc + "start" + name, &output), 1);
    EXPECT_NE(output.find("Error 1056"), std::string::npos) << output;
    EXPECT_EQ(Run(sc + "control" + name + " 128"), 0);
    ASSERT_EQ(Run(sc + "stop" + name), 0);
    ASSERT_TRUE(WaitForState(SERVICE_STOPPED));
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (IsServiceLockHeld(ServiceRunDirectory(ServiceName)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    output.clear();
    EXPECT_EQ(Run(sc + "query" + name, &output), 0);
    EXPECT_EQ(output, "STATE: STOPPED\nWIN32_EXIT_CODE: 0\nSERVICE_EXIT_CODE: 0\n");
    EXPECT_EQ(Run(sc + "stop" + name, &output), 1);
    EXPECT_EQ(Run(sc + "delete" + name), 0);
    EXPECT_EQ(Run(sc + "query" + name), 1);
}

}  // namespace
