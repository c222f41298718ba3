/*
 * Runs Win32-style threads on detached pthreads, each represented by a reference-counted kernel
 * object. CreateThread makes the object and starts Run, which waits at a gate until the suspend
 * count is zero, calls the start routine, then publishes the exit code and signals the object. The
 * creator's handle and the running thread hold separate references, so either may finish first.
 * The handle functions take a temporary reference through ThreadFromHandle and must release it on
 * every path. Thread-local variables serve calls a thread makes about itself, including threads
 * that were not started here.
 */
#include "port/win32/Threads.h"

#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/SignalDescriptor.h"
#include "port/win32/WinError.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>

namespace {

HANDLE const currentThreadPseudoHandle = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2));

std::atomic<DWORD> nextThreadId{0x100};

DWORD NewThreadId()
{
    DWORD id = nextThreadId.fetch_add(1);
    // Zero is skipped when the counter wraps, because currentThreadId uses 0 for "no id given
    // yet".
    return id == 0 ? nextThreadId.fetch_add(1) : id;
}

thread_local DWORD currentThreadId = 0;
thread_local int foreignThreadPriority = THREAD_PRIORITY_NORMAL;  // a thread this layer did not start

class ThreadObject;
thread_local ThreadObject* currentThread = nullptr;  // valid while its thread runs, which holds a reference

class ThreadObject final : public KernelObject {
public:
    ThreadObject(LPTHREAD_START_ROUTINE routine, LPVOID argument, bool suspended)
        : start(routine), parameter(argument), id(NewThreadId()), suspendCount(suspended ? 1 : 0)
    {
    }

    bool IsOpen() const { return signal.IsOpen(); }
    DWORD Id() const { return id; }

    int WaitDescriptor() const override { return signal.Descriptor(); }
    bool IsSignalled() const override { return finished; }
    // Acquiring changes nothing, so a finished thread satisfies any number of waits.
    bool TryAcquire() override { return finished; }

    // A routine that itself returns STILL_ACTIVE cannot be told from a running thread by this
    // value.
    DWORD ExitCode()
    {
        std::lock_guard guard(KernelObject::SignalLock());
        return finished ? exitCode : STILL_ACTIVE;
    }

    // Returns the count before the call. For a thread created suspended the first call returns 1
    // and opens the gate; later calls return 0 and do nothing.
    DWORD Resume()
    {
        std::lock_guard guard(gateLock);
        DWORD previous = suspendCount;
        if (suspendCount > 0 && --suspendCount == 0)
            gate.notify_all();
        return previous;
    }

    int Priority() const { return priority.load(); }
    void SetPriority(int value) { priority.store(value); }

    // The new thread's whole life; it holds its own reference to the object until it has ended.
    static void* Run(void* self)
    {
        auto* thread = static_cast<ThreadObject*>(self);
        {
            std::unique_lock guard(thread->gateLock);
            // The predicate is tested under gateLock before sleeping, so a Resume that comes
            // before the thread gets here is not lost.
            thread->gate.wait(guard, [&] { return thread->suspendCount == 0; });
        }
        currentThreadId = thread->id;
        currentThread = thread;
        DWORD code = thread->start(thread->parameter);
        {
            // Exit code, flag and descriptor change under one lock, so whoever sees the thread
            // finished also reads its final code.
            std::lock_guard guard(KernelObject::SignalLock());
            thread->exitCode = code;
            thread->finished = true;
            thread->signal.Follow(true);
        }
        currentThread = nullptr;
        // This may destroy the object, so it comes last, after the lock is released and
        // currentThread cleared.
        thread->Release();
        return nullptr;
    }

private:
    const LPTHREAD_START_ROUTINE start;
    const LPVOID parameter;
    const DWORD id;
    SignalDescriptor signal;
    bool finished = false;  // under the signal lock, as is exitCode
    DWORD exitCode = STILL_ACTIVE;
    std::atomic<int> priority{THREAD_PRIORITY_NORMAL};
    std::mutex gateLock;
    std::condition_variable gate;
    DWORD suspendCount;
};

