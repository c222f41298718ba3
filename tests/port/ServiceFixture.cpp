// A small service for the manager's tests: runs until stopped, appends every user control it gets to
// $SORVIK_ROOT/user-controls, and stops with the service-specific exit code in FIXTURE_EXIT_CODE.
#include "port/win32/LastError.h"
#include "port/win32/Services.h"
#include "port/win32/WinError.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace {

// Set by ServiceMain before its first Report, since Report needs it.
SERVICE_STATUS_HANDLE statusHandle = nullptr;
std::mutex lock;
std::condition_variable stopped;
bool stopRequested = false;

// A nonzero specific code is sent along with ERROR_SERVICE_SPECIFIC_ERROR, which tells the reader
// to look at it; zero reports success.
void Report(DWORD state, DWORD accepted, DWORD specific = 0)
{
    SERVICE_STATUS status{
        SERVICE_WIN32_OWN_PROCESS, state, accepted, specific ? ERROR_SERVICE_SPECIFIC_ERROR : 0, specific, 0, 0};
    SetServiceStatus(statusHandle, &status);
}

void Handler(DWORD control)
{
    if (control == SERVICE_CONTROL_STOP) {
        // Reported before the flag is set: once woken, ServiceMain reports SERVICE_STOPPED, and a
        // late pending state would overwrite it.
        Report(SERVICE_STOP_PENDING, 0);
        std::lock_guard guard(lock);
        stopRequested = true;
        stopped.notify_all();
    } else if (control >= 128) {
        // The stream is a temporary, so the line is written and the file closed before the handler
        // returns.
        std::ofstream(std::string(std::getenv("SORVIK_ROOT")) + "/user-controls", std::ios::app) << control << "\n";
    }
}

void ServiceMain(DWORD, LPSTR*)
{
    statusHandle = RegisterServiceCtrlHandlerA("Fixture Service", Handler);
    if (statusHandle == nullptr)
        return;
    Report(SERVICE_RUNNING, SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN);
    std::unique_lock guard(lock);
    // The condition also covers a stop that came before the wait began.
    stopped.wait(guard, [] { return stopRequested; });
    const char* exitCode = std::getenv("FIXTURE_EXIT_CODE");
    Report(SERVICE_STOPPED, 0, exitCode != nullptr ? static_cast<DWORD>(std::atoi(exitCode)) : 0);
}

}  // namespace

int main()
{
    BlockServiceControlSignals();
    char name[] = "Fixture Service";
    // The entry of null pointers ends the table.
    const SERVICE_TABLE_ENTRYA table[] = {{name, ServiceMain}, {nullptr, nullptr}};
    if (!StartServiceCtrlDispatcherA(table)) {
        std::fprintf(stderr, "dispatcher: Error %u\n", GetLastError());
        return 1;
    }
    return 0;
}
