// The base class of the service: its name and status under one lock, the state setters that report the
// status to the service manager, the dispatcher, and the mapping of controls to virtual handlers. One
// object per process.
#pragma once

#include "port/win32/Services.h"

#include <mutex>
#include <string>

class NTService {
public:
    NTService(const char* name, DWORD controlsAccepted);
    NTService(const NTService&) = delete;
    NTService& operator=(const NTService&) = delete;
    virtual ~NTService() = 0;

    virtual void Run() = 0;
    virtual void OnContinue() {}
    virtual void OnInterrogate() { ReportCurrentStatus(); }
    virtual void OnPause() {}
    virtual void OnShutdown() { OnStop(); }
    virtual void OnStop() {}
    virtual void OnUserControl(DWORD) {}

    // Runs the dispatcher; returns once the service has stopped. Throws ServiceException on failure.
    void StartDispatcher();
    void OnControl(DWORD control);
    // The service main function's work: register, report RUNNING, Run, report STOPPED.
    void RunService();

    void SetRunning();
    void SetStopped();
    void SetStopPending(DWORD waitHint);
    void SetPausePending(DWORD waitHint);
    void SetPaused();
    void SetContinuePending(DWORD waitHint);
    void Checkpoint();
    void Checkpoint(DWORD waitHint);

    void ClearExitCodes();
    void SetWin32ExitCode(DWORD code);
    void SetServiceSpecificExitCode(DWORD code);

    void ReportCurrentStatus();
    SERVICE_STATUS GetStatus();

    bool AcceptsStop() { return (GetStatus().dwControlsAccepted & SERVICE_ACCEPT_STOP) != 0; }
    bool AcceptsPauseContinue() { return (GetStatus().dwControlsAccepted & SERVICE_ACCEPT_PAUSE_CONTINUE) != 0; }
    bool AcceptsShutdown() { return (GetStatus().dwControlsAccepted & SERVICE_ACCEPT_SHUTDOWN) != 0; }
    bool IsStopped() { return GetStatus().dwCurrentState == SERVICE_STOPPED; }
    bool IsStartPending() { return GetStatus().dwCurrentState == SERVICE_START_PENDING; }
    bool IsStopPending() { return GetStatus().dwCurrentState == SERVICE_STOP_PENDING; }
    bool IsRunning() { return GetStatus().dwCurrentState == SERVICE_RUNNING; }
    bool IsContinuePending() { return GetStatus().dwCurrentState == SERVICE_CONTINUE_PENDING; }
    bool IsPausePending() { return GetStatus().dwCurrentState == SERVICE_PAUSE_PENDING; }
    bool IsPaused() { return GetStatus().dwCurrentState == SERVICE_PAUSED; }
    DWORD GetWin32ExitCode() { return GetStatus().dwWin32ExitCode; }
    DWORD GetServiceSpecificExitCode() { return GetStatus().dwServiceSpecificExitCode; }
    DWORD GetCheckPoint() { return GetStatus().dwCheckPoint; }
    DWORD GetWaitHint() { return GetStatus().dwWaitHint; }

    const std::string& GetName() const { return m_name; }

    static void ServiceMain(DWORD argc, LPSTR* argv);
    static void Handler(DWORD control);

private:
    // Called with the lock held.
    void ReportStatus();
    void SetState(DWORD state, DWORD checkPoint, DWORD waitHint);

    std::string m_name;
    SERVICE_STATUS_HANDLE m_statusHandle = nullptr;
    std::recursive_mutex m_lock;
    SERVICE_STATUS m_status{};
    SERVICE_STATUS m_initialStatus{};
};
