// A service manager for the applet's tests: one service whose state and failures the test sets, with
// every call counted and every handle checked back in.
#pragma once

#include "apps/applet/ServiceControl.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <cstdint>
#include <string>

// The constructor fills a table of lambdas that hold this and registers the table's address; the
// destructor puts the earlier table back. The object must therefore stay where it is, which is why
// it cannot be copied, and nested fakes have to go in reverse order.
class FakeServiceManager {
public:
    FakeServiceManager()
    {
        calls.openManager = [this](LPCSTR, LPCSTR, DWORD) {
            return Fail(managerError) ? nullptr : Open();
        };
        calls.openService = [this](SC_HANDLE, LPCSTR name, DWORD access) -> SC_HANDLE {
            if (!installed || name != std::string(AutoAnalysisServiceName)) {
                SetLastError(ERROR_SERVICE_DOES_NOT_EXIST);
                return nullptr;
            }
            // One shared bit is enough: with refusedAccess 0x30 an open asking for 0x10 is denied,
            // and one asking for 0x01 passes.
            if ((access & refusedAccess) != 0) {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
            return Open();
        };
        calls.queryStatus = [this](SC_HANDLE, LPSERVICE_STATUS status) {
            if (Fail(queryError))
                return FALSE;
            // Only the state is filled in; the other fields keep what the caller had in them.
            status->dwCurrentState = state;
            return TRUE;
        };
        calls.start = [this](SC_HANDLE) {
            ++starts;
            // With startFailures at 2, the first two calls fail with startError and the third sets
            // SERVICE_RUNNING; starts then reads 3.
            if (startFailures > 0) {
                --startFailures;
                SetLastError(startError);
                return FALSE;
            }
            state = SERVICE_RUNNING;
            return TRUE;
        };
        calls.control = [this](SC_HANDLE, DWORD control, LPSERVICE_STATUS) {
            ++controls;
            if (Fail(controlError))
                return FALSE;
            // Other controls succeed and leave the state alone.
            if (control == SERVICE_CONTROL_STOP)
                state = SERVICE_STOPPED;
            return TRUE;
        };
        calls.create = [this](SC_HANDLE, LPCSTR, LPCSTR imagePath) -> SC_HANDLE {
            ++creates;
            // Recorded before the failure check, so a refused create still shows the path it was
            // asked for.
            image = imagePath;
            if (Fail(createError))
                return nullptr;
            installed = true;
            state = SERVICE_STOPPED;
            return Open();
        };
        calls.remove = [this](SC_HANDLE) {
            ++deletes;
            if (Fail(deleteError))
                return FALSE;
            // The state stays as it was; the next successful create resets it to stopped.
            installed = false;
            return TRUE;
        };
        calls.close = [this](SC_HANDLE) {
            // The handle's value is not looked at. After balanced use the count is 0; above that a
            // handle was left open, below it one was closed twice.
            --openHandles;
            return TRUE;
        };
        previous = UseServiceManager(&calls);
    }
    ~FakeServiceManager() { UseServiceManager(previous); }
    FakeServiceManager(const FakeServiceManager&) = delete;
    FakeServiceManager& operator=(const FakeServiceManager&) = delete;

    // The service as the manager has it.
    bool installed = false;
    DWORD state = SERVICE_STOPPED;
    std::string image;
    // Win32 errors to fail with (0: succeed); service opens asking for refusedAccess are denied.
    DWORD managerError = 0, queryError = 0, startError = ERROR_SERVICE_REQUEST_TIMEOUT, controlError = 0,
          createError = 0, deleteError = 0;
    DWORD refusedAccess = 0;
    // Starts that fail with startError before one succeeds.
    int startFailures = 0;

    int starts = 0, controls = 0, creates = 0, deletes = 0;
    int openHandles = 0;

private:
    // True means the call must fail, with the last error already set; 0 leaves the last error
    // untouched.
    static bool Fail(DWORD error)
    {
        if (error == 0)
            return false;
        SetLastError(error);
        return true;
    }
    SC_HANDLE Open()
    {
        // Counting first makes the first handle 0x1001, so it is never taken for null. Values can
        // repeat: after two opens and one close, the next open gives 0x1002 again.
        ++openHandles;
        return reinterpret_cast<SC_HANDLE>(static_cast<std::uintptr_t>(0x1000 + openHandles));
    }

    ServiceManagerCalls calls;
    const ServiceManagerCalls* previous;
};
