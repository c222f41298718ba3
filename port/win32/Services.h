// The service control manager of our own: the service side (dispatcher, control handler, status) and the
// manager side that installers, the applet and administrators call. Failures set the last error to the
// home platform's numbers.
//
// A service is the registry key SYSTEM\CurrentControlSet\Services\NAME of the machine part (ImagePath,
// Type, Start, ErrorControl, DisplayName, ObjectName). While it runs, it keeps in $SORVIK_ROOT/run/scm/NAME/:
//   lock     flock held for the process's life: free means stopped, so a process that dies is stopped;
//   status   its SERVICE_STATUS and pid, replaced atomically by every SetServiceStatus;
//   control  a SOCK_SEQPACKET socket: a request is one u32 control code, the reply one u32 result and the
//            status. Only root, the service's own account and members of the group "sorvik" are answered;
//            a client talks only to a server that is root or owns the run directory.
// Under systemd (NOTIFY_SOCKET) the service also sends READY=1, STOPPING=1 and STATUS= datagrams.
#pragma once

#include "port/win32/WinTypes.h"

struct ScHandleObject;
using SC_HANDLE = ScHandleObject*;
using SERVICE_STATUS_HANDLE = ScHandleObject*;

struct SERVICE_STATUS {
    DWORD dwServiceType;
    DWORD dwCurrentState;
    DWORD dwControlsAccepted;
    DWORD dwWin32ExitCode;
    DWORD dwServiceSpecificExitCode;
    DWORD dwCheckPoint;
    DWORD dwWaitHint;
};
using LPSERVICE_STATUS = SERVICE_STATUS*;

using LPSERVICE_MAIN_FUNCTIONA = void (*)(DWORD argc, LPSTR* argv);
using LPHANDLER_FUNCTION = void (*)(DWORD control);

struct SERVICE_TABLE_ENTRYA {
    LPSTR lpServiceName;
    LPSERVICE_MAIN_FUNCTIONA lpServiceProc;
};

constexpr DWORD SERVICE_WIN32_OWN_PROCESS = 0x10;

constexpr DWORD SERVICE_STOPPED = 1;
constexpr DWORD SERVICE_START_PENDING = 2;
constexpr DWORD SERVICE_STOP_PENDING = 3;
constexpr DWORD SERVICE_RUNNING = 4;
constexpr DWORD SERVICE_CONTINUE_PENDING = 5;
constexpr DWORD SERVICE_PAUSE_PENDING = 6;
constexpr DWORD SERVICE_PAUSED = 7;

constexpr DWORD SERVICE_ACCEPT_STOP = 1;
constexpr DWORD SERVICE_ACCEPT_PAUSE_CONTINUE = 2;
constexpr DWORD SERVICE_ACCEPT_SHUTDOWN = 4;

constexpr DWORD SERVICE_CONTROL_STOP = 1;
constexpr DWORD SERVICE_CONTROL_PAUSE = 2;
constexpr DWORD SERVICE_CONTROL_CONTINUE = 3;
constexpr DWORD SERVICE_CONTROL_INTERROGATE = 4;
constexpr DWORD SERVICE_CONTROL_SHUTDOWN = 5;

constexpr DWORD SERVICE_AUTO_START = 2;
constexpr DWORD SERVICE_DEMAND_START = 3;
constexpr DWORD SERVICE_ERROR_NORMAL = 1;

constexpr DWORD SC_MANAGER_ALL_ACCESS = 0xF003F;
constexpr DWORD SERVICE_QUERY_STATUS = 0x0004;
constexpr DWORD SERVICE_START = 0x0010;
constexpr DWORD SERVICE_STOP = 0x0020;
constexpr DWORD SERVICE_USER_DEFINED_CONTROL = 0x0100;
constexpr DWORD SERVICE_ALL_ACCESS = 0xF01FF;
constexpr DWORD DELETE = 0x10000;
constexpr DWORD STANDARD_RIGHTS_REQUIRED = 0xF0000;

// --- Service side -------------------------------------------------------------------------------------

// Blocks SIGTERM, SIGINT, SIGHUP and SIGUSR1 in the calling thread, so that threads started after it
// inherit the mask and the dispatcher alone receives them. A service calls it first in main.
void BlockServiceControlSignals();

