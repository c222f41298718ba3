#include "common/PipeChannel.h"

#include "port/win32/ErrorText.h"
#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/SorvikGroup.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"
#include "util/Bytes.h"

#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

namespace {

// The home platform's limit on a pipe's path.
constexpr size_t LongestPipePath = 256;
constexpr int SendTries = 300;
constexpr auto SendPause = std::chrono::milliseconds(10);

// Readable while any socket of its epoll set has something to complete; taking it takes nothing, as
// with a manual-reset event that the channel's calls reset.
class PipeEvent : public KernelObject {
public:
    explicit PipeEvent(int epoll) : epoll(epoll) {}
    ~PipeEvent() override { close(epoll); }
    int WaitDescriptor() const override { return epoll; }
    bool TryAcquire() override { return IsSignalled(); }

private:
    const int epoll;
};

void PutLe32(BYTE* at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<BYTE>(value >> (8 * i));
}

std::string PipeDirectory()
{
    return SorvikRootDir() + "/run/pipe";
}

bool IsPipeName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

// The socket address of a pipe's socket file; false when the path does not fit one.
bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int NewSocket()
{
    return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool PeerCredentials(int fd, ucred& credentials)
{
    socklen_t size = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && size == sizeof credentials;
}

// Whom a server end talks to: root, its own account, and the group that shares the system's objects.
bool IsTrustedClient(int fd)
{
    ucred peer{};
    if (!PeerCredentials(fd, peer))
        return false;
    return peer.uid == 0 || peer.uid == geteuid() || IsSorvikGroupMember(peer.uid, peer.gid);
}

// Whom a client end talks to: root, or the account that owns the pipe directory.
bool IsTrustedServer(int fd)
{
    ucred peer{};
    struct stat directory {};
    if (!PeerCredentials(fd, peer) || stat(PipeDirectory().c_str(), &directory) != 0)
        return false;
    return peer.uid == 0 || peer.uid == directory.st_uid;
}

// Whether a server answers on the socket file: a connection that is refused finds none.
bool Answers(const sockaddr_un& address)
{
    const int probe = NewSocket();
    if (probe < 0)
        return true;
    const bool answered =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN;
    close(probe);
    return answered;
}

// A socket file that a server of this account left when it died may be replaced; nothing else.
bool IsDeadSocketOfOurs(const sockaddr_un& address)
{
    struct stat st {};
    return lstat(address.sun_path, &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == geteuid() && !Answers(address);
}

}  // namespace

CPipeChannel::CPipeChannel(DWORD timeout) : m_timeout(timeout)
{
    MakeEvents();
}

CPipeChannel::~CPipeChannel()
{
    Close();
    if (m_event != nullptr)
        m_event->Release();
}

bool CPipeChannel::MakeEvents()
{
    if (m_event != nullptr)
        return true;
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    if (epoll < 0)
        return false;
    m_epoll = epoll;
    m_event = new (std::nothrow) PipeEvent(epoll);
    if (m_event == nullptr) {
        close(epoll);
        m_epoll = -1;
    }
    return m_event != nullptr;
}

bool CPipeChannel::Watch(int fd)
{
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.fd = fd;
    return epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event) == 0;
}

int CPipeChannel::Listen(const char* name)
{
    std::lock_guard guard(m_mutex);
    if (!MakeEvents())
        return NoEvents;
    if (!m_security.IsValid())
        return InvalidSecurity;
    if (name == nullptr || std::strlen(LocalPipePrefix) + std::strlen(name) > LongestPipePath)
        return PathTooLong;
    CloseLocked();
    const std::string path = PipeDirectory() + "/" + name;
    sockaddr_un address;
    // A pipe that cannot be created leaves the reason as the last error.
    const auto cannotCreate = [](DWORD error) {
        SetLastError(error);
        return CannotCreate;
    };
    if (!IsPipeName(name) || !SocketAddress(path, address))
        return cannotCreate(ERROR_BAD_PATHNAME);
    errno = 0;
    if (!m_security.MakeDirectory(PipeDirectory()))
        return cannotCreate(errno != 0 ? Win32ErrorFromErrno(errno) : ERROR_PATH_NOT_FOUND);
    const int fd = NewSocket();
    if (fd < 0)
        return cannotCreate(Win32ErrorFromErrno(errno));
    bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!bound && errno == EADDRINUSE && IsDeadSocketOfOurs(address) && unlink(path.c_str()) == 0)
        bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    struct stat st {};
    if (!bound || lstat(path.c_str(), &st) != 0) {
        // Taken: by a server that answers on it, or by what is no socket of this account.
        const DWORD error = errno != EADDRINUSE ? Win32ErrorFromErrno(errno)
                            : Answers(address)  ? ERROR_PIPE_BUSY
                                                : ERROR_ACCESS_DENIED;
        close(fd);
        return cannotCreate(error);
    }
    if (!m_security.Apply(path.c_str(), SharedObjectKind::Socket) || listen(fd, 4) != 0 || !Watch(fd)) {
        const DWORD error = Win32ErrorFromErrno(errno);
        unlink(path.c_str());
        close(fd);
        return cannotCreate(error);
    }
    m_listenFd = fd;
    m_socketPath = path;
    m_socketDevice = st.st_dev;
    m_socketInode = st.st_ino;
    m_server = true;
    m_connected = false;
    return Success;
}

