// A reader/writer lock shared by every thread and process that opens the same name. On Linux it is a
// flock on the file $SORVIK_ROOT/run/lock/NAME.LockObj (each '\' and '/' of the name a '.'), so a process
// that dies holding it frees it at once, and each object is its own holder: two objects of one name
// exclude each other whether they are in one thread, two threads or two processes. The timed calls try
// every 10 ms until the limit (0: one try). Within one object the lock is not re-entrant: a second write
// lock, a write lock over its own read lock, a read lock over its own write lock and an unlock of what it
// does not hold all fail; read locks of one object count up (readers do not exclude each other). A lock
// file is created with the attributes of CWorldSecurityAttributes.
#pragma once

#include "common/WorldSecurityAttributes.h"
#include "port/win32/WinTypes.h"

#include <mutex>
#include <string>

class CSharedLock {
public:
    CSharedLock();
    // Open(name); a failure leaves the lock closed.
    explicit CSharedLock(const char* name);
    ~CSharedLock();
    CSharedLock(const CSharedLock&) = delete;
    CSharedLock& operator=(const CSharedLock&) = delete;

    // Closes what was open; false for a null name or when the lock file cannot be created or opened.
    bool Open(const char* name);
    // Releases what this object holds.
    void Close();
    bool IsOpen() const;

    // Every lock call fails at once on a closed lock.
    bool TryLockWrite();
    bool LockWrite(DWORD milliseconds);
    bool UnlockWrite();
    bool TryLockRead();
    bool LockRead(DWORD milliseconds);
    bool UnlockRead();

    // Whether anyone (this object included) holds the lock, a writer, readers; a probe at one moment.
    bool IsLocked() const;
    bool IsWriteLocked() const;
    bool IsReadLocked() const;

    // The lock file of a name (for tests and diagnostics).
    static std::string LockFilePath(const char* name);

private:
    enum class Probe { Free, Read, Write, Closed };
    Probe ProbeHolders() const;

    mutable std::mutex m_mutex;
    std::string m_path;
    int m_fd = -1;
    int m_readers = 0;  // read locks this object holds
    bool m_writer = false;
};
