/*
 * Implements locks of two kinds: mutexes and events wrap a kernel handle that the base class waits
 * on and closes, while the critical section uses a C++ recursive timed mutex and leaves the handle
 * null. CSingleLock drives either through the virtual Lock and Unlock, and its flag makes the
 * destructor release only what it took.
 */
#include "port/afx/Sync.h"

#include "port/afx/Exceptions.h"
#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/Mutexes.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

#include <chrono>

IMPLEMENT_DYNAMIC(CSyncObject, CObject)
IMPLEMENT_DYNAMIC(CCriticalSection, CSyncObject)
IMPLEMENT_DYNAMIC(CMutex, CSyncObject)
IMPLEMENT_DYNAMIC(CEvent, CSyncObject)

CSyncObject::CSyncObject(LPCTSTR) : m_hObject(nullptr) {}

CSyncObject::~CSyncObject()
{
    if (m_hObject != nullptr)
        CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD timeout)
{
    return WaitForSingleObject(m_hObject, timeout) == WAIT_OBJECT_0 ? TRUE : FALSE;
}

CCriticalSection::CCriticalSection() : CSyncObject(nullptr) {}

BOOL CCriticalSection::Lock(DWORD timeout)
{
    // INFINITE is 0xFFFFFFFF, which as milliseconds would end after about 49.7 days, so it takes
    // the untimed lock.
    if (timeout == INFINITE) {
        section.lock();
        return TRUE;
    }
    return section.try_lock_for(std::chrono::milliseconds(timeout)) ? TRUE : FALSE;
}

BOOL CCriticalSection::Unlock()
{
    section.unlock();
    return TRUE;
}

CMutex::CMutex(BOOL initiallyOwn, LPCTSTR name, LPSECURITY_ATTRIBUTES attributes) : CSyncObject(name)
{
    m_hObject = ::CreateMutex(attributes, initiallyOwn, name);
    if (m_hObject == nullptr)
        AfxThrowResourceException();
}

BOOL CMutex::Unlock()
{
    return ::ReleaseMutex(m_hObject);
}

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset, LPCTSTR name, LPSECURITY_ATTRIBUTES attributes) : CSyncObject(name)
{
    // Here manualReset comes before initiallyOwn, the reverse of this constructor's order;
    // initiallyOwn is the starting signal state.
    m_hObject = ::CreateEvent(attributes, manualReset, initiallyOwn, name);
    if (m_hObject == nullptr)
        AfxThrowResourceException();
}

BOOL CEvent::SetEvent()
{
    return ::SetEvent(m_hObject);
}

BOOL CEvent::ResetEvent()
{
    return ::ResetEvent(m_hObject);
}

BOOL CEvent::PulseEvent()
{
    return ::PulseEvent(m_hObject);
}

BOOL CEvent::Unlock()
{
    return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* syncObject, BOOL initialLock) : object(syncObject)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeout)
{
    if (object == nullptr)
        return FALSE;
    // A repeated Lock returns TRUE without locking again, so a single Unlock balances it, even on
    // a recursive object.
    if (!locked)
        locked = object->Lock(timeout) != FALSE;
    return locked ? TRUE : FALSE;
}

BOOL CSingleLock::Unlock()
{
    if (object == nullptr || !locked)
        return TRUE;
    locked = false;
    return object->Unlock();
}