int CPipeChannel::Connect(const char* path)
{
    std::lock_guard guard(m_mutex);
    if (!MakeEvents())
        return NoEvents;
    CloseLocked();
    if (path == nullptr || std::strlen(path) > LongestPipePath)
        return PathTooLong;
    const size_t prefix = std::strlen(LocalPipePrefix);
    if (strncasecmp(path, LocalPipePrefix, prefix) != 0 || !IsPipeName(path + prefix))
        return CannotOpen;
    const std::string socketPath = PipeDirectory() + "/" + (path + prefix);
    sockaddr_un address;
    if (!SocketAddress(socketPath, address))
        return CannotOpen;

    const std::string lockPath = socketPath + ".lock";
    int lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd >= 0)
        m_security.Apply(lockFd, SharedObjectKind::File);
    else if (errno == EEXIST)
        lockFd = open(lockPath.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (lockFd < 0)
        return CannotOpen;
    if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        close(lockFd);
        return Busy;
    }
    const int fd = NewSocket();
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        if (fd >= 0)
            close(fd);
        close(lockFd);
        return error == EAGAIN ? Busy : CannotOpen;
    }
    if (!IsTrustedServer(fd) || !Watch(fd)) {
        close(fd);
        close(lockFd);
        return CannotOpen;
    }
    m_peerFd = fd;
    m_clientLockFd = lockFd;
    m_client = true;
    m_connected = true;
    return Success;
}

void CPipeChannel::Close()
{
    std::lock_guard guard(m_mutex);
    CloseLocked();
}

void CPipeChannel::CloseLocked()
{
    if (m_peerFd >= 0)
        close(m_peerFd);  // leaves the epoll set with its last descriptor
    if (m_listenFd >= 0) {
        struct stat st {};
        if (lstat(m_socketPath.c_str(), &st) == 0 && st.st_dev == m_socketDevice && st.st_ino == m_socketInode)
            unlink(m_socketPath.c_str());
        close(m_listenFd);
    }
    if (m_clientLockFd >= 0)
        close(m_clientLockFd);
    m_peerFd = m_listenFd = m_clientLockFd = -1;
    m_socketPath.clear();
    m_server = m_client = m_connected = false;
    m_deliveredKnown = false;
    m_delivered = 0;
}

HANDLE CPipeChannel::GetEvent()
{
    std::lock_guard guard(m_mutex);
    if (m_event == nullptr || !(m_server || m_client))
        return INVALID_HANDLE_VALUE;
    return m_event->AsHandle();
}

// The first trusted client becomes the peer; any other connection is closed before anything is read.
void CPipeChannel::AcceptClients()
{
    // A client that left before the next one came must not keep the pipe from it.
    if (m_connected && PeerLeft())
        DropPeer();
    for (;;) {
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (m_connected || !IsTrustedClient(fd) || !Watch(fd)) {
            close(fd);
            continue;
        }
        m_peerFd = fd;
        m_connected = true;
    }
}

