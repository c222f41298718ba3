// sorvik-sc: the service manager on the command line, for administrators and tests.
//   sorvik-sc install NAME PATH | start NAME | stop NAME | query NAME | control NAME CODE | delete NAME
// Exit status 0 on success; a failure prints the error number and its text on standard error.
#include "port/win32/ErrorText.h"
#include "port/win32/LastError.h"
#include "port/win32/Services.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Fail(const char* what)
{
    const DWORD error = GetLastError();
    const char* text = SystemMessageText(error);
    std::fprintf(
        stderr, "sorvik-sc: %s: Error %u%s%s", what, error, text != nullptr ? ": " : "\n", text != nullptr ? text : "");
    return 1;
}

int Usage()
{
    std::fputs(
        "usage: sorvik-sc install NAME PATH | start NAME | stop NAME | query NAME | control NAME CODE | "
        "delete NAME\n",
        stderr);
    return 2;
}

const char* StateName(DWORD state)
{
    static const char* const names[] = {
        "STOPPED", "START_PENDING", "STOP_PENDING", "RUNNING", "CONTINUE_PENDING", "PAUSE_PENDING", "PAUSED"};
    return state >= 1 && state <= 7 ? names[state - 1] : "UNKNOWN";
}

void PrintStatus(const SERVICE_STATUS& status)
{
    std::printf("STATE: %s\nWIN32_EXIT_CODE: %u\nSERVICE_EXIT_CODE: %u\n",
                StateName(status.dwCurrentState),
                status.dwWin32ExitCode,
                status.dwServiceSpecificExitCode);
}

bool ParseCode(const char* text, DWORD& code)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value > 0xFFFFFFFFul)
        return false;
    code = static_cast<DWORD>(value);
    return true;
}

struct Handle {
    SC_HANDLE value;
    ~Handle()
    {
        if (value != nullptr)
            CloseServiceHandle(value);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    const char* name = argv[2];
    Handle manager{OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)};
    if (manager.value == nullptr)
        return Fail("OpenSCManager");
    if (command == "install") {
        if (argc != 4)
            return Usage();
        Handle service{CreateServiceA(manager.value,
                                      name,
                                      name,
                                      SERVICE_ALL_ACCESS,
                                      SERVICE_WIN32_OWN_PROCESS,
                                      SERVICE_AUTO_START,
                                      SERVICE_ERROR_NORMAL,
                                      argv[3],
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr)};
        return service.value != nullptr ? 0 : Fail("CreateService");
    }
    if (argc != (command == "control" ? 4 : 3))
        return Usage();
    Handle service{OpenServiceA(manager.value, name, SERVICE_ALL_ACCESS)};
    if (service.value == nullptr)
        return Fail("OpenService");
    SERVICE_STATUS status{};
    if (command == "start")
        return StartServiceA(service.value, 0, nullptr) ? 0 : Fail("StartService");
    if (command == "stop")
        return ControlService(service.value, SERVICE_CONTROL_STOP, &status) ? 0 : Fail("ControlService");
    if (command == "control") {
        DWORD code = 0;
        if (!ParseCode(argv[3], code))
            return Usage();
        return ControlService(service.value, code, &status) ? 0 : Fail("ControlService");
    }
    if (command == "query") {
        if (!QueryServiceStatus(service.value, &status))
            return Fail("QueryServiceStatus");
        PrintStatus(status);
        return 0;
    }
    if (command == "delete")
        return DeleteService(service.value) ? 0 : Fail("DeleteService");
    return Usage();
}
