// The service side of the manager: the dispatcher that runs a service's main function and delivers its
// controls, and the status it reports. Everything the dispatcher touches from the service's threads lives
// under one lock; the handler runs on the dispatcher's thread without it, so it may report a status.
#include "port/win32/Services.h"

#include "port/win32/ErrorText.h"
#include "port/win32/LastError.h"
#include "port/win32/ServiceRunState.h"
#include "port/win32/SorvikGroup.h"
#include "port/win32/WinError.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int ControlRequestTimeoutMs = 2000;

struct DispatchState {
    std::mutex lock;
    bool serving = false;
    std::string name;
    std::string directory;
    std::string notifySocket;
    LPHANDLER_FUNCTION handler = nullptr;
    SERVICE_STATUS status{};
    ScHandleObject statusHandle{ScHandleObject::Kind::Status, {}, 0};
};

DispatchState& State()
{
    static DispatchState state;
    return state;
}

sigset_t ControlSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1})
        sigaddset(&set, signal);
    return set;
}

bool HasForegroundArgument()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t start = line.find('\0');
    while (start != std::string::npos && start + 1 < line.size()) {
        const std::size_t end = line.find('\0', start + 1);
        if (line.compare(start + 1, end - start - 1, "--foreground") == 0)
            return true;
        start = end;
    }
    return false;
}

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// One datagram to systemd's notification socket; an address beginning with '@' is abstract.
void NotifySystemd(const std::string& socketPath, const std::string& message)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    if (address.sun_path[0] == '@')
        address.sun_path[0] = '\0';
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketPath.size());
    sendto(fd, message.data(), message.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address), length);
    close(fd);
}

const char* SystemdMessage(DWORD state)
{
    switch (state) {
    case SERVICE_RUNNING:
        return "READY=1\nSTATUS=Running";
    case SERVICE_STOP_PENDING:
        return "STOPPING=1\nSTATUS=Stopping";
    case SERVICE_STOPPED:
        return "STOPPING=1\nSTATUS=Stopped";
    case SERVICE_PAUSED:
        return "STATUS=Paused";
    default:
        return "STATUS=Starting";
    }
}

// Stores and publishes a status; the caller holds the lock.
bool PublishStatus(DispatchState& state, const SERVICE_STATUS& status)
{
    const DWORD previous = state.status.dwCurrentState;
    state.status = status;
    if (!state.notifySocket.empty() &&
        (previous != status.dwCurrentState || status.dwCurrentState == SERVICE_START_PENDING))
        NotifySystemd(state.notifySocket, SystemdMessage(status.dwCurrentState));
    return WriteServiceStatusFile(state.directory, {status, static_cast<std::uint32_t>(getpid())});
}

// Whether the service takes the control now: the home platform's rules for accepted controls and states.
DWORD ControlResult(const DispatchState& state, DWORD control)
{
    if (state.handler == nullptr)
        return ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
    if (control == SERVICE_CONTROL_INTERROGATE)
        return ERROR_SUCCESS;
    const DWORD current = state.status.dwCurrentState;
    // A service that has reported STOPPED is not active, even while its process is still exiting.
    if (current == SERVICE_STOPPED)
        return ERROR_SERVICE_NOT_ACTIVE;
    if (current == SERVICE_STOP_PENDING || current == SERVICE_START_PENDING)
        return ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
    const DWORD accepted = state.status.dwControlsAccepted;
    switch (control) {
    case SERVICE_CONTROL_STOP:
        return (accepted & SERVICE_ACCEPT_STOP) != 0 ? ERROR_SUCCESS : ERROR_INVALID_SERVICE_CONTROL;
    case SERVICE_CONTROL_PAUSE:
    case SERVICE_CONTROL_CONTINUE:
        return (accepted & SERVICE_ACCEPT_PAUSE_CONTINUE) != 0 ? ERROR_SUCCESS : ERROR_INVALID_SERVICE_CONTROL;
    case SERVICE_CONTROL_SHUTDOWN:
        return (accepted & SERVICE_ACCEPT_SHUTDOWN) != 0 ? ERROR_SUCCESS : ERROR_INVALID_SERVICE_CONTROL;
    default:
        return control >= 128 && control <= 255 ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
    }
}

// Calls the handler on this (the dispatcher's) thread when the service takes the control.
ServiceControlReply Deliver(DispatchState& state, DWORD control)
{
    LPHANDLER_FUNCTION handler = nullptr;
    ServiceControlReply reply;
    {
        std::lock_guard guard(state.lock);
        reply.result = ControlResult(state, control);
        handler = state.handler;
    }
    if (reply.result == ERROR_SUCCESS)
        handler(control);
    std::lock_guard guard(state.lock);
    reply.status = state.status;
    return reply;
}

