#include "port/win32/Waits.h"

#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<WaitTicket> nextTicket{1};

// The objects of one wait, each with a reference held for as long as the wait runs.
class WaitSet {
public:
    ~WaitSet()
    {
        for (KernelObject* object : objects)
            object->Release();
    }
    std::vector<KernelObject*> objects;
};

DWORD Fail(DWORD error)
{
    SetLastError(error);
    return WAIT_FAILED;
}

// Milliseconds left before the deadline, rounded up so that a wait never ends early.
int MillisecondsLeft(Clock::time_point deadline)
{
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

}  // namespace

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    WaitSet set;
    set.objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        KernelObject* object = KernelObject::Reference(handles[i]);
        if (object == nullptr)
            return Fail(ERROR_INVALID_HANDLE);
        set.objects.push_back(object);
        if (object->WaitDescriptor() < 0)
            return Fail(ERROR_INVALID_HANDLE);
    }
    std::vector<KernelObject*> sorted = set.objects;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return Fail(ERROR_INVALID_PARAMETER);

    const bool any = waitAll == FALSE;
    const bool forever = milliseconds == INFINITE;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : milliseconds);
    const WaitTicket ticket = any ? nextTicket.fetch_add(1) : 0;
    if (any) {
        std::lock_guard guard(KernelObject::SignalLock());
        for (KernelObject* object : set.objects)
            object->BeginWait(ticket);
    }

    std::vector<pollfd> watched;
    watched.reserve(count);
    bool woken = false;
    DWORD result = WAIT_TIMEOUT;
    for (;;) {
        watched.clear();
        bool satisfied = false;
        {
            std::lock_guard guard(KernelObject::SignalLock());
            if (any) {
                for (DWORD i = 0; i < count && !satisfied; ++i) {
                    if (set.objects[i]->TryAcquireFor(ticket)) {
                        result = WAIT_OBJECT_0 + i;
                        satisfied = true;
                    }
                }
                for (KernelObject* object : set.objects)
                    watched.push_back({object->WaitDescriptor(), POLLIN, 0});
            } else {
                // Only the objects not yet signalled are watched: the others may stay readable throughout.
                for (KernelObject* object : set.objects) {
                    if (!object->IsSignalled())
                        watched.push_back({object->WaitDescriptor(), POLLIN, 0});
                }
                if (watched.empty()) {
                    for (KernelObject* object : set.objects)
                        object->TryAcquire();
                    result = WAIT_OBJECT_0;
                    satisfied = true;
                }
            }
        }
        if (satisfied)
            break;
        if (!forever && Clock::now() >= deadline) {
            result = WAIT_TIMEOUT;
            break;
        }
        // Woken, yet another waiter took the signal or it is meant for another wait: let that one run first.
        if (woken) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            woken = false;
            continue;
        }
        int ready = ::poll(watched.data(), watched.size(), forever ? -1 : MillisecondsLeft(deadline));
        if (ready < 0 && errno != EINTR) {
            result = Fail(errno == ENOMEM ? ERROR_NOT_ENOUGH_MEMORY : ERROR_INVALID_HANDLE);
            break;
        }
        woken = ready > 0;
    }

    if (any) {
        std::lock_guard guard(KernelObject::SignalLock());
        for (KernelObject* object : set.objects)
            object->EndWait(ticket);
    }
    return result;
}
