/*
 * Runs the service calls against real processes, mostly the small fixture program whose path is
 * SERVICE_FIXTURE. A test installs it under one fixed name, starts it through the manager or
 * directly, sends controls and polls the status until the expected state appears. Failures are
 * checked by their Win32 error number, read right after the failing call. The last test needs no
 * manager and checks the encoding of status records and control messages.
 */
#include "Win32TestRoot.h"
#include "port/win32/LastError.h"
#include "port/win32/ServiceRunState.h"
#include "port/win32/Services.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Must be the name the fixture registers itself under, or the manager and the process would not
// mean the same service.
constexpr const char* Name = "Fixture Service";

// A test that stores a handle in service leaves stopping and closing to TearDown. One that closes
// it itself must set it back to null.
class Services : public Win32TestRoot {
protected:
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        manager = OpenSCManagerA(nullptr, "ServicesActive", SC_MANAGER_ALL_ACCESS);
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        if (service != nullptr) {
            SERVICE_STATUS status{};
            // The result is ignored because the service may have stopped already; the wait then
            // ends at its first look.
            ControlService(service, SERVICE_CONTROL_STOP, &status);
            WaitForState(SERVICE_STOPPED);
            CloseServiceHandle(service);
        }
        CloseServiceHandle(manager);
        Win32TestRoot::TearDown();
    }

    // Only the image differs between tests. Returns null on failure, with the reason in
    // GetLastError; otherwise the caller owns the handle.
    SC_HANDLE Install(const std::string& image)
    {
        return CreateServiceA(manager,
                              Name,
                              Name,
                              SERVICE_ALL_ACCESS,
                              SERVICE_WIN32_OWN_PROCESS,
                              SERVICE_AUTO_START,
                              SERVICE_ERROR_NORMAL,
                              image.c_str(),
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr);
    }

    // A failed query marks the test as failed but still returns, so callers can use it inside an
    // expression.
    SERVICE_STATUS Query()
    {
        SERVICE_STATUS status{};
        EXPECT_TRUE(QueryServiceStatus(service, &status));
        return status;
    }

    // Polls with a generous limit: the machine may be loaded.
    bool WaitForState(DWORD state)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            SERVICE_STATUS status{};
            // A query that fails counts as not there yet and is tried again until the deadline.
            if (QueryServiceStatus(service, &status) && status.dwCurrentState == state)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Runs the fixture directly; returns its exit status and standard error.
    static int RunFixture(const std::string& arguments, std::string& output)
    {
        // The shell joins standard error to the pipe, which is where the fixture prints its
        // dispatcher error. The text is appended to output, not put in place of it.
        const std::string command = std::string(SERVICE_FIXTURE) + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        const int status = pclose(pipe);
        // A fixture ended by a signal has no exit status and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    SC_HANDLE manager = nullptr;
    SC_HANDLE service = nullptr;
};

