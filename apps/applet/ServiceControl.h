// CServiceControl: the applet's hold on the service control manager for one handler. Every operation
// reports a small result code that ErrorText turns into words; the same Win32 error can mean different
// codes in different operations (a service marked for deletion is "deleted" to Start, "not installed" to
// Uninstall), which is how the page words its boxes.
//
// The manager is reached through ServiceManagerCalls, the port layer's calls by default, so that tests
// can put a manager in its place that fails on purpose.
#pragma once

#include "port/win32/Services.h"
#include "port/win32/WinTypes.h"

#include <functional>

// The service this applet controls; also its display name.
inline constexpr const char* AutoAnalysisServiceName = "Sorvik Automatic Analysis";

struct ServiceManagerCalls {
    std::function<SC_HANDLE(LPCSTR machine, LPCSTR database, DWORD access)> openManager;
    std::function<SC_HANDLE(SC_HANDLE manager, LPCSTR name, DWORD access)> openService;
    std::function<BOOL(SC_HANDLE service, LPSERVICE_STATUS status)> queryStatus;
    std::function<BOOL(SC_HANDLE service)> start;
    std::function<BOOL(SC_HANDLE service, DWORD control, LPSERVICE_STATUS status)> control;
    std::function<SC_HANDLE(SC_HANDLE manager, LPCSTR name, LPCSTR imagePath)> create;
    std::function<BOOL(SC_HANDLE service)> remove;
    std::function<BOOL(SC_HANDLE handle)> close;
};

// The port layer's service manager.
const ServiceManagerCalls& PortServiceManager();
// Makes calls the manager of every CServiceControl made afterwards (null: the port layer's) and returns
// the one it replaced. The calls must outlive their use.
const ServiceManagerCalls* UseServiceManager(const ServiceManagerCalls* calls);

class CServiceControl {
public:
    enum Code : int {
        NoError = 0,
        InvalidObject = 1,
        AccessDenied = 2,
        DatabaseMissing = 3,
        InvalidParameter = 4,
        AlreadyStarted = 5,
        AlreadyStopped = 6,
        AlreadyInstalled = 7,
        NotInstalled = 8,
        ExecutableNotFound = 9,
        DatabaseLocked = 10,
        DependencyMissing = 11,
        DependencyFailed = 12,
        DependentsRunning = 13,
        Disabled = 14,
        LogonFailed = 15,
        Deleted = 16,
        NoThread = 17,
        TimedOut = 18,
        OpenFailed = 19,
        ControlRejected = 20,
        InvalidName = 21,
        UnknownError = 22,
    };

    // Connects to the local manager, database "ServicesActive", with full manager access.
    CServiceControl();
    ~CServiceControl();
    CServiceControl(const CServiceControl&) = delete;
    CServiceControl& operator=(const CServiceControl&) = delete;

    // Lets go of the manager; 0, or the code of a failed close.
    int Close();
    bool IsConnected() const { return m_manager != nullptr; }
    // 0, or 2, 3, 4 or 22 for a failed connection.
    int ConnectionResult() const { return m_connection; }

    bool IsInstalled(LPCSTR name);
    // Anything but stopped and stop pending counts as running.
    bool IsRunning(LPCSTR name);
    int Start(LPCSTR name);
    // 0 means only that the service took the request: it may still be stopping.
    int Stop(LPCSTR name);
    // An own-process service of the local system that starts with the system; never started here.
    int Install(LPCSTR name, LPCSTR imagePath);
    // Stops a running service first; a refused stop is returned and nothing is deleted.
    int Uninstall(LPCSTR name);

    // The code's text, in a buffer of this object valid until the next call.
    const char* ErrorText(int code);

private:
    const ServiceManagerCalls& m_calls;
    SC_HANDLE m_manager = nullptr;
    int m_connection = 0;
    char m_text[64] = {};
};
