// A reference count with its own lock. Nothing here deletes the object: the holder that
// brings the count to 0 does.
#pragma once

#include "port/afx/Object.h"
#include "port/afx/Sync.h"
#include "port/win32/WinTypes.h"

class CRefCountedObject : public CObject {
public:
    CRefCountedObject() = default;
    ~CRefCountedObject() override;
    CRefCountedObject(const CRefCountedObject&) = delete;
    CRefCountedObject& operator=(const CRefCountedObject&) = delete;

    LONG AddRef();
    LONG RemoveRef();
    LONG operator++(int) { return AddRef(); }
    LONG operator--(int) { return RemoveRef(); }
    LONG GetRefCnt();

private:
    LONG m_refCount = 0;
    CCriticalSection m_refLock;
};
