/*
 * The system calls back through plain static functions, so the one object registers itself in a
 * process-wide pointer, where ServiceMain and Handler find it. StartDispatcher hands control to
 * the dispatcher; RunService then registers the control handler, reports RUNNING, calls the
 * derived class's Run and turns an escaping exception into exit codes before it reports STOPPED.
 * Controls come in through Handler and reach the virtual handlers by way of OnControl. After
 * construction, every status change is made under m_lock.
 */
#include "apps/service/NTService.h"

#include "apps/service/ServiceExceptions.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <atomic>
#include <vector>

namespace {

// Taken once per process and never given back: a second service object, even after the first has gone,
// is refused.
std::atomic<std::uint32_t> instanceFlag{0};
std::atomic<NTService*> instance{nullptr};

}  // namespace

NTService::NTService(const char* name, DWORD controlsAccepted) : m_name(name)
{
    // The mask keeps the bits for stop (1), pause and continue (2) and shutdown (4): 13 becomes 5,
    // stop and shutdown.
    m_initialStatus = {SERVICE_WIN32_OWN_PROCESS, SERVICE_START_PENDING, controlsAccepted & 7, 0, 0, 0, 0};
    m_status = m_initialStatus;
    // exchange returns the former value, so the first constructor alone sees 0. The pointer is
    // stored after this test, so a refused object never replaces the first.
    if (instanceFlag.exchange(1) != 0)
        throw ServiceAlreadyExistsException();
    instance.store(this);
}

NTService::~NTService() = default;

void NTService::StartDispatcher()
{
    // The table takes a writable name, so it gets a terminated copy that lives until the
    // dispatcher returns.
    std::vector<char> name(m_name.begin(), m_name.end());
    name.push_back('\0');
    const SERVICE_TABLE_ENTRYA table[] = {{name.data(), &NTService::ServiceMain}, {nullptr, nullptr}};
    {
        std::lock_guard guard(m_lock);
        m_status = m_initialStatus;
    }
    if (!StartServiceCtrlDispatcherA(table))
        throw ServiceException("StartServiceCtrlDispatcher", GetLastError());
}

void NTService::ServiceMain(DWORD, LPSTR*)
{
    try {
        if (NTService* service = instance.load())
            service->RunService();
    } catch (...) {
    }
}

void NTService::Handler(DWORD control)
{
    try {
        if (NTService* service = instance.load())
            service->OnControl(control);
    } catch (...) {
    }
}

void NTService::OnControl(DWORD control)
{
    switch (control) {
    case SERVICE_CONTROL_STOP:
        OnStop();
        break;
    case SERVICE_CONTROL_PAUSE:
        OnPause();
        break;
    case SERVICE_CONTROL_CONTINUE:
        OnContinue();
        break;
    case SERVICE_CONTROL_INTERROGATE:
        OnInterrogate();
        break;
    case SERVICE_CONTROL_SHUTDOWN:
        OnShutdown();
        break;
    default:
        OnUserControl(control);
    }
}

void NTService::RunService()
{
    // SetStopped throws when the report fails. Swallowing that here keeps a finished Run from
    // landing in the handlers below and being given an error code.
    const auto stopQuietly = [this] {
        try {
            SetStopped();
        } catch (...) {
        }
    };
    // The first exit code wins: if Run sets 5 and then throws, 5 stays.
    const auto setIfUnset = [this](auto set) {
        if (GetStatus().dwWin32ExitCode == 0)
            set();
    };
    try {
        SERVICE_STATUS_HANDLE handle = RegisterServiceCtrlHandlerA(m_name.c_str(), &NTService::Handler);
        if (handle == nullptr)
            throw ServiceException("RegisterServiceCtrlHandler", GetLastError());
        {
            std::lock_guard guard(m_lock);
            m_statusHandle = handle;
        }
        SetRunning();
        ClearExitCodes();
        Run();
        stopQuietly();
        return;
    } catch (const ServiceException& e) {
        // This handler must precede the one for NTException, its base class. A code of 0 would
        // look like success, so it is replaced by the specific code 100; the handlers below use
        // 200 and 300 in the same way.
        setIfUnset([&] {
            if (e.GetErrorCode() == 0)
                SetServiceSpecificExitCode(100);
            else if (e.GetErrorCode() == ERROR_SERVICE_SPECIFIC_ERROR)
                SetServiceSpecificExitCode(e.GetServiceSpecificCode());
            else
                SetWin32ExitCode(e.GetErrorCode());
        });
    } catch (const NTException& e) {
        setIfUnset([&] {
            if (e.GetErrorCode() == 0 || e.GetErrorCode() == ERROR_SERVICE_SPECIFIC_ERROR)
                SetServiceSpecificExitCode(200);
            else
                SetWin32ExitCode(e.GetErrorCode());
        });
    } catch (...) {
        setIfUnset([&] { SetServiceSpecificExitCode(300); });
    }
    stopQuietly();
}