TEST_F(Services, CreateOpenAndDeleteFailWithTheHomeNumbers)
{
    struct Case {
        const char* name;
        const char* image;
        DWORD error;
    } const cases[] = {
        {"Relative", "bin/Vigilon", ERROR_INVALID_PARAMETER},
        {"Empty", "", ERROR_INVALID_PARAMETER},
        {"a/b", "/bin/true", ERROR_INVALID_NAME},
        {"", "/bin/true", ERROR_INVALID_NAME},
        {"..", "/bin/true", ERROR_INVALID_NAME},
    };
    for (const Case& c : cases) {
        // Clears the last error so that one left by the previous case cannot pass for this one's.
        SetLastError(0);
        EXPECT_EQ(CreateServiceA(manager,
                                 c.name,
                                 c.name,
                                 SERVICE_ALL_ACCESS,
                                 SERVICE_WIN32_OWN_PROCESS,
                                 2,
                                 1,
                                 c.image,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr),
                  nullptr)
            << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(OpenServiceA(manager, Name, SERVICE_QUERY_STATUS), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_DOES_NOT_EXIST);

    SC_HANDLE created = Install("/bin/true");
    ASSERT_NE(created, nullptr);
    // The name is taken as long as the service exists, even with the same image.
    EXPECT_EQ(Install("/bin/true"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_EXISTS);
    // The manager keeps its services in the machine part of the registry, where the image path can
    // be read back.
    EXPECT_TRUE(ReadFile(State("registry/HKEY_LOCAL_MACHINE.reg")).find("\"ImagePath\"=\"/bin/true\"") !=
                std::string::npos);

    // The rights come from the handle: this one may ask for the status but not start the service.
    SC_HANDLE queryOnly = OpenServiceA(manager, Name, SERVICE_QUERY_STATUS);
    ASSERT_NE(queryOnly, nullptr);
    EXPECT_FALSE(StartServiceA(queryOnly, 0, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    SERVICE_STATUS status{};
    EXPECT_TRUE(QueryServiceStatus(queryOnly, &status));
    EXPECT_EQ(status.dwCurrentState, SERVICE_STOPPED);
    EXPECT_FALSE(ControlService(created, SERVICE_CONTROL_STOP, &status));
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_NOT_ACTIVE);
    EXPECT_TRUE(CloseServiceHandle(queryOnly));
    // Closing a handle a second time must be noticed and refused.
    EXPECT_FALSE(CloseServiceHandle(queryOnly));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    EXPECT_TRUE(DeleteService(created));
    // The handle outlives the deletion, and a second attempt through it gets an error of its own.
    EXPECT_FALSE(DeleteService(created));
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_MARKED_FOR_DELETE);
    CloseServiceHandle(created);

    EXPECT_EQ(OpenSCManagerA(nullptr, "ServicesFailed", SC_MANAGER_ALL_ACCESS), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_DATABASE_DOES_NOT_EXIST);
}

TEST_F(Services, StartRefusesImagesThatAreMissingOrThatOthersMayChange)
{
    const std::string directory = root + "/images";
    std::filesystem::create_directories(directory + "/open");
    // Modes are set by hand because those of new files and directories depend on the umask.
    chmod(directory.c_str(), 0755);
    const std::string plain = directory + "/plain";
    WriteFile(plain, "#!/bin/sh\n");
    chmod(plain.c_str(), 0644);
    const std::string writable = directory + "/writable";
    WriteFile(writable, "#!/bin/sh\n");
    chmod(writable.c_str(), 0777);
    const std::string inOpenDirectory = directory + "/open/image";
    WriteFile(inOpenDirectory, "#!/bin/sh\n");
    chmod(inOpenDirectory.c_str(), 0755);
    chmod((directory + "/open").c_str(), 0777);

    // A missing file, one that is not executable and a directory all count as not found. The last
    // two images can be changed by other users, the second through its directory, and are refused
    // when the caller is root. For other users they are marked ERROR_SUCCESS and the loop passes
    // them over.
    struct Case {
        std::string image;
        DWORD error;
    } const cases[] = {
        {directory + "/missing", ERROR_PATH_NOT_FOUND},
        {plain, ERROR_PATH_NOT_FOUND},
        {directory, ERROR_PATH_NOT_FOUND},
        {writable, geteuid() == 0 ? ERROR_ACCESS_DENIED : DWORD{ERROR_SUCCESS}},
        {inOpenDirectory, geteuid() == 0 ? ERROR_ACCESS_DENIED : DWORD{ERROR_SUCCESS}},
    };
    for (const Case& c : cases) {
        if (c.error == ERROR_SUCCESS)
            continue;
        SC_HANDLE created = Install(c.image);
        ASSERT_NE(created, nullptr) << c.image;
        EXPECT_FALSE(StartServiceA(created, 0, nullptr)) << c.image;
        EXPECT_EQ(GetLastError(), c.error) << c.image;
        // All cases use the same service name, so the next Install would fail if this one stayed.
        DeleteService(created);
        CloseServiceHandle(created);
    }
    // The refusals must come before the service's log is opened.
    EXPECT_FALSE(std::filesystem::exists(State("log/Fixture Service.log")));
}

TEST_F(Services, AStartedServiceTakesControlsAndStopsWithItsExitCode)
{
    setenv("FIXTURE_EXIT_CODE", "1000", 1);
    service = Install(SERVICE_FIXTURE);
    unsetenv("FIXTURE_EXIT_CODE");
    ASSERT_NE(service, nullptr);
    // The fixture reads the variable from its own environment, which it receives when it starts.
    // It can therefore be removed here right after the start, though the fixture looks at it only
    // when it stops.
    setenv("FIXTURE_EXIT_CODE", "1000", 1);
    ASSERT_TRUE(StartServiceA(service, 0, nullptr)) << GetLastError();
    unsetenv("FIXTURE_EXIT_CODE");
    // There is no polling here: the start must return only after the service has reported that it
    // runs.
    EXPECT_EQ(Query().dwCurrentState, SERVICE_RUNNING);

    EXPECT_FALSE(StartServiceA(service, 0, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_ALREADY_RUNNING);
    std::string output;
    // A second copy started by hand must give way as well. It prints 1056, the number of
    // ERROR_SERVICE_ALREADY_RUNNING, and ends with 1.
    EXPECT_EQ(RunFixture("--foreground", output), 1);
    EXPECT_NE(output.find("Error 1056"), std::string::npos) << output;

    // 128 and 200 lie in the range for user controls. Pause is a known control that the fixture
    // does not accept, while 7 is not a control a caller may send, so the two get different
    // errors.
    struct Case {
        DWORD control;
        DWORD error;
    } const cases[] = {
        {128, ERROR_SUCCESS},
        {SERVICE_CONTROL_INTERROGATE, ERROR_SUCCESS},
        {SERVICE_CONTROL_PAUSE, ERROR_INVALID_SERVICE_CONTROL},
        {200, ERROR_SUCCESS},
        {7, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SERVICE_STATUS status{};
        EXPECT_EQ(ControlService(service, c.control, &status) != FALSE, c.error == ERROR_SUCCESS) << c.control;
        if (c.error != ERROR_SUCCESS) {
            EXPECT_EQ(GetLastError(), c.error) << c.control;
        }
        // The status was zeroed before the call, so it must be filled in even when the control is
        // refused.
        EXPECT_EQ(status.dwCurrentState, SERVICE_RUNNING) << c.control;
    }
    // Interrogate succeeded too but leaves no line, as the fixture writes down only controls from
    // 128 up.
    EXPECT_EQ(ReadFile(State("user-controls")), "128\n200\n");

    SERVICE_STATUS status{};
    ASSERT_TRUE(ControlService(service, SERVICE_CONTROL_STOP, &status));
    // The reply carries the state the handler reported before it woke the main function.
    EXPECT_EQ(status.dwCurrentState, SERVICE_STOP_PENDING);
    ASSERT_TRUE(WaitForState(SERVICE_STOPPED));
    status = Query();
    EXPECT_EQ(status.dwWin32ExitCode, ERROR_SERVICE_SPECIFIC_ERROR);
    EXPECT_EQ(status.dwServiceSpecificExitCode, 1000u);
    EXPECT_FALSE(ControlService(service, SERVICE_CONTROL_STOP, &status));
    EXPECT_EQ(GetLastError(), ERROR_SERVICE_NOT_ACTIVE);
}

TEST_F(Services, AServiceThatDiesIsStoppedAndAborted)
{
    service = Install(SERVICE_FIXTURE);
    ASSERT_TRUE(StartServiceA(service, 0, nullptr));
    // The status file names the process, so it can be killed without the manager's help and
    // without a last report from the service.
    const auto record = ReadServiceStatusFile(ServiceRunDirectory(Name));
    ASSERT_TRUE(record);
    ASSERT_EQ(kill(static_cast<pid_t>(record->pid), SIGKILL), 0);
    ASSERT_TRUE(WaitForState(SERVICE_STOPPED));
    // The dead process never reported a stop, so state and exit code must be worked out from its
    // absence.
    EXPECT_EQ(Query().dwWin32ExitCode, ERROR_PROCESS_ABORTED);
    // The next instance replaces the dead one's socket.
    ASSERT_TRUE(StartServiceA(service, 0, nullptr)) << GetLastError();
    EXPECT_EQ(Query().dwCurrentState, SERVICE_RUNNING);
}

TEST_F(Services, OutsideTheManagerTheDispatcherServesOnlyInTheForeground)
{
    std::string output;
    // With either variable inherited from the test's own surroundings, the fixture could take
    // itself for a service started by a manager.
    unsetenv("SORVIK_SERVICE_NAME");
    unsetenv("NOTIFY_SOCKET");
    EXPECT_EQ(RunFixture("", output), 1);
    EXPECT_NE(output.find("Error 1063"), std::string::npos) << output;

    // RunFixture reads until the program ends, which would block here, so the fixture runs as a
    // child beside the test.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(SERVICE_FIXTURE, SERVICE_FIXTURE, "--foreground", nullptr);
        _exit(127);
    }
    // Installed just to get a handle for the name; /bin/true is never started. The running state
    // seen next comes from the foreground process.
    service = Install("/bin/true");
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    kill(child, SIGTERM);
    int status = 0;
    // Waiting first makes sure the process is gone, so the status queried below is its final one.
    // SIGTERM must work like an orderly stop, with exit status 0.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Query().dwCurrentState, SERVICE_STOPPED);
    EXPECT_EQ(Query().dwWin32ExitCode, 0u);
    CloseServiceHandle(service);
    // Keeps TearDown from stopping and closing the handle again.
    service = nullptr;
}

TEST(ServiceRunState, MalformedStatusFilesAndFramesAreRefused)
{
    ServiceStatusRecord record{{SERVICE_WIN32_OWN_PROCESS, SERVICE_RUNNING, 5, 0, 0, 1, 2}, 42};
    const std::string image = EncodeServiceStatus(record);
    ASSERT_EQ(image.size(), ServiceStatusFileSize);
    // The span does not own the bytes. A temporary string passed in lives until the end of the
    // whole expression, which is long enough for the decoder called in it.
    const auto bytes = [](const std::string& s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const auto decoded = DecodeServiceStatus(bytes(image));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pid, 42u);
    EXPECT_EQ(decoded->status.dwControlsAccepted, 5u);
    std::string badState = image;
    // Byte 4 belongs to the second four-byte field, the state, and no service state has the number
    // 9.
    badState[4] = 9;
    // One image is cut short, one has a byte too many, one is empty and one has the right size but
    // a bad state.
    for (const std::string& bad : {image.substr(0, 31), image + "x", std::string(), badState})
        EXPECT_FALSE(DecodeServiceStatus(bytes(bad)));
    EXPECT_EQ(DecodeControlRequest(bytes(EncodeControlRequest(128))), 128u);
    EXPECT_FALSE(DecodeControlRequest(bytes(std::string("\x01\x00\x00", 3))));
    const std::string reply = EncodeControlReply({ERROR_INVALID_SERVICE_CONTROL, record.status});
    ASSERT_TRUE(DecodeControlReply(bytes(reply)));
    EXPECT_EQ(DecodeControlReply(bytes(reply))->result, ERROR_INVALID_SERVICE_CONTROL);
    EXPECT_FALSE(DecodeControlReply(bytes(reply.substr(1))));
}

}  // namespace