// Whether the connected peer has closed its end; what it left unread dies with it.
bool CPipeChannel::PeerLeft() const
{
    pollfd entry{m_peerFd, POLLRDHUP, 0};
    return poll(&entry, 1, 0) == 1 && (entry.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

// The peer left: a server end listens on, a client end closes.
void CPipeChannel::DropPeer()
{
    if (m_client) {
        CloseLocked();
        return;
    }
    close(m_peerFd);
    m_peerFd = -1;
    m_connected = false;
    m_deliveredKnown = false;
}

// Whether a message waits, its size noted; never waits itself.
bool CPipeChannel::CheckRead()
{
    if (!(m_server || m_client))
        return false;
    if (m_server)
        AcceptClients();
    if (m_peerFd < 0)
        return false;
    if (m_deliveredKnown)
        return true;
    pollfd entry{m_peerFd, POLLIN | POLLRDHUP, 0};
    if (poll(&entry, 1, 0) != 1)
        return false;
    // An empty message and the end of the connection both read as 0 bytes; only the end hangs up.
    const bool hungUp = (entry.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
    const ssize_t size = recv(m_peerFd, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
    if (size > 0 || (size == 0 && !hungUp)) {
        m_delivered = static_cast<size_t>(size);
        m_deliveredKnown = true;
        return true;
    }
    if (size < 0 && errno == EAGAIN && !hungUp)
        return false;
    DropPeer();
    return false;
}

bool CPipeChannel::Poll()
{
    std::lock_guard guard(m_mutex);
    CheckRead();
    return m_connected;
}

CPipeMessage* CPipeChannel::Receive()
{
    std::lock_guard guard(m_mutex);
    if (!m_deliveredKnown && !CheckRead())
        return nullptr;
    const size_t size = m_delivered;
    m_deliveredKnown = false;
    m_delivered = 0;
    // A message is read whole in one call: the socket drops what a shorter buffer leaves, so a message
    // too large for a frame is taken into one byte.
    const size_t buffer = size == 0 || size > LargestPipeFrame ? 1 : size;
    std::unique_ptr<BYTE[]> message(new (std::nothrow) BYTE[buffer]);
    BYTE spare;
    const ssize_t got =
        recv(m_peerFd, message ? message.get() : &spare, message ? buffer : 1, MSG_DONTWAIT | MSG_TRUNC);
    if (message == nullptr || got < 0 || static_cast<size_t>(got) != size || size > LargestPipeFrame)
        return nullptr;
    const bytes::Span frame(message.get(), size);
    const std::optional<DWORD> total = bytes::Le32(frame, 0);
    const std::optional<DWORD> code = bytes::Le32(frame, 4);
    if (!total || !code || *total != size)
        return nullptr;
    auto* received = new (std::nothrow) CPipeMessage;
    if (received == nullptr)
        return nullptr;
    received->code = *code;
    received->length = *total - PipeFrameHeaderBytes;
    if (received->length > 0) {
        received->payload.reset(new (std::nothrow) BYTE[received->length]);
        if (received->payload == nullptr) {
            delete received;
            return nullptr;
        }
        std::memcpy(received->payload.get(), message.get() + PipeFrameHeaderBytes, received->length);
    }
    return received;
}

int CPipeChannel::Send(DWORD code, DWORD length, const void* payload)
{
    std::lock_guard guard(m_mutex);
    CheckRead();
    if (!m_connected || m_peerFd < 0 || (payload == nullptr && length > 0))
        return 0;
    if (length > 0xFFFFFFFFu - PipeFrameHeaderBytes)
        return NoFrameBuffer;
    const size_t total = size_t(length) + PipeFrameHeaderBytes;
    if (m_writeCapacity < total) {
        m_writeBuffer.reset(new (std::nothrow) BYTE[total]);
        m_writeCapacity = m_writeBuffer ? total : 0;
        if (!m_writeBuffer)
            return NoFrameBuffer;
    }
    PutLe32(m_writeBuffer.get(), static_cast<DWORD>(total));
    PutLe32(m_writeBuffer.get() + 4, code);
    if (length > 0)
        std::memcpy(m_writeBuffer.get() + PipeFrameHeaderBytes, payload, length);
    for (int attempt = 0; attempt < SendTries; ++attempt) {
        const ssize_t sent = send(m_peerFd, m_writeBuffer.get(), total, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent == static_cast<ssize_t>(total))
            return static_cast<int>(total);
        if (sent >= 0 || (errno != EAGAIN && errno != ENOBUFS && errno != EINTR))
            return 0;
        std::this_thread::sleep_for(SendPause);
    }
    return 0;
}
