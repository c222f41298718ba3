// CWinThread and AfxBeginThread over the port layer's system threads. m_hThread is a thread handle of the
// layer: WaitForSingleObject and WaitForMultipleObjects see it signalled once the thread has ended.
// Priorities are kept but not applied (see port/win32/Threads.h).
//
// As at home, a thread object deletes itself when its thread ends unless m_bAutoDelete is cleared; a
// caller that waits on m_hThread afterwards starts the thread suspended, clears the flag, then resumes it.
#pragma once

#include "port/afx/Object.h"
#include "port/win32/SecurityAttributes.h"
#include "port/win32/Threads.h"
#include "port/win32/WinTypes.h"

class CWnd;

using AFX_THREADPROC = UINT (*)(LPVOID);

class CWinThread : public CObject {
    DECLARE_DYNAMIC(CWinThread)
public:
    // A thread of a derived class: its InitInstance, Run and ExitInstance make its life.
    CWinThread();
    // A worker thread that runs proc(param).
    CWinThread(AFX_THREADPROC proc, LPVOID param);
    ~CWinThread() override;  // closes the handle; the thread, if running, is not stopped
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Starts the system thread (CREATE_SUSPENDED holds it until ResumeThread); FALSE when it cannot be made.
    BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);

    // The life of a thread of a derived class: InitInstance; if it fails, ExitInstance, else Run, whose
    // result is the thread's exit code. The class library's Run pumps messages; this layer has none, so the
    // base Run just ends the thread by ExitInstance. The base InitInstance refuses (a derived class says
    // what the thread does).
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    // Deletes the object when m_bAutoDelete is set; called on the thread's own exit.
    virtual void Delete();

    int GetThreadPriority();
    BOOL SetThreadPriority(int priority);
    DWORD ResumeThread();

    operator HANDLE() const { return m_hThread; }  // NOLINT: implicit, as at home

    HANDLE m_hThread;
    DWORD m_nThreadID;
    BOOL m_bAutoDelete;
    CWnd* m_pMainWnd;  // the window of a user-interface thread; no window class lives in this layer
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;

private:
    static DWORD WINAPI Start(LPVOID self);
};

// Makes and starts a worker thread; null when it cannot be made.
CWinThread* AfxBeginThread(AFX_THREADPROC proc,
                           LPVOID param,
                           int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0,
                           DWORD createFlags = 0,
                           LPSECURITY_ATTRIBUTES attributes = nullptr);
// The thread object of the calling thread; null on a thread that no CWinThread started.
CWinThread* AfxGetThread();
