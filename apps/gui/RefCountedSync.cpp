/*
 * Deletes the wrapped object along with the last reference, and clears each holder's pointer as
 * that holder lets go.
 */
#include "apps/gui/RefCountedSync.h"

CRefCountedSync::CRefCountedSync(CSyncObject* sync) : m_pSync(sync) {}

CRefCountedSync::~CRefCountedSync()
{
    if (GetRefCnt() == 0)
        delete m_pSync;
}

CEvent* CRefCountedSync::GetEvent() const
{
    return dynamic_cast<CEvent*>(m_pSync);
}

void CRefCountedSync::Release(CRefCountedSync*& shared)
{
    if (shared != nullptr && shared->RemoveRef() == 0)
        delete shared;
    shared = nullptr;
}
