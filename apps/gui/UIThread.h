// CUIThread: the two threads of an analysis run. A dialog thread (the progress dialog's) is a logical
// thread on the GUI thread, where widgets must live: Start runs its InitInstance there and the GUI's loop
// is its message loop; ending it runs ExitInstance and deletes it from a queued call. A task thread (the
// worker) is a real thread that runs its task once; its owner joins it through m_hThread and deletes it.
#pragma once

#include "port/afx/Sync.h"
#include "port/afx/Threads.h"

#include <atomic>

class CDialog;
class CRefCountedSync;

// The work of a task thread.
class CUITask {
public:
    virtual ~CUITask() = default;
    virtual void Run() = 0;
};

class CUIThread : public CWinThread {
    DECLARE_DYNCREATE(CUIThread)
public:
    CUIThread();
    // A dialog thread: the dialog of the run-time class, its window from the template. shared may be null.
    CUIThread(CRuntimeClass* dialogClass, UINT templateId, CRefCountedSync* shared);
    // A task thread: runs the task, which it then deletes, and sets the shared object's event.
    CUIThread(CUITask* task, CRefCountedSync* shared);
    ~CUIThread() override;

    BOOL InitInstance() override;
    int Run() override;
    int ExitInstance() override;

    virtual void SetDialogClass(CRuntimeClass* dialogClass, UINT templateId);
    // Starts the thread and waits until it has initialised; FALSE when it could not be started.
    virtual BOOL Start();
    virtual CDialog* GetDialog() const { return m_pDialog; }
    virtual BOOL IsStarted() const { return m_bStarted.load(); }
    virtual void WaitUntilStarted();

    // Ends a dialog thread (its window going, or its dialog deciding so): ExitInstance and deletion follow
    // from a queued call, so that the dialog may ask from inside its own handlers.
    void EndThread();

private:
    // Set by the new thread, read by the one that started it.
    std::atomic<BYTE> m_bStarted{0};
    CEvent m_StartedEvent;
    CRuntimeClass* m_pDialogClass = nullptr;
    UINT m_nTemplateId = 0;
    CDialog* m_pDialog = nullptr;
    CUITask* m_pTask = nullptr;
    CRefCountedSync* m_pShared = nullptr;
    bool m_bHoldsShared = false;  // the reference InitInstance added, which ExitInstance releases
    bool m_bEnding = false;
};