// Returns the thread with a reference the caller must release, or null with ERROR_INVALID_HANDLE.
// A handle to another kind of object fails the cast, and its reference is given back here.
ThreadObject* ThreadFromHandle(HANDLE handle)
{
    KernelObject* object = KernelObject::Reference(handle);
    auto* thread = dynamic_cast<ThreadObject*>(object);
    if (thread == nullptr && object != nullptr)
        object->Release();
    if (thread == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return thread;
}

// Accepts the range from LOWEST to HIGHEST and the two separate extremes, IDLE and TIME_CRITICAL.
bool ValidPriority(int priority)
{
    return priority == THREAD_PRIORITY_IDLE || priority == THREAD_PRIORITY_TIME_CRITICAL ||
           (priority >= THREAD_PRIORITY_LOWEST && priority <= THREAD_PRIORITY_HIGHEST);
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES,
                    std::size_t stackSize,
                    LPTHREAD_START_ROUTINE start,
                    LPVOID parameter,
                    DWORD creationFlags,
                    LPDWORD threadId)
{
    if (start == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* thread = new ThreadObject(start, parameter, (creationFlags & CREATE_SUSPENDED) != 0);
    if (!thread->IsOpen()) {
        thread->Release();
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return nullptr;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // No one joins these threads; waiting goes through the object's descriptor, so the system
    // thread frees its own resources on exit.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // Small requests are raised to 64 KiB, so 4096 becomes 65536; zero keeps the system's default.
    if (stackSize != 0)
        pthread_attr_setstacksize(&attributes, std::max<std::size_t>(stackSize, 64 * 1024));
    // Must come before pthread_create: a short routine could end and release its reference before
    // the next line here runs.
    thread->AddRef();  // the running thread's own reference
    pthread_t system;
    int failed = pthread_create(&system, &attributes, &ThreadObject::Run, thread);
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
        // Run did not start, so both its reference and the creator's are dropped here.
        thread->Release();
        thread->Release();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId != nullptr)
        *threadId = thread->Id();
    return thread->AsHandle();
}

DWORD ResumeThread(HANDLE handle)
{
    ThreadObject* thread = ThreadFromHandle(handle);
    if (thread == nullptr)
        return 0xFFFFFFFF;
    DWORD previous = thread->Resume();
    thread->Release();
    return previous;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode)
{
    if (exitCode == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ThreadObject* thread = ThreadFromHandle(handle);
    if (thread == nullptr)
        return FALSE;
    *exitCode = thread->ExitCode();
    thread->Release();
    return TRUE;
}

// The handle is still checked, so a bad one gives ERROR_INVALID_HANDLE and a valid thread
// ERROR_NOT_SUPPORTED. The thread goes on running in either case.
BOOL TerminateThread(HANDLE handle, DWORD)
{
    ThreadObject* thread = ThreadFromHandle(handle);
    if (thread == nullptr)
        return FALSE;
    thread->Release();
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

BOOL SetThreadPriority(HANDLE handle, int priority)
{
    if (!ValidPriority(priority)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The pseudo handle is a constant that names whichever thread uses it, so it is compared
    // before any handle lookup.
    if (handle == currentThreadPseudoHandle) {
        if (currentThread != nullptr) {
            currentThread->SetPriority(priority);
        } else {
            foreignThreadPriority = priority;
        }
        return TRUE;
    }
    ThreadObject* thread = ThreadFromHandle(handle);
    if (thread == nullptr)
        return FALSE;
    thread->SetPriority(priority);
    thread->Release();
    return TRUE;
}

// Reports the value last stored by SetThreadPriority, or THREAD_PRIORITY_NORMAL if there was none.
int GetThreadPriority(HANDLE handle)
{
    if (handle == currentThreadPseudoHandle) {
        return currentThread != nullptr ? currentThread->Priority() : foreignThreadPriority;
    }
    ThreadObject* thread = ThreadFromHandle(handle);
    if (thread == nullptr)
        return THREAD_PRIORITY_ERROR_RETURN;
    int priority = thread->Priority();
    thread->Release();
    return priority;
}

HANDLE GetCurrentThread()
{
    return currentThreadPseudoHandle;
}

DWORD GetCurrentThreadId()
{
    // A thread started elsewhere gets its id on its first call and keeps it; Run has already set
    // the id for threads started here.
    if (currentThreadId == 0)
        currentThreadId = NewThreadId();
    return currentThreadId;
}
