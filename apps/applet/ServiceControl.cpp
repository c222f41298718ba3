#include "apps/applet/ServiceControl.h"

#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Texts of the result codes as the applet has always shown them ("Failed to Created" included).
constexpr const char* kCodeTexts[] = {
    "No Error",
    "Invalid Object",
    "Access Denied",
    "Service Database Doesn't Exist",
    "Invalid Parameter Specified in Call to Service Function",
    "Service Already Started",
    "Service Already Stopped",
    "Service Already Installed",
    "Service Not Installed",
    "Service Executable Not Found",
    "Service Database is Locked",
    "Dependency Service Does Not Exist",
    "Dependency Service Failed to Start",
    "Cannot Stop Service - Other Services Dependent",
    "Service is Disabled",
    "Service Logon Failed",
    "Service Has Been Deleted",
    "Failed to Created Thread for Service",
    "Service Request Timed Out",
    "Unexpected Error While Opening Service",
    "Service Rejected Control Command",
    "Invalid Service Name",
    "Unknown Error",
};

struct ErrorCode {
    DWORD error;
    int code;
};

// What each operation makes of a Win32 error; anything not listed is UnknownError.
constexpr ErrorCode kConnectErrors[] = {
    {ERROR_ACCESS_DENIED, CServiceControl::AccessDenied},
    {ERROR_INVALID_PARAMETER, CServiceControl::InvalidParameter},
    {ERROR_DATABASE_DOES_NOT_EXIST, CServiceControl::DatabaseMissing},
};

constexpr ErrorCode kStartErrors[] = {
    {ERROR_PATH_NOT_FOUND, CServiceControl::ExecutableNotFound},
    {ERROR_SERVICE_REQUEST_TIMEOUT, CServiceControl::TimedOut},
    {ERROR_SERVICE_NO_THREAD, CServiceControl::NoThread},
    {ERROR_SERVICE_DATABASE_LOCKED, CServiceControl::DatabaseLocked},
    {ERROR_SERVICE_ALREADY_RUNNING, CServiceControl::AlreadyStarted},
    {ERROR_SERVICE_DISABLED, CServiceControl::Disabled},
    {ERROR_SERVICE_DEPENDENCY_FAIL, CServiceControl::DependencyFailed},
    {ERROR_SERVICE_LOGON_FAILED, CServiceControl::LogonFailed},
    {ERROR_SERVICE_MARKED_FOR_DELETE, CServiceControl::Deleted},
    {ERROR_SERVICE_DEPENDENCY_DELETED, CServiceControl::DependencyMissing},
};

constexpr ErrorCode kStopErrors[] = {
    {ERROR_DEPENDENT_SERVICES_RUNNING, CServiceControl::DependentsRunning},
    {ERROR_INVALID_SERVICE_CONTROL, CServiceControl::ControlRejected},
    {ERROR_SERVICE_REQUEST_TIMEOUT, CServiceControl::TimedOut},
    {ERROR_SERVICE_CANNOT_ACCEPT_CTRL, CServiceControl::AlreadyStopped},
    {ERROR_SERVICE_NOT_ACTIVE, CServiceControl::AlreadyStopped},
};

constexpr ErrorCode kCreateErrors[] = {
    {ERROR_DUP_NAME, CServiceControl::AlreadyInstalled},
    {ERROR_SERVICE_EXISTS, CServiceControl::AlreadyInstalled},
    {ERROR_INVALID_PARAMETER, CServiceControl::InvalidParameter},
    {ERROR_INVALID_NAME, CServiceControl::InvalidName},
};

constexpr ErrorCode kDeleteErrors[] = {
    {ERROR_SERVICE_MARKED_FOR_DELETE, CServiceControl::NotInstalled},
};

template <size_t N>
int CodeOf(const ErrorCode (&table)[N], DWORD error)
{
    const auto found =
        std::find_if(std::begin(table), std::end(table), [error](const ErrorCode& row) { return row.error == error; });
    return found != std::end(table) ? found->code : CServiceControl::UnknownError;
}

const ServiceManagerCalls* currentCalls = nullptr;

// One service handle, closed on every way out.
class ServiceHandle {
public:
    ServiceHandle(const ServiceManagerCalls& calls, SC_HANDLE manager, LPCSTR name, DWORD access)
        : m_calls(calls), m_handle(calls.openService(manager, name, access))
    {
    }
    ~ServiceHandle()
    {
        if (m_handle != nullptr)
            m_calls.close(m_handle);
    }
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;
    SC_HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    const ServiceManagerCalls& m_calls;
    SC_HANDLE m_handle;
};

}  // namespace

