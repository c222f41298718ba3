// Whole-file advisory locks (flock) held for a scope: writers of a log take the exclusive lock,
// readers the shared one while they look for the records' end.
#pragma once

#include <sys/file.h>
#include <cerrno>

class FileLockScope {
public:
    FileLockScope(int fd, int operation) : fd(fd)
    {
        if (fd < 0)
            return;
        int result;
        do
            result = flock(fd, operation);
        while (result != 0 && errno == EINTR);
        held = result == 0;
    }
    FileLockScope(const FileLockScope&) = delete;
    FileLockScope& operator=(const FileLockScope&) = delete;
    ~FileLockScope()
    {
        if (held)
            flock(fd, LOCK_UN);
    }
    bool Held() const { return held; }

private:
    int fd;
    bool held = false;
};

class SharedFileLock : public FileLockScope {
public:
    explicit SharedFileLock(int fd) : FileLockScope(fd, LOCK_SH) {}
};

class ExclusiveFileLock : public FileLockScope {
public:
    explicit ExclusiveFileLock(int fd) : FileLockScope(fd, LOCK_EX) {}
};
