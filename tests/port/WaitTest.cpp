/*
 * Checks events, mutexes, threads and the single and multiple waits through their Win32 handles.
 * The usual course is to block threads on an object, signal it from the test's thread and count
 * who came through; a wait of zero then asks for the state left behind. Such a wait is not a mere
 * look, as it takes an auto-reset signal or a mutex when it succeeds, and later lines depend on
 * that. Waits in helper threads have time-outs, so a lost signal ends as a failed check and not as
 * a hang.
 */
#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/LastError.h"
#include "port/win32/Mutexes.h"
#include "port/win32/Threads.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Closes the handle at the end of the scope.
struct Handle {
    // Takes over the handle, so a copy of this struct would close it a second time.
    explicit Handle(HANDLE h) : h(h) {}
    ~Handle()
    {
        // A failed create or open gives null, and closing null would fail and change the last
        // error.
        if (h != nullptr)
            CloseHandle(h);
    }
    HANDLE h;
};

// Uses the steady clock, which changes of the system time do not move. The cast drops fractions,
// so 149.9 ms counts as 149.
long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(Events, AutoResetReleasesExactlyOneWaiterPerSignal)
{
    Handle event(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    ASSERT_NE(event.h, nullptr);
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&] {
            if (WaitForSingleObject(event.h, 3000) == WAIT_OBJECT_0)
                ++released;
        });
    }
    // Lets all three threads block first, so that the signal has several waiters to choose from.
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(SetEvent(event.h));
    // Time for a second waiter to show itself if one signal released more than one.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(released.load(), 1);
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_TIMEOUT) << "the signal was consumed";
    SetEvent(event.h);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(released.load(), 2);
    // The third signal is for the last waiter, without which its thread would sit out its 3000 ms
    // before the join.
    SetEvent(event.h);
    for (auto& waiter : waiters)
        waiter.join();
    EXPECT_EQ(released.load(), 3);
}

TEST(Events, ManualResetReleasesAllUntilReset)
{
    Handle event(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&] {
            if (WaitForSingleObject(event.h, 3000) == WAIT_OBJECT_0)
                ++released;
        });
    }
    // The count does not hang on this sleep: a thread that comes late still finds the event
    // signalled.
    std::this_thread::sleep_for(50ms);
    SetEvent(event.h);
    for (auto& waiter : waiters)
        waiter.join();
    EXPECT_EQ(released.load(), 3);
    // Three waiters have passed and the event is still signalled; only ResetEvent turns it off.
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_OBJECT_0);
    ResetEvent(event.h);
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_TIMEOUT);
}