void ServeSignal(DispatchState& state, int signalFd, bool foreground)
{
    signalfd_siginfo info{};
    while (read(signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (info.ssi_signo == SIGTERM || (info.ssi_signo == SIGINT && foreground))
            Deliver(state, SERVICE_CONTROL_STOP);
        else if (info.ssi_signo == SIGUSR1)
            Deliver(state, 128);
    }
}

// One request per connection; a client that sends nothing in time, or a malformed frame, is closed.
void ServeConnection(DispatchState& state, int connection)
{
    if (!IsTrustedControlClient(connection))
        return;
    pollfd ready{connection, POLLIN, 0};
    if (poll(&ready, 1, ControlRequestTimeoutMs) != 1)
        return;
    std::uint8_t buffer[ServiceControlRequestSize + 1];
    const ssize_t got = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0)
        return;
    const auto control = DecodeControlRequest(std::span(buffer, static_cast<std::size_t>(got)));
    if (!control)
        return;
    const std::string reply = EncodeControlReply(Deliver(state, *control));
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void ServeControlSocket(DispatchState& state, int listener)
{
    for (;;) {
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        ServeConnection(state, connection);
        close(connection);
    }
}

// The control socket; a socket file left by a dead instance is replaced, since this one holds the lock.
int ListenOnControlSocket(const std::string& directory)
{
    sockaddr_un address{};
    if (!ControlSocketAddress(directory, address))
        return -1;
    const char* path = address.sun_path;
    unlink(path);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // Everyone may connect; the peer check decides whom the service answers.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || chmod(path, 0666) != 0 ||
        listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The lock held for the process's life; -1 with the last error set when it cannot be had.
int TakeServiceLock(const std::string& directory)
{
    const int fd = open((directory + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        SetLastError(errno == EWOULDBLOCK ? ERROR_SERVICE_ALREADY_RUNNING : Win32ErrorFromErrno(errno));
        close(fd);
        return -1;
    }
    return fd;
}

struct Descriptors {
    int lock = -1, signals = -1, listener = -1, done = -1;
    ~Descriptors()
    {
        for (int fd : {lock, signals, listener, done})
            if (fd >= 0)
                close(fd);
    }
};

}  // namespace

bool IsTrustedControlClient(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == 0 || peer.uid == geteuid() || IsSorvikGroupMember(peer.uid, peer.gid);
}

void BlockServiceControlSignals()
{
    const sigset_t set = ControlSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

BOOL StartServiceCtrlDispatcherA(const SERVICE_TABLE_ENTRYA* table)
{
    if (table == nullptr || table[0].lpServiceName == nullptr || table[0].lpServiceProc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const char* notifySocket = Environment("NOTIFY_SOCKET");
    const bool foreground = HasForegroundArgument();
    if (Environment("SORVIK_SERVICE_NAME") == nullptr && notifySocket == nullptr && !foreground) {
        SetLastError(ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
        return FALSE;
    }
    const std::string name = table[0].lpServiceName;
    if (!IsValidServiceName(name)) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    DispatchState& state = State();
    {
        std::lock_guard guard(state.lock);
        if (state.serving) {
            SetLastError(ERROR_SERVICE_ALREADY_RUNNING);
            return FALSE;
        }
    }

    BlockServiceControlSignals();
    const std::string directory = ServiceRunDirectory(name);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    Descriptors fds;
    fds.lock = TakeServiceLock(directory);
    if (fds.lock < 0)
        return FALSE;
    const sigset_t signals = ControlSignals();
    fds.signals = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    fds.listener = ListenOnControlSocket(directory);
    fds.done = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fds.signals < 0 || fds.listener < 0 || fds.done < 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return FALSE;
    }
    {
        std::lock_guard guard(state.lock);
        state.serving = true;
        state.name = name;
        state.directory = directory;
        state.notifySocket = notifySocket != nullptr ? notifySocket : "";
        state.handler = nullptr;
        state.statusHandle.name = name;
        PublishStatus(state, {SERVICE_WIN32_OWN_PROCESS, SERVICE_START_PENDING, 0, 0, 0, 0, 0});
    }

    std::thread serviceMain;
    try {
        serviceMain = std::thread([&, done = fds.done] {
            std::string argument = name;
            LPSTR argv[] = {argument.data(), nullptr};
            table[0].lpServiceProc(1, argv);
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(done, &one, sizeof one);
        });
    } catch (const std::system_error&) {
        std::lock_guard guard(state.lock);
        state.serving = false;
        SetLastError(ERROR_SERVICE_NO_THREAD);
        return FALSE;
    }

    for (bool running = true; running;) {
        pollfd ready[] = {{fds.signals, POLLIN, 0}, {fds.listener, POLLIN, 0}, {fds.done, POLLIN, 0}};
        if (poll(ready, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if ((ready[0].revents & POLLIN) != 0)
            ServeSignal(state, fds.signals, foreground);
        if ((ready[1].revents & POLLIN) != 0)
            ServeControlSocket(state, fds.listener);
        running = (ready[2].revents & POLLIN) == 0;
    }
    serviceMain.join();

    unlink((directory + "/control").c_str());
    std::lock_guard guard(state.lock);
    if (state.status.dwCurrentState != SERVICE_STOPPED) {
        SERVICE_STATUS stopped = state.status;
        stopped.dwCurrentState = SERVICE_STOPPED;
        stopped.dwCheckPoint = stopped.dwWaitHint = 0;
        PublishStatus(state, stopped);
    }
    state.serving = false;
    state.handler = nullptr;
    return TRUE;
}

SERVICE_STATUS_HANDLE RegisterServiceCtrlHandlerA(LPCSTR name, LPHANDLER_FUNCTION handler)
{
    DispatchState& state = State();
    std::lock_guard guard(state.lock);
    if (!state.serving || name == nullptr || state.name != name) {
        SetLastError(ERROR_SERVICE_DOES_NOT_EXIST);
        return nullptr;
    }
    if (handler == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    state.handler = handler;
    return &state.statusHandle;
}

BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, LPSERVICE_STATUS status)
{
    DispatchState& state = State();
    std::lock_guard guard(state.lock);
    if (!state.serving || handle != &state.statusHandle) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (status == nullptr || status->dwCurrentState < SERVICE_STOPPED || status->dwCurrentState > SERVICE_PAUSED) {
        SetLastError(ERROR_INVALID_DATA);
        return FALSE;
    }
    if (!PublishStatus(state, *status)) {
        SetLastError(Win32ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}
