// The manager's questions to a service: its status, read from its run directory, and controls, sent
// over its control socket to a server that is root or owns the directory.
#include "port/win32/Services.h"

#include "port/win32/LastError.h"
#include "port/win32/ServiceRunState.h"
#include "port/win32/WinError.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A reply may wait for the service's handler, which may take its time over a stop.
constexpr int ControlReplyTimeoutMs = 30000;

ScHandleObject* ServiceOf(SC_HANDLE handle, DWORD access)
{
    if (!IsLiveScHandle(handle) || handle->kind != ScHandleObject::Kind::Service) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if ((handle->access & access) != access) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return handle;
}

bool IsTrustedServer(int fd, const std::string& directory)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    struct stat owner {};
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer ||
        stat(directory.c_str(), &owner) != 0)
        return false;
    return peer.uid == 0 || peer.uid == owner.st_uid;
}

int ConnectToService(const std::string& directory)
{
    sockaddr_un address{};
    if (!ControlSocketAddress(directory, address))
        return -1;
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !IsTrustedServer(fd, directory)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

BOOL QueryServiceStatus(SC_HANDLE handle, LPSERVICE_STATUS status)
{
    const ScHandleObject* service = ServiceOf(handle, SERVICE_QUERY_STATUS);
    if (service == nullptr)
        return FALSE;
    if (status == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string directory = ServiceRunDirectory(service->name);
    // Read the status before probing the lock: a service that stops in between is then seen stopped.
    const auto record = ReadServiceStatusFile(directory);
    SERVICE_STATUS result =
        record ? record->status : SERVICE_STATUS{SERVICE_WIN32_OWN_PROCESS, SERVICE_STOPPED, 0, 0, 0, 0, 0};
    if (!IsServiceLockHeld(directory) && result.dwCurrentState != SERVICE_STOPPED) {
        result.dwCurrentState = SERVICE_STOPPED;
        result.dwWin32ExitCode = ERROR_PROCESS_ABORTED;
        result.dwServiceSpecificExitCode = 0;
        result.dwControlsAccepted = result.dwCheckPoint = result.dwWaitHint = 0;
    }
    *status = result;
    return TRUE;
}

BOOL ControlService(SC_HANDLE handle, DWORD control, LPSERVICE_STATUS status)
{
    DWORD access = SERVICE_USER_DEFINED_CONTROL;
    if (control == SERVICE_CONTROL_STOP)
        access = SERVICE_STOP;
    else if (control == SERVICE_CONTROL_INTERROGATE)
        access = SERVICE_QUERY_STATUS;
    const ScHandleObject* service = ServiceOf(handle, access);
    if (service == nullptr)
        return FALSE;
    const std::string directory = ServiceRunDirectory(service->name);
    // A service that has reported itself stopped may still hold its lock while its process ends.
    const auto reportedStopped = [&directory] {
        const auto record = ReadServiceStatusFile(directory);
        return record && record->status.dwCurrentState == SERVICE_STOPPED;
    };
    if (!IsServiceLockHeld(directory) || reportedStopped()) {
        SetLastError(ERROR_SERVICE_NOT_ACTIVE);
        return FALSE;
    }
    const int fd = ConnectToService(directory);
    if (fd < 0) {
        SetLastError(errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_SERVICE_NOT_ACTIVE);
        return FALSE;
    }
    const std::string request = EncodeControlRequest(control);
    std::uint8_t buffer[ServiceControlReplySize + 1];
    pollfd ready{fd, POLLIN, 0};
    ssize_t got = -1;
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
        poll(&ready, 1, ControlReplyTimeoutMs) == 1)
        got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    close(fd);
    const auto reply = got < 0 ? std::nullopt : DecodeControlReply(std::span(buffer, static_cast<std::size_t>(got)));
    if (!reply) {
        SetLastError(got == 0 && (!IsServiceLockHeld(directory) || reportedStopped()) ? ERROR_SERVICE_NOT_ACTIVE
                                                                                      : ERROR_SERVICE_REQUEST_TIMEOUT);
        return FALSE;
    }
    if (status != nullptr)
        *status = reply->status;
    if (reply->result != ERROR_SUCCESS) {
        SetLastError(reply->result);
        return FALSE;
    }
    return TRUE;
}