const ServiceManagerCalls& PortServiceManager()
{
    static const ServiceManagerCalls calls{
        [](LPCSTR machine, LPCSTR database, DWORD access) { return OpenSCManagerA(machine, database, access); },
        [](SC_HANDLE manager, LPCSTR name, DWORD access) { return OpenServiceA(manager, name, access); },
        [](SC_HANDLE service, LPSERVICE_STATUS status) { return QueryServiceStatus(service, status); },
        [](SC_HANDLE service) { return StartServiceA(service, 0, nullptr); },
        [](SC_HANDLE service, DWORD control, LPSERVICE_STATUS status) {
            return ControlService(service, control, status);
        },
        [](SC_HANDLE manager, LPCSTR name, LPCSTR imagePath) {
            return CreateServiceA(manager,
                                  name,
                                  name,
                                  SERVICE_ALL_ACCESS,
                                  SERVICE_WIN32_OWN_PROCESS,
                                  SERVICE_AUTO_START,
                                  SERVICE_ERROR_NORMAL,
                                  imagePath,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  nullptr);
        },
        [](SC_HANDLE service) { return DeleteService(service); },
        [](SC_HANDLE handle) { return CloseServiceHandle(handle); },
    };
    return calls;
}

const ServiceManagerCalls* UseServiceManager(const ServiceManagerCalls* calls)
{
    const ServiceManagerCalls* previous = currentCalls;
    currentCalls = calls;
    return previous;
}

CServiceControl::CServiceControl() : m_calls(currentCalls != nullptr ? *currentCalls : PortServiceManager())
{
    m_manager = m_calls.openManager(nullptr, "ServicesActive", SC_MANAGER_ALL_ACCESS);
    if (m_manager == nullptr)
        m_connection = CodeOf(kConnectErrors, GetLastError());
}

CServiceControl::~CServiceControl()
{
    Close();
}

int CServiceControl::Close()
{
    if (m_manager == nullptr)
        return NoError;
    const BOOL closed = m_calls.close(m_manager);
    m_manager = nullptr;
    return closed ? NoError : UnknownError;
}

bool CServiceControl::IsInstalled(LPCSTR name)
{
    if (!IsConnected())
        return false;
    return static_cast<bool>(ServiceHandle(m_calls, m_manager, name, SERVICE_QUERY_STATUS));
}

bool CServiceControl::IsRunning(LPCSTR name)
{
    if (!IsConnected())
        return false;
    ServiceHandle service(m_calls, m_manager, name, SERVICE_QUERY_STATUS);
    if (!service)
        return false;
    SERVICE_STATUS status{};
    if (!m_calls.queryStatus(service.get(), &status))
        return false;
    return status.dwCurrentState != SERVICE_STOPPED && status.dwCurrentState != SERVICE_STOP_PENDING;
}

int CServiceControl::Start(LPCSTR name)
{
    if (!IsConnected())
        return InvalidObject;
    if (!IsInstalled(name))
        return NotInstalled;
    ServiceHandle service(m_calls, m_manager, name, SERVICE_START);
    if (!service)
        return OpenFailed;
    if (m_calls.start(service.get()))
        return NoError;
    return CodeOf(kStartErrors, GetLastError());
}

int CServiceControl::Stop(LPCSTR name)
{
    if (!IsConnected())
        return InvalidObject;
    if (!IsInstalled(name))
        return NotInstalled;
    ServiceHandle service(m_calls, m_manager, name, SERVICE_STOP);
    if (!service)
        return OpenFailed;
    SERVICE_STATUS status{};
    if (m_calls.control(service.get(), SERVICE_CONTROL_STOP, &status))
        return NoError;
    return CodeOf(kStopErrors, GetLastError());
}

int CServiceControl::Install(LPCSTR name, LPCSTR imagePath)
{
    if (!IsConnected())
        return InvalidObject;
    if (IsInstalled(name))
        return AlreadyInstalled;
    SC_HANDLE service = m_calls.create(m_manager, name, imagePath);
    if (service == nullptr)
        return CodeOf(kCreateErrors, GetLastError());
    m_calls.close(service);
    return NoError;
}

int CServiceControl::Uninstall(LPCSTR name)
{
    if (!IsConnected())
        return InvalidObject;
    if (!IsInstalled(name))
        return NotInstalled;
    if (IsRunning(name)) {
        const int stopped = Stop(name);
        if (stopped != NoError)
            return stopped;
    }
    ServiceHandle service(m_calls, m_manager, name, STANDARD_RIGHTS_REQUIRED);
    if (!service)
        return OpenFailed;
    if (m_calls.remove(service.get()))
        return NoError;
    return CodeOf(kDeleteErrors, GetLastError());
}

const char* CServiceControl::ErrorText(int code)
{
    const size_t index = code >= 0 && code < static_cast<int>(std::size(kCodeTexts))
                             ? static_cast<size_t>(code)
                             : static_cast<size_t>(UnknownError);
    std::strncpy(m_text, kCodeTexts[index], sizeof m_text - 1);
    return m_text;
}
