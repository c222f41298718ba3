/*
 * Changes and reads the count under the object's own lock, so of several threads releasing at once
 * just one sees it reach 0.
 */
#include "orvel/RefCountedObject.h"

CRefCountedObject::~CRefCountedObject() = default;

LONG CRefCountedObject::AddRef()
{
    CSingleLock lock(&m_refLock, TRUE);
    return ++m_refCount;
}

LONG CRefCountedObject::RemoveRef()
{
    CSingleLock lock(&m_refLock, TRUE);
    return --m_refCount;
}

LONG CRefCountedObject::GetRefCnt()
{
    CSingleLock lock(&m_refLock, TRUE);
    // The value may be out of date once the lock is released.
    return m_refCount;
}
