// The base of the service's background threads: a system thread, a stop event and a stop-requested flag,
// and a small state machine under a lock. A subclass's body calls CheckStopRequested at its checkpoints;
// a stop request makes it throw StopRequested, which ends the body normally. Threads are never killed
// (a Linux thread cannot be without corrupting the process): Terminate and the destructor only ask,
// and the destructor waits until the body has ended before anything it uses goes away.
#pragma once

#include "port/win32/WinTypes.h"

#include <atomic>
#include <exception>
#include <mutex>

class ThreadAlreadyStartedException : public std::exception {
public:
    const char* what() const noexcept override { return "ThreadAlreadyStartedException"; }
};

class ThreadNotStartedException : public std::exception {
public:
    const char* what() const noexcept override { return "ThreadNotStartedException"; }
};

class Thread {
public:
    enum State { NotStarted = 0, Running = 1, Finished = 2, TerminateFailed = 3, Terminated = 4, Closed = 5 };
    class StopRequested {};

    Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread();

    void Start();
    void RequestStop();
    // The state after waiting at most `milliseconds` for a running thread to end.
    int Wait(DWORD milliseconds);
    // Only asks: sets the stop-requested flag and signals the stop event.
    void Terminate();
    int GetState();
    void SetState(int state);

protected:
    virtual void Run() {}
    virtual void CheckStopRequested();
    // Waits for the body to end; a subclass whose body uses its own members calls it in its destructor.
    void StopAndJoin();
    HANDLE StopEvent() const { return m_stopEvent; }

private:
    static DWORD ThreadProc(void* parameter);
    void Execute();

    HANDLE m_stopEvent = nullptr;
    std::mutex m_lock;
    std::atomic<bool> m_stopRequested{false};
    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    int m_state = NotStarted;
};
