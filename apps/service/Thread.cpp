/*
 * Runs a subclass's Run on a system thread and follows its life in m_state, guarded by m_lock. A
 * stop request sets an atomic flag and signals an event: a working body meets the flag at
 * CheckStopRequested, and one that sleeps on the event wakes up. Waiting for the thread is done
 * without the lock, because Execute needs it to record the end.
 */
#include "apps/service/Thread.h"

#include "apps/service/ServiceExceptions.h"
#include "port/win32/ErrorText.h"
#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/LastError.h"
#include "port/win32/Threads.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

#include <cstdio>

Thread::Thread()
{
    // Auto-reset: one wait uses up the signal, so the flag is what remembers the stop.
    m_stopEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    if (m_stopEvent == nullptr) {
        m_state = Closed;
        throw NTException("CreateEvent", GetLastError());
    }
}

Thread::~Thread()
{
    StopAndJoin();
    std::lock_guard guard(m_lock);
    m_state = Closed;
    m_threadId = 0;
    if (m_thread != nullptr)
        CloseHandle(m_thread);
    CloseHandle(m_stopEvent);
    m_thread = m_stopEvent = nullptr;
}

void Thread::StopAndJoin()
{
    m_stopRequested.store(true);
    HANDLE thread = nullptr;
    {
        std::lock_guard guard(m_lock);
        if (m_state != Running)
            return;
        SetEvent(m_stopEvent);
        // Copied so that the wait can follow after the lock is released; holding it would keep
        // Execute from finishing.
        thread = m_thread;
    }
    WaitForSingleObject(thread, INFINITE);
}

void Thread::Start()
{
    // Held until Running is set, so a thread that ends at once cannot have its Finished
    // overwritten. If creation fails, the state stays NotStarted and Start may be called again.
    std::lock_guard guard(m_lock);
    if (m_state != NotStarted)
        throw ThreadAlreadyStartedException();
    m_thread = CreateThread(nullptr, 0, &Thread::ThreadProc, this, 0, &m_threadId);
    if (m_thread == nullptr) {
        m_threadId = 0;
        throw NTException("CreateThread", GetLastError());
    }
    m_state = Running;
}

void Thread::RequestStop()
{
    m_stopRequested.store(true);
    if (!SetEvent(m_stopEvent))
        throw NTException("SetEvent", GetLastError());
}

int Thread::Wait(DWORD milliseconds)
{
    HANDLE thread = nullptr;
    {
        std::lock_guard guard(m_lock);
        if (m_state == NotStarted)
            throw ThreadNotStartedException();
        if (m_state != Running)
            return m_state;
        thread = m_thread;
    }
    WaitForSingleObject(thread, milliseconds);
    // Still Running when the time ran out first.
    return GetState();
}

void Thread::Terminate()
{
    m_stopRequested.store(true);
    SetEvent(m_stopEvent);
}

int Thread::GetState()
{
    std::lock_guard guard(m_lock);
    return m_state;
}

void Thread::SetState(int state)
{
    std::lock_guard guard(m_lock);
    m_state = state;
}

void Thread::CheckStopRequested()
{
    if (m_stopRequested.load())
        throw StopRequested();
}

DWORD Thread::ThreadProc(void* parameter)
{
    if (parameter == nullptr)
        return 0;
    try {
        static_cast<Thread*>(parameter)->Execute();
    } catch (...) {
        // The system's text for the last error, in the current (the service's) directory.
        const char* text = SystemMessageText(GetLastError());
        if (FILE* file = std::fopen("SORVikNT.Err", "wb")) {
            if (text != nullptr)
                std::fputs(text, file);
            std::fclose(file);
        }
    }
    return 0;
}

void Thread::Execute()
{
    // A stop asked for before the thread got going: Run is never entered.
    if (m_stopRequested.load()) {
        SetState(Finished);
        return;
    }
    SetState(Running);
    // StopRequested and any other exception end here alike, and both leave the state Finished.
    try {
        Run();
    } catch (...) {
    }
    std::lock_guard guard(m_lock);
    SetEvent(m_stopEvent);
    m_state = Finished;
}
