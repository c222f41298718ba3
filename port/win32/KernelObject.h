// Every HANDLE of the port layer that CloseHandle and the wait calls accept points to a KernelObject.
// A waitable object is readable on its descriptor while it is signalled; TryAcquire takes the signal
// (an auto-reset event resets, a mutex becomes owned) and may fail when another waiter took it first.
// The wait calls change and test signals only under SignalLock(), so that a wait on all of several
// objects takes every one of them or none; an object's own signalling calls take the same lock.
//
// A new waitable kind keeps its state under SignalLock(), makes a SignalDescriptor follow it, and answers
// WaitDescriptor, IsSignalled and TryAcquire from that state. A kind that cannot be waited on needs none
// of this. Every handle holds one reference: the Create/Open call returns the object with its first
// (or a new) reference, CloseHandle drops it, and the last reference deletes the object.
#pragma once

#include "port/win32/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <mutex>

// Identifies one wait call while it runs (see KernelObject::BeginWait).
using WaitTicket = std::uint64_t;

class KernelObject {
public:
    KernelObject();
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject();

    // Descriptor that poll reports readable while the object is signalled; -1 for objects that cannot be waited on.
    virtual int WaitDescriptor() const { return -1; }
    // Takes the signal without blocking; true when the wait is satisfied.
    virtual bool TryAcquire() { return false; }
    // Whether TryAcquire would succeed now, without taking anything; by default, whether the descriptor is readable.
    virtual bool IsSignalled() const;

    // A wait on any of several objects registers with each before it polls and withdraws when it ends, so that
    // an object that releases only the waits present at one moment (a pulsed event) can tell them apart.
    // All three are called under SignalLock().
    virtual void BeginWait(WaitTicket) {}
    virtual bool TryAcquireFor(WaitTicket) { return TryAcquire(); }
    virtual void EndWait(WaitTicket) {}

    void AddRef() { references.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one destroys the object.
    void Release()
    {
        if (references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    // The live object behind a handle; null for a null, invalid, closed or foreign handle.
    static KernelObject* FromHandle(HANDLE h);
    // As FromHandle, with a reference added that the caller releases; null when the object is going away.
    static KernelObject* Reference(HANDLE h);
    HANDLE AsHandle() { return static_cast<HANDLE>(this); }

    static std::mutex& SignalLock();

private:
    std::atomic<int> references{1};
};
