#include "common/SharedLock.h"

#include "port/win32/SorvikRoot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <thread>

namespace {

constexpr const char* Suffix = ".LockObj";
// A lock file name must fit one directory entry; a longer one keeps its start and ends in a hash of the
// whole name, which every process computes alike.
constexpr size_t LongestName = NAME_MAX;

std::string FileNameOf(const char* name)
{
    std::string file = name;
    for (char& c : file)
        if (c == '\\' || c == '/')
            c = '.';
    if (file.size() + std::char_traits<char>::length(Suffix) > LongestName) {
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (unsigned char c : file)
            hash = (hash ^ c) * 1099511628211ull;
        char tail[24];
        const int tailLength = std::snprintf(tail, sizeof tail, ".%016llx", static_cast<unsigned long long>(hash));
        file.resize(LongestName - std::char_traits<char>::length(Suffix) - static_cast<size_t>(tailLength));
        file += tail;
    }
    return file + Suffix;
}

bool Flock(int fd, int operation)
{
    int result;
    while ((result = flock(fd, operation)) != 0 && errno == EINTR) {
    }
    return result == 0;
}

// Tries until it succeeds or the time is up, every 10 ms; a limit of 0 is one try.
template <typename Try>
bool TryUntil(DWORD milliseconds, Try attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (attempt())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

std::string CSharedLock::LockFilePath(const char* name)
{
    return SorvikRootDir() + "/run/lock/" + FileNameOf(name);
}

CSharedLock::CSharedLock() = default;

CSharedLock::CSharedLock(const char* name)
{
    Open(name);
}

CSharedLock::~CSharedLock()
{
    Close();
}

bool CSharedLock::Open(const char* name)
{
    Close();
    if (name == nullptr)
        return false;
    const std::string path = LockFilePath(name);
    const std::string directory = path.substr(0, path.find_last_of('/'));
    int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Only a lock file that this call creates needs the attributes, which look the group up.
        const CWorldSecurityAttributes security;
        if (!security.IsValid() || !security.MakeDirectory(directory))
            return false;
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 && !security.Apply(fd, SharedObjectKind::File)) {
            close(fd);
            unlink(path.c_str());
            return false;
        }
        if (fd < 0 && errno == EEXIST)
            fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        return false;
    std::lock_guard guard(m_mutex);
    m_fd = fd;
    m_path = path;
    return true;
}

void CSharedLock::Close()
{
    std::lock_guard guard(m_mutex);
    if (m_fd >= 0)
        close(m_fd);  // drops the flock with the last descriptor of the open file
    m_fd = -1;
    m_path.clear();
    m_readers = 0;
    m_writer = false;
}

bool CSharedLock::IsOpen() const
{
    std::lock_guard guard(m_mutex);
    return m_fd >= 0;
}

bool CSharedLock::TryLockWrite()
{
    std::lock_guard guard(m_mutex);
    if (m_fd < 0 || m_writer || m_readers > 0)
        return false;
    m_writer = Flock(m_fd, LOCK_EX | LOCK_NB);
    return m_writer;
}

bool CSharedLock::LockWrite(DWORD milliseconds)
{
    return IsOpen() && TryUntil(milliseconds, [this] { return TryLockWrite(); });
}

bool CSharedLock::UnlockWrite()
{
    std::lock_guard guard(m_mutex);
    if (m_fd < 0 || !m_writer)
        return false;
    Flock(m_fd, LOCK_UN);
    m_writer = false;
    return true;
}

bool CSharedLock::TryLockRead()
{
    std::lock_guard guard(m_mutex);
    if (m_fd < 0 || m_writer)
        return false;
    if (m_readers == 0 && !Flock(m_fd, LOCK_SH | LOCK_NB))
        return false;
    ++m_readers;
    return true;
}

bool CSharedLock::LockRead(DWORD milliseconds)
{
    return IsOpen() && TryUntil(milliseconds, [this] { return TryLockRead(); });
}

bool CSharedLock::UnlockRead()
{
    std::lock_guard guard(m_mutex);
    if (m_fd < 0 || m_readers == 0)
        return false;
    if (--m_readers == 0)
        Flock(m_fd, LOCK_UN);
    return true;
}

// A second open file of the lock tells by its own tries what the holders have: flock locks of different
// open files conflict, whoever holds them.
CSharedLock::Probe CSharedLock::ProbeHolders() const
{
    std::string path;
    {
        std::lock_guard guard(m_mutex);
        if (m_fd < 0)
            return Probe::Closed;
        path = m_path;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Probe::Closed;
    Probe result = Probe::Write;
    if (Flock(fd, LOCK_EX | LOCK_NB))
        result = Probe::Free;
    else if (Flock(fd, LOCK_SH | LOCK_NB))
        result = Probe::Read;
    close(fd);
    return result;
}

bool CSharedLock::IsLocked() const
{
    const Probe probe = ProbeHolders();
    return probe == Probe::Read || probe == Probe::Write;
}

bool CSharedLock::IsWriteLocked() const
{
    return ProbeHolders() == Probe::Write;
}

bool CSharedLock::IsReadLocked() const
{
    return ProbeHolders() == Probe::Read;
}
