// CRefCountedSync: the completion event of one analysis run, shared by the run and its two threads. Each
// holder adds a reference; whoever releases the last one deletes it, and the event with it.
#pragma once

#include "orvel/RefCountedObject.h"
#include "port/afx/Sync.h"

#include <atomic>

class CRefCountedSync : public CRefCountedObject {
public:
    // Takes the synchronisation object, which it deletes.
    explicit CRefCountedSync(CSyncObject* sync);
    ~CRefCountedSync() override;

    CSyncObject* GetSync() const { return m_pSync; }
    // The event, when the object is one (as a run's is).
    CEvent* GetEvent() const;

    // Releases one reference; the last deletes the object. The pointer is null afterwards.
    static void Release(CRefCountedSync*& shared);

    // Set by Cancel: the run reports nothing of what its worker found. The worker may still be running.
    void SetCancelled() { m_bCancelled = true; }
    bool IsCancelled() const { return m_bCancelled; }

private:
    CSyncObject* m_pSync;
    std::atomic<bool> m_bCancelled{false};
};
