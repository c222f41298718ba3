/*
 * Runs a thread object on a system thread. CreateThread passes the object to Start, which records
 * it for AfxGetThread, runs either the worker procedure or the virtual InitInstance and Run, and
 * finally lets the object delete itself. Because of that deletion, handles and ids are stored
 * while the thread is still suspended.
 */
#include "port/afx/Threads.h"

#include "port/win32/Handles.h"

IMPLEMENT_DYNAMIC(CWinThread, CObject)

namespace {
thread_local CWinThread* currentThread = nullptr;
}

CWinThread::CWinThread() : CWinThread(nullptr, nullptr) {}

CWinThread::CWinThread(AFX_THREADPROC proc, LPVOID param)
    : m_hThread(nullptr),
      m_nThreadID(0),
      m_bAutoDelete(TRUE),
      m_pMainWnd(nullptr),
      m_pfnThreadProc(proc),
      m_pThreadParams(param)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread != nullptr)
        CloseHandle(m_hThread);
    if (currentThread == this)
        currentThread = nullptr;
}

DWORD WINAPI CWinThread::Start(LPVOID self)
{
    auto* thread = static_cast<CWinThread*>(self);
    currentThread = thread;
    DWORD code;
    if (thread->m_pfnThreadProc != nullptr) {
        code = thread->m_pfnThreadProc(thread->m_pThreadParams);
    } else if (!thread->InitInstance()) {
        code = static_cast<DWORD>(thread->ExitInstance());
    } else {
        code = static_cast<DWORD>(thread->Run());
    }
    // The object may be gone after this call, so the exit code already sits in a local.
    thread->Delete();
    // Needed when m_bAutoDelete is clear, since no destructor has then reset the pointer.
    currentThread = nullptr;
    return code;
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES attributes)
{
    // Always made suspended, so that the handle and id are stored before the thread can end and delete us.
    HANDLE handle =
        ::CreateThread(attributes, stackSize, &CWinThread::Start, this, createFlags | CREATE_SUSPENDED, &m_nThreadID);
    if (handle == nullptr) {
        m_nThreadID = 0;
        return FALSE;
    }
    m_hThread = handle;
    // Once resumed, the thread may delete this object, so no member is touched afterwards.
    if ((createFlags & CREATE_SUSPENDED) == 0)
        ::ResumeThread(handle);
    return TRUE;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    // Start does not call ExitInstance after Run, so an override of Run must call it itself if it
    // wants it.
    return ExitInstance();
}

int CWinThread::ExitInstance()
{
    return 0;
}

void CWinThread::Delete()
{
    // With the flag set, the object must have been made with new.
    if (m_bAutoDelete)
        delete this;
}

int CWinThread::GetThreadPriority()
{
    return ::GetThreadPriority(m_hThread);
}

BOOL CWinThread::SetThreadPriority(int priority)
{
    return ::SetThreadPriority(m_hThread, priority);
}

DWORD CWinThread::ResumeThread()
{
    return ::ResumeThread(m_hThread);
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc,
                           LPVOID param,
                           int priority,
                           UINT stackSize,
                           DWORD createFlags,
                           LPSECURITY_ATTRIBUTES attributes)
{
    if (proc == nullptr)
        return nullptr;
    auto* thread = new CWinThread(proc, param);
    // Held suspended whatever the caller asked, so that the priority is set before the procedure
    // can run and delete the object.
    if (!thread->CreateThread(createFlags | CREATE_SUSPENDED, stackSize, attributes)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if ((createFlags & CREATE_SUSPENDED) == 0)
        thread->ResumeThread();
    return thread;
}

CWinThread* AfxGetThread()
{
    return currentThread;
}
