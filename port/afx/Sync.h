// Synchronisation objects of the class library. CMutex and CEvent are kernel objects of the port layer:
// their handle (m_hObject, or the object itself as a HANDLE) can be given to WaitForSingleObject and
// WaitForMultipleObjects. CCriticalSection is a process-local recursive lock without a handle.
#pragma once

#include "port/afx/Object.h"
#include "port/win32/SecurityAttributes.h"
#include "port/win32/WinTypes.h"

#include <mutex>

class CSyncObject : public CObject {
    DECLARE_DYNAMIC(CSyncObject)
public:
    explicit CSyncObject(LPCTSTR name = nullptr);
    ~CSyncObject() override;  // closes the handle
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;

    operator HANDLE() const { return m_hObject; }  // NOLINT: implicit, as at home

    // Waits for the object at most timeout milliseconds (INFINITE: without limit); TRUE when taken.
    virtual BOOL Lock(DWORD timeout = INFINITE);
    virtual BOOL Unlock() = 0;

    HANDLE m_hObject;
};

class CCriticalSection : public CSyncObject {
    DECLARE_DYNAMIC(CCriticalSection)
public:
    CCriticalSection();

    BOOL Lock() { return Lock(INFINITE); }
    BOOL Lock(DWORD timeout) override;
    BOOL Unlock() override;

private:
    std::recursive_timed_mutex section;
};

class CMutex : public CSyncObject {
    DECLARE_DYNAMIC(CMutex)
public:
    // Throws CResourceException* when the mutex cannot be made.
    explicit CMutex(BOOL initiallyOwn = FALSE, LPCTSTR name = nullptr, LPSECURITY_ATTRIBUTES attributes = nullptr);

    BOOL Unlock() override;
};

class CEvent : public CSyncObject {
    DECLARE_DYNAMIC(CEvent)
public:
    // Auto-reset unless manualReset; signalled at once when initiallyOwn. Throws CResourceException*
    // when the event cannot be made.
    explicit CEvent(BOOL initiallyOwn = FALSE,
                    BOOL manualReset = FALSE,
                    LPCTSTR name = nullptr,
                    LPSECURITY_ATTRIBUTES attributes = nullptr);

    BOOL SetEvent();
    BOOL ResetEvent();
    BOOL PulseEvent();
    // An event has nothing to give back.
    BOOL Unlock() override;
};

// Holds one lock for a scope: the destructor unlocks what Lock took.
class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock(DWORD timeout = INFINITE);
    BOOL Unlock();
    BOOL IsLocked() const { return locked ? TRUE : FALSE; }

private:
    CSyncObject* object;
    bool locked = false;
};
