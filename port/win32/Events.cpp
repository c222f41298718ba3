/*
 * Implements events as a flag plus a set of pulsed waits, both shown through one descriptor.
 * Create and open go through NamedObjects with IsEvent as the type test; set, reset and pulse go
 * through WithEvent, which resolves the handle and holds the signal lock around the change. A wait
 * on any of several objects registers its ticket in BeginWait, tries with TryAcquireFor and leaves
 * with EndWait. Each change of the flag or the set ends in Sync, so the descriptor keeps up with
 * the state.
 */
#include "port/win32/Events.h"

#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/NamedObjects.h"
#include "port/win32/SignalDescriptor.h"
#include "port/win32/WinError.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// State changes and tests run under KernelObject::SignalLock().
class EventObject final : public KernelObject {
public:
    EventObject(bool manualReset, bool initialState, std::string eventName)
        : manual(manualReset), signalled(initialState), name(std::move(eventName))
    {
        Sync();
    }
    ~EventObject() override
    {
        if (!name.empty())
            NamedObjects::Remove(name, this);
    }

    bool IsOpen() const { return signal.IsOpen(); }
    // Before dropping an event that was never entered under its name.
    void DropName() { name.clear(); }

    int WaitDescriptor() const override { return signal.Descriptor(); }
    bool IsSignalled() const override { return signalled; }
    bool TryAcquire() override { return TryAcquireFor(0); }

    void BeginWait(WaitTicket ticket) override { waiting.push_back(ticket); }
    // Ticket 0 stands for a caller without a registered wait, which can take the signal but not a
    // pulse. The signal is tried first, so a ticket that was also released stays in the set until
    // EndWait clears it.
    bool TryAcquireFor(WaitTicket ticket) override
    {
        if (signalled) {
            if (!manual)
                signalled = false;
            Sync();
            return true;
        }
        if (ticket != 0 && released.erase(ticket) != 0) {
            Sync();
            return true;
        }
        return false;
    }
    void EndWait(WaitTicket ticket) override
    {
        // A wait may end for another reason after a pulse chose it; its ticket left in released
        // would keep the descriptor raised.
        waiting.erase(std::remove(waiting.begin(), waiting.end(), ticket), waiting.end());
        released.erase(ticket);
        Sync();
    }

    void Set()
    {
        signalled = true;
        Sync();
    }
    void Reset()
    {
        // Tickets in released stay: a wait that a pulse has let go still succeeds after a reset.
        signalled = false;
        Sync();
    }
    void Pulse()
    {
        if (manual) {
            released.insert(waiting.begin(), waiting.end());
        } else {
            // The longest waiter not yet released gets the one signal.
            auto next =
                std::find_if(waiting.begin(), waiting.end(), [&](WaitTicket t) { return !released.contains(t); });
            // With tickets 4 and 7 waiting, a first pulse picks 4 and a second picks 7 if 4 has
            // not returned yet; with nobody left to pick, the pulse is lost.
            if (next != waiting.end())
                released.insert(*next);
        }
        signalled = false;
        Sync();
    }

private:
    void Sync() { signal.Follow(signalled || !released.empty()); }

    const bool manual;
    bool signalled;
    std::string name;
    SignalDescriptor signal;
    std::vector<WaitTicket> waiting;  // the waits on any of several objects now running, oldest first
    std::set<WaitTicket> released;    // those of them a pulse has released and that have not yet returned
};

EventObject* MakeEvent(bool manualReset, bool initialState, const std::string& name)
{
    auto* event = new EventObject(manualReset, initialState, name);
    if (!event->IsOpen()) {
        event->DropName();
        event->Release();
        return nullptr;
    }
    return event;
}

// Runs change on the event behind the handle, under the signal lock.
template <typename Change>
BOOL WithEvent(HANDLE handle, Change change)
{
    KernelObject* object = KernelObject::Reference(handle);
    auto* event = dynamic_cast<EventObject*>(object);
    // The cast gives null for a null object and for another kind alike, but only the latter holds
    // a reference to give back.
    if (event == nullptr) {
        if (object != nullptr)
            object->Release();
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard guard(KernelObject::SignalLock());
        change(*event);
    }
    event->Release();
    return TRUE;
}

}  // namespace

static bool IsEvent(const KernelObject* object)
{
    return dynamic_cast<const EventObject*>(object) != nullptr;
}

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name)
{
    std::string eventName = name != nullptr ? name : "";
    return NamedObjects::Create(
        name,
        [&]() -> KernelObject* { return MakeEvent(manualReset != FALSE, initialState != FALSE, eventName); },
        &IsEvent);
}

HANDLE OpenEvent(DWORD, BOOL, LPCSTR name)
{
    return NamedObjects::Open(name, &IsEvent);
}

BOOL SetEvent(HANDLE event)
{
    return WithEvent(event, [](EventObject& e) { e.Set(); });
}

BOOL ResetEvent(HANDLE event)
{
    return WithEvent(event, [](EventObject& e) { e.Reset(); });
}

BOOL PulseEvent(HANDLE event)
{
    return WithEvent(event, [](EventObject& e) { e.Pulse(); });
}