// Each side signals only after taking the other's signal, so two signals never fall together on
// one event. A single lost wake-up therefore stops the exchange and leaves the count below 2000.
TEST(Events, PingPongLosesNoSignal)
{
    Handle ping(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle pong(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    constexpr int rounds = 2000;
    std::thread partner([&] {
        for (int i = 0; i < rounds; ++i) {
            // Giving up after 5 seconds lets the join below return even when the exchange breaks
            // off.
            if (WaitForSingleObject(ping.h, 5000) != WAIT_OBJECT_0)
                return;
            SetEvent(pong.h);
        }
    });
    int completed = 0;
    for (; completed < rounds; ++completed) {
        SetEvent(ping.h);
        if (WaitForSingleObject(pong.h, 5000) != WAIT_OBJECT_0)
            break;
    }
    partner.join();
    EXPECT_EQ(completed, rounds);
}

TEST(Events, SignalsDoNotAccumulate)
{
    Handle event(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    SetEvent(event.h);
    // The event is already signalled, so this adds nothing: a signal is a state, not a count, and
    // only one of the two waits succeeds.
    SetEvent(event.h);
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_TIMEOUT);
}

TEST(Events, InitialStateIsHonoured)
{
    // The second argument is manual reset, the third the initial state. The manual event satisfies
    // both waits, the automatic one only the first.
    Handle manual(CreateEvent(nullptr, TRUE, TRUE, nullptr));
    Handle automatic(CreateEvent(nullptr, FALSE, TRUE, nullptr));
    EXPECT_EQ(WaitForSingleObject(manual.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic.h, 0), WAIT_TIMEOUT);
}

TEST(Events, PulseReleasesOnlyPresentWaiters)
{
    for (BOOL manual : {TRUE, FALSE}) {
        Handle event(CreateEvent(nullptr, manual, FALSE, nullptr));
        std::atomic<int> released{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < 2; ++i) {
            waiters.emplace_back([&] {
                if (WaitForSingleObject(event.h, 1000) == WAIT_OBJECT_0)
                    ++released;
            });
        }
        // Both threads must be waiting before the pulse. One that comes later misses it, times out
        // after a second and is not counted.
        std::this_thread::sleep_for(100ms);
        PulseEvent(event.h);
        for (auto& waiter : waiters)
            waiter.join();
        // A pulse frees all present waiters of a manual-reset event, but just one of an auto-reset
        // event.
        EXPECT_EQ(released.load(), manual ? 2 : 1) << "manual " << manual;
        EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_TIMEOUT) << "a pulse leaves the event not signalled";
    }
}

TEST(Events, NamesAreSharedWithinTheProcess)
{
    Handle first(CreateEvent(nullptr, TRUE, FALSE, "SorvikTestEvent"));
    // A create that makes a new object also sets the last error, to ERROR_SUCCESS; this is how a
    // caller tells it from opening an existing name, which succeeds too.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // Gives a second handle to the first event and ignores the auto-reset argument. That is why
    // the signal set here is seen through the first handle and is still there for the third.
    Handle second(CreateEvent(nullptr, FALSE, FALSE, "SorvikTestEvent"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    Handle opened(OpenEvent(EVENT_ALL_ACCESS, FALSE, "SorvikTestEvent"));
    ASSERT_NE(opened.h, nullptr);
    SetEvent(second.h);
    EXPECT_EQ(WaitForSingleObject(first.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(opened.h, 0), WAIT_OBJECT_0) << "manual reset, as first created";

    EXPECT_EQ(OpenEvent(EVENT_ALL_ACCESS, FALSE, "SorvikNoSuchEvent"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    Handle mutex(CreateMutex(nullptr, FALSE, "SorvikTestMutexName"));
    // Events and mutexes share one set of names, so a name held by a mutex cannot be given to an
    // event.
    EXPECT_EQ(CreateEvent(nullptr, TRUE, FALSE, "SorvikTestMutexName"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Events, NameIsFreedWithItsLastHandle)
{
    // Created signalled, while its successor is not: if the old object had lived on under the
    // name, the last wait would succeed.
    HANDLE event = CreateEvent(nullptr, TRUE, TRUE, "SorvikTransientEvent");
    ASSERT_TRUE(CloseHandle(event));
    Handle again(CreateEvent(nullptr, TRUE, FALSE, "SorvikTransientEvent"));
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(WaitForSingleObject(again.h, 0), WAIT_TIMEOUT);
}

TEST(Handles, BadHandlesAreRefused)
{
    EXPECT_FALSE(CloseHandle(nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
    // The address of an ordinary variable, which must be told from a real object.
    int notAnObject = 0;
    EXPECT_FALSE(SetEvent(&notAnObject));
    EXPECT_EQ(WaitForSingleObject(&notAnObject, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(event));
    // Nothing is created after the first close, so no new object can have taken over the handle's
    // value.
    EXPECT_FALSE(CloseHandle(event)) << "a closed handle";
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
}

TEST(Waits, AnyReturnsTheFirstSignalledIndexAndTakesOnlyIt)
{
    Handle a(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle b(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle c(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    HANDLE all[] = {a.h, b.h, c.h};
    // Signalled in the order c, b, but the array order decides: the first wait returns index 1. It
    // leaves c alone, so the second returns index 2 and the third finds nothing.
    SetEvent(c.h);
    SetEvent(b.h);
    EXPECT_EQ(WaitForMultipleObjects(3, all, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, all, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, all, FALSE, 0), WAIT_TIMEOUT);
}

TEST(Waits, TimeOutsAreKept)
{
    Handle a(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle b(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    HANDLE both[] = {a.h, b.h};
    // Neither event is signalled, so both modes must wait the full time. The lower limit is
    // strict, while the upper one leaves room for a busy machine.
    for (BOOL waitAll : {FALSE, TRUE}) {
        auto start = Clock::now();
        EXPECT_EQ(WaitForMultipleObjects(2, both, waitAll, 150), WAIT_TIMEOUT);
        EXPECT_GE(MillisecondsSince(start), 150);
        EXPECT_LT(MillisecondsSince(start), 2000);
    }
    auto start = Clock::now();
    std::thread setter([&] {
        std::this_thread::sleep_for(100ms);
        SetEvent(b.h);
    });
    // No time-out here: only the setter thread can end this wait, and b's index shows which event
    // did.
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, INFINITE), WAIT_OBJECT_0 + 1);
    EXPECT_GE(MillisecondsSince(start), 90);
    setter.join();
}

TEST(Waits, AllTakesEveryObjectAtOnceOrNone)
{
    Handle a(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle b(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    HANDLE both[] = {a.h, b.h};
    SetEvent(a.h);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 50), WAIT_TIMEOUT);
    // Asks whether a still has its signal, and takes it in doing so; it must be set again for the
    // next part.
    EXPECT_EQ(WaitForSingleObject(a.h, 0), WAIT_OBJECT_0) << "a timed-out wait for all took nothing";
    SetEvent(a.h);
    std::thread setter([&] {
        std::this_thread::sleep_for(50ms);
        SetEvent(b.h);
    });
    // a is ready at once and b after 50 ms. The wait for all returns WAIT_OBJECT_0 when both are,
    // whichever came last.
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 3000), WAIT_OBJECT_0);
    setter.join();
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT) << "both auto-reset events were taken";
}

TEST(Waits, AllTakesAMutexOnlyTogetherWithTheRest)
{
    Handle mutex(CreateMutex(nullptr, FALSE, nullptr));
    Handle event(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    HANDLE both[] = {mutex.h, event.h};
    DWORD result = WAIT_FAILED;
    std::atomic<bool> ownedAfter{false};
    std::thread waiter([&] {
        result = WaitForMultipleObjects(2, both, TRUE, 3000);
        // ReleaseMutex succeeds only for the owner, so this shows that the wait gave the mutex to
        // this thread.
        ownedAfter = ReleaseMutex(mutex.h) != FALSE;
    });
    std::this_thread::sleep_for(50ms);
    // The mutex is free but the event is not signalled, so the waiter must hold neither. This wait
    // takes the mutex for the test's thread.
    EXPECT_EQ(WaitForSingleObject(mutex.h, 0), WAIT_OBJECT_0) << "the waiter did not take the mutex alone";
    // Now the event is ready and the mutex is not; the waiter gets both only after the release
    // below.
    SetEvent(event.h);
    std::this_thread::sleep_for(50ms);
    ReleaseMutex(mutex.h);
    waiter.join();
    // A plain variable written by the waiter, to be read only after the join.
    EXPECT_EQ(result, WAIT_OBJECT_0);
    EXPECT_TRUE(ownedAfter);
}

TEST(Waits, BadArgumentsFail)
{
    Handle a(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    // The same handle twice is refused as a bad parameter, as is a count of zero.
    HANDLE twice[] = {a.h, a.h};
    EXPECT_EQ(WaitForMultipleObjects(2, twice, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(WaitForMultipleObjects(0, twice, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    std::vector<HANDLE> many(MAXIMUM_WAIT_OBJECTS + 1, a.h);
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, many.data(), FALSE, 0), WAIT_FAILED);
    HANDLE withNull[] = {a.h, nullptr};
    EXPECT_EQ(WaitForMultipleObjects(2, withNull, FALSE, 0), WAIT_FAILED);
    // A null entry is reported as a bad handle, not as a bad parameter.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Mutexes, OwnershipIsRecursiveAndExclusive)
{
    // Created already owned by this thread. The wait below raises the hold to two, so two releases
    // succeed and a third fails.
    Handle mutex(CreateMutex(nullptr, TRUE, nullptr));
    EXPECT_EQ(WaitForSingleObject(mutex.h, 0), WAIT_OBJECT_0) << "the owner takes it again";
    DWORD seen = 0;
    std::thread([&] {
        seen = WaitForSingleObject(mutex.h, 50);
        // A thread that does not own the mutex cannot release it, and the attempt leaves the
        // owner's two holds as they were.
        EXPECT_FALSE(ReleaseMutex(mutex.h));
        EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
    }).join();
    EXPECT_EQ(seen, WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(mutex.h));
    EXPECT_TRUE(ReleaseMutex(mutex.h));
    EXPECT_FALSE(ReleaseMutex(mutex.h));
    // Only after both releases can another thread take the mutex.
    std::thread([&] {
        seen = WaitForSingleObject(mutex.h, 50);
        ReleaseMutex(mutex.h);
    }).join();
    EXPECT_EQ(seen, WAIT_OBJECT_0);
}

DWORD WINAPI ReturnParameter(LPVOID parameter)
{
    // Keeps the thread alive long enough for the test to see STILL_ACTIVE.
    std::this_thread::sleep_for(50ms);
    // The parameter carries a number, not an address; it goes through uintptr_t because a pointer
    // cannot be cast straight to the narrower DWORD.
    return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(parameter));
}

TEST(Threads, HandleIsSignalledWhenTheThreadEnds)
{
    DWORD id = 0;
    Handle thread(CreateThread(nullptr, 0, &ReturnParameter, reinterpret_cast<LPVOID>(42), 0, &id));
    ASSERT_NE(thread.h, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread.h, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    Handle stop(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    // The stop event is never set, so the wait must end with index 1, the thread.
    HANDLE both[] = {stop.h, thread.h};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 3000), WAIT_OBJECT_0 + 1);
    // Unlike an auto-reset event, an ended thread satisfies any number of waits.
    EXPECT_EQ(WaitForSingleObject(thread.h, 0), WAIT_OBJECT_0) << "stays signalled";
    EXPECT_TRUE(GetExitCodeThread(thread.h, &code));
    EXPECT_EQ(code, 42u);
}

TEST(Threads, SuspendedThreadWaitsForResume)
{
    Handle thread(CreateThread(nullptr, 0, &ReturnParameter, nullptr, CREATE_SUSPENDED, nullptr));
    // Longer than the 50 ms the thread function sleeps: a thread that was running would have ended
    // by now.
    EXPECT_EQ(WaitForSingleObject(thread.h, 150), WAIT_TIMEOUT);
    // Returns the suspend count from before the call, so 1 means that the thread was suspended and
    // now runs.
    EXPECT_EQ(ResumeThread(thread.h), 1u);
    EXPECT_EQ(WaitForSingleObject(thread.h, 3000), WAIT_OBJECT_0);
}

TEST(Threads, PrioritiesAreKeptAndTerminationIsRefused)
{
    Handle thread(CreateThread(nullptr, 0, &ReturnParameter, nullptr, CREATE_SUSPENDED, nullptr));
    EXPECT_TRUE(SetThreadPriority(thread.h, THREAD_PRIORITY_ABOVE_NORMAL));
    EXPECT_EQ(GetThreadPriority(thread.h), THREAD_PRIORITY_ABOVE_NORMAL);
    // 7 is none of the Win32 priority levels.
    EXPECT_FALSE(SetThreadPriority(thread.h, 7));
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_LOWEST);
    // The test's own thread goes on to run other tests, so its priority is put back.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
    EXPECT_FALSE(TerminateThread(thread.h, 0));
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    // Termination was refused, so the thread has to be resumed to reach its end.
    ResumeThread(thread.h);
    EXPECT_EQ(WaitForSingleObject(thread.h, 3000), WAIT_OBJECT_0);
}

}  // namespace
