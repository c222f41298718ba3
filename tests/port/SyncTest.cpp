/*
 * Checks the event, mutex, critical section and thread classes by letting real threads compete for
 * them and comparing what each one got. That a thread stays blocked is shown by a short time-out
 * or a sleep, so the order of sleeps and signals matters. Results from other threads are read
 * through an atomic, after a join or as an exit code. The thread tests start their threads
 * suspended, so that settings and handles are in place before any of the thread's code runs.
 */
#include "port/afx/Sync.h"
#include "port/afx/Threads.h"
#include "port/win32/Handles.h"
#include "port/win32/KernelObject.h"
#include "port/win32/Waits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(CEvent, AutoResetReleasesOneLockPerSignal)
{
    CEvent event;  // auto-reset, not signalled
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i) {
        waiters.emplace_back([&] {
            CSingleLock lock(&event);
            if (lock.Lock(2000))
                ++released;
        });
    }
    // Gives both threads time to block, so that one signal meets two waiters.
    std::this_thread::sleep_for(100ms);
    event.SetEvent();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(released.load(), 1);
    event.SetEvent();
    for (auto& waiter : waiters)
        waiter.join();
    EXPECT_EQ(released.load(), 2);
}

TEST(CEvent, ManualResetLockTimeOutAndHandle)
{
    // The first argument is the initial state and the second manual reset, the reverse of
    // CreateEvent's order.
    CEvent event(FALSE, TRUE);
    EXPECT_FALSE(event.Lock(30));
    event.SetEvent();
    EXPECT_TRUE(event.Lock(0));
    EXPECT_TRUE(event.Lock(0)) << "stays signalled";
    event.ResetEvent();
    CEvent other(TRUE);  // signalled at once
    HANDLE both[] = {event, other.m_hObject};
    // Only index 1 is signalled, and this wait consumes it. The pulse then finds nobody waiting,
    // so the next wait times out.
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    event.PulseEvent();
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
}

TEST(CMutex, ExcludesOtherThreadsAndUnlocksWithTheScope)
{
    CMutex mutex;
    {
        CSingleLock lock(&mutex, TRUE);
        EXPECT_TRUE(lock.IsLocked());
        bool otherGot = true;
        // Tried from another thread because the owner could lock its own mutex again.
        std::thread([&] { otherGot = mutex.Lock(30) != FALSE; }).join();
        EXPECT_FALSE(otherGot);
    }
    bool otherGot = false;
    std::thread([&] {
        otherGot = mutex.Lock(30) != FALSE;
        // Ownership belongs to the thread, so the one that locked must also unlock.
        mutex.Unlock();
    }).join();
    EXPECT_TRUE(otherGot);
}

TEST(CCriticalSection, IsRecursiveAndTimesOut)
{
    CCriticalSection section;
    section.Lock();
    EXPECT_TRUE(section.Lock(0));
    bool otherGot = true;
    std::thread([&] { otherGot = section.Lock(30) != FALSE; }).join();
    EXPECT_FALSE(otherGot);
    // One Unlock for each of the two Locks; after the first the section is still held.
    section.Unlock();
    section.Unlock();
    std::thread([&] {
        CSingleLock lock(&section, TRUE);
        otherGot = lock.IsLocked() != FALSE;
    }).join();
    EXPECT_TRUE(otherGot);
}

UINT Worker(LPVOID parameter)
{
    auto* go = static_cast<CEvent*>(parameter);
    go->Lock(3000);
    return AfxGetThread() != nullptr ? 17 : 0;
}

TEST(AfxBeginThread, ThreadHandleIsWaitable)
{
    CEvent go;
    CWinThread* thread = AfxBeginThread(&Worker, &go, THREAD_PRIORITY_ABOVE_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // Must be cleared before the thread runs: the test still uses the object after the thread's
    // end and deletes it itself.
    thread->m_bAutoDelete = FALSE;
    EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_ABOVE_NORMAL);
    thread->ResumeThread();
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, 50), WAIT_TIMEOUT);
    go.SetEvent();
    EXPECT_EQ(WaitForSingleObject(*thread, 3000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(code, 17u);
    delete thread;
}

// Each step of the thread's life adds its own decimal digit, so the sum tells which steps ran and
// how often: 1111 is each once, 1101 leaves out Run.
class CountingThread : public CWinThread {
public:
    explicit CountingThread(bool init, std::atomic<int>& steps) : init(init), steps(steps) {}
    BOOL InitInstance() override
    {
        steps += 1;
        return init ? TRUE : FALSE;
    }
    int Run() override
    {
        steps += 10;
        // The base Run returns ExitInstance's 2, which makes the exit code 7; without Run it is 2.
        return CWinThread::Run() + 5;
    }
    int ExitInstance() override
    {
        steps += 100;
        return 2;
    }
    ~CountingThread() override { steps += 1000; }

private:
    bool init;
    std::atomic<int>& steps;
};

TEST(CWinThread, DerivedThreadsRunTheirLifeAndDeleteThemselves)
{
    for (bool init : {true, false}) {
        std::atomic<int> steps{0};
        auto* thread = new CountingThread(init, steps);
        ASSERT_TRUE(thread->CreateThread(CREATE_SUSPENDED));
        // A handle of our own: the thread object closes its handle as it deletes itself.
        KernelObject* object = KernelObject::Reference(thread->m_hThread);
        ASSERT_NE(object, nullptr);
        HANDLE handle = object->AsHandle();
        thread->ResumeThread();
        // The sum checked below includes the destructor's 1000, so the object must be gone before
        // the handle is signalled.
        ASSERT_EQ(WaitForSingleObject(handle, 3000), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeThread(handle, &code);
        EXPECT_EQ(code, init ? 7u : 2u);
        EXPECT_EQ(steps.load(), init ? 1111 : 1101) << "init " << init;
        CloseHandle(handle);
    }
}

}  // namespace