void NTService::ReportStatus()
{
    // Until RunService has stored the handle, changes are kept in m_status but not sent.
    if (m_statusHandle == nullptr)
        return;
    SERVICE_STATUS copy = m_status;
    if (!SetServiceStatus(m_statusHandle, &copy))
        throw ServiceException("SetServiceStatus", GetLastError());
}

void NTService::SetState(DWORD state, DWORD checkPoint, DWORD waitHint)
{
    std::lock_guard guard(m_lock);
    m_status.dwCurrentState = state;
    m_status.dwCheckPoint = checkPoint;
    m_status.dwWaitHint = waitHint;
    ReportStatus();
}

void NTService::SetRunning()
{
    SetState(SERVICE_RUNNING, 0, 0);
}
void NTService::SetStopped()
{
    SetState(SERVICE_STOPPED, 0, 0);
}
void NTService::SetStopPending(DWORD waitHint)
{
    // Pending states start at checkpoint 1 and Checkpoint counts on from there, 2, 3 and so on, to
    // show progress; settled states return to 0.
    SetState(SERVICE_STOP_PENDING, 1, waitHint);
}
void NTService::SetPausePending(DWORD waitHint)
{
    SetState(SERVICE_PAUSE_PENDING, 1, waitHint);
}
void NTService::SetPaused()
{
    SetState(SERVICE_PAUSED, 0, 0);
}
void NTService::SetContinuePending(DWORD waitHint)
{
    SetState(SERVICE_CONTINUE_PENDING, 1, waitHint);
}

void NTService::Checkpoint()
{
    std::lock_guard guard(m_lock);
    ++m_status.dwCheckPoint;
    ReportStatus();
}

void NTService::Checkpoint(DWORD waitHint)
{
    std::lock_guard guard(m_lock);
    ++m_status.dwCheckPoint;
    m_status.dwWaitHint = waitHint;
    ReportStatus();
}

// The exit-code methods change the stored status without reporting it; the codes go out with the
// next report, in RunService that of SetStopped.
void NTService::ClearExitCodes()
{
    std::lock_guard guard(m_lock);
    m_status.dwWin32ExitCode = 0;
    m_status.dwServiceSpecificExitCode = 0;
}

void NTService::SetWin32ExitCode(DWORD code)
{
    std::lock_guard guard(m_lock);
    m_status.dwWin32ExitCode = code;
    // The specific code has meaning only beside ERROR_SERVICE_SPECIFIC_ERROR, so any other code
    // clears it.
    if (code != ERROR_SERVICE_SPECIFIC_ERROR)
        m_status.dwServiceSpecificExitCode = 0;
}

void NTService::SetServiceSpecificExitCode(DWORD code)
{
    std::lock_guard guard(m_lock);
    m_status.dwWin32ExitCode = ERROR_SERVICE_SPECIFIC_ERROR;
    m_status.dwServiceSpecificExitCode = code;
}

void NTService::ReportCurrentStatus()
{
    std::lock_guard guard(m_lock);
    ReportStatus();
}

SERVICE_STATUS NTService::GetStatus()
{
    std::lock_guard guard(m_lock);
    return m_status;
}