// Serves when the process was started by StartService (SORVIK_SERVICE_NAME), by systemd (NOTIFY_SOCKET)
// or with the argument --foreground; otherwise fails with ERROR_FAILED_SERVICE_CONTROLLER_CONNECT. The
// first entry's name is the service's, and its main function runs on a thread of its own while the calling
// thread dispatches controls: SIGTERM (and SIGINT in the foreground) is SERVICE_CONTROL_STOP, SIGUSR1
// control 128, and the control socket's requests. Returns TRUE once the main function has returned. A
// second instance of the service fails with ERROR_SERVICE_ALREADY_RUNNING.
BOOL StartServiceCtrlDispatcherA(const SERVICE_TABLE_ENTRYA* table);
// Null with ERROR_SERVICE_DOES_NOT_EXIST unless the dispatcher serves this name.
SERVICE_STATUS_HANDLE RegisterServiceCtrlHandlerA(LPCSTR name, LPHANDLER_FUNCTION handler);
BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, LPSERVICE_STATUS status);

// --- Manager side -------------------------------------------------------------------------------------

// Only the local computer and the database "ServicesActive" (or null) exist.
SC_HANDLE OpenSCManagerA(LPCSTR machineName, LPCSTR databaseName, DWORD desiredAccess);
SC_HANDLE OpenServiceA(SC_HANDLE manager, LPCSTR serviceName, DWORD desiredAccess);
// The image path must be absolute (ERROR_INVALID_PARAMETER); a name holding a path separator or a control
// character is ERROR_INVALID_NAME. Dependencies and accounts other than the local system are not kept.
SC_HANDLE CreateServiceA(SC_HANDLE manager,
                         LPCSTR serviceName,
                         LPCSTR displayName,
                         DWORD desiredAccess,
                         DWORD serviceType,
                         DWORD startType,
                         DWORD errorControl,
                         LPCSTR binaryPathName,
                         LPCSTR loadOrderGroup,
                         LPDWORD tagId,
                         LPCSTR dependencies,
                         LPCSTR serviceStartName,
                         LPCSTR password);
// Launches the image detached (its own session, output appended to $SORVIK_ROOT/log/NAME.log) with
// SORVIK_ROOT and SORVIK_SERVICE_NAME set, and returns once its status has left START_PENDING
// (ERROR_SERVICE_REQUEST_TIMEOUT after 30 s). A missing or non-executable image is ERROR_PATH_NOT_FOUND;
// when the caller is root, an image or image directory that is not root's, or that group or others may
// write, is ERROR_ACCESS_DENIED: the image runs with the caller's rights.
BOOL StartServiceA(SC_HANDLE service, DWORD argc, LPCSTR* argv);
// Not running: ERROR_SERVICE_NOT_ACTIVE; a control the service does not accept: ERROR_INVALID_SERVICE_CONTROL;
// a service stopping or not yet registered: ERROR_SERVICE_CANNOT_ACCEPT_CTRL. The status is filled whenever
// the service answered.
BOOL ControlService(SC_HANDLE service, DWORD control, LPSERVICE_STATUS status);
// A service whose process has gone is STOPPED; one that died without reporting STOPPED has the Win32 exit
// code ERROR_PROCESS_ABORTED.
BOOL QueryServiceStatus(SC_HANDLE service, LPSERVICE_STATUS status);
// Removes the registration; a running service goes on until it stops. A second delete of one handle's
// service gives ERROR_SERVICE_MARKED_FOR_DELETE.
BOOL DeleteService(SC_HANDLE service);
BOOL CloseServiceHandle(SC_HANDLE handle);

inline constexpr auto& StartServiceCtrlDispatcher = StartServiceCtrlDispatcherA;
inline constexpr auto& RegisterServiceCtrlHandler = RegisterServiceCtrlHandlerA;
inline constexpr auto& OpenSCManager = OpenSCManagerA;
inline constexpr auto& OpenService = OpenServiceA;
inline constexpr auto& CreateService = CreateServiceA;
inline constexpr auto& StartService = StartServiceA;
using SERVICE_TABLE_ENTRY = SERVICE_TABLE_ENTRYA;
