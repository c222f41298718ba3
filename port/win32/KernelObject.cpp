#include "port/win32/KernelObject.h"

#include <poll.h>

#include <unordered_set>

namespace {

// The objects alive in the process, so that a stale or made-up handle is refused instead of followed.
struct LiveObjects {
    std::mutex lock;
    std::unordered_set<const KernelObject*> objects;
};

LiveObjects& Live()
{
    static LiveObjects* live = new LiveObjects;  // never destroyed: objects may outlive static destruction
    return *live;
}

}  // namespace

KernelObject::KernelObject()
{
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    live.objects.insert(this);
}

KernelObject::~KernelObject()
{
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    live.objects.erase(this);
}

bool KernelObject::IsSignalled() const
{
    pollfd entry{WaitDescriptor(), POLLIN, 0};
    if (entry.fd < 0)
        return false;
    return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}

KernelObject* KernelObject::FromHandle(HANDLE h)
{
    if (h == nullptr || h == INVALID_HANDLE_VALUE)
        return nullptr;
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    auto found = live.objects.find(static_cast<const KernelObject*>(h));
    return found == live.objects.end() ? nullptr : const_cast<KernelObject*>(*found);
}

KernelObject* KernelObject::Reference(HANDLE h)
{
    if (h == nullptr || h == INVALID_HANDLE_VALUE)
        return nullptr;
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    auto found = live.objects.find(static_cast<const KernelObject*>(h));
    if (found == live.objects.end())
        return nullptr;
    KernelObject* object = const_cast<KernelObject*>(*found);
    // The last Release may be running on another thread: only a count above zero may grow.
    int count = object->references.load(std::memory_order_relaxed);
    while (count > 0) {
        if (object->references.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
            return object;
    }
    return nullptr;
}

std::mutex& KernelObject::SignalLock()
{
    static std::mutex* lock = new std::mutex;
    return *lock;
}
