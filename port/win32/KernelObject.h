// Every HANDLE of the port layer that CloseHandle and the wait calls accept points to a KernelObject.
// A waitable object is readable on its descriptor while it is signalled; TryAcquire takes the signal
// (an auto-reset event resets, a mutex becomes owned) and may fail when another waiter took it first.
#pragma once

#include "port/win32/WinTypes.h"

#include <atomic>

class KernelObject {
public:
  virtual ~KernelObject() = default;

  // Descriptor that poll reports readable while the object is signalled; -1 for objects that cannot be waited on.
  virtual int WaitDescriptor() const { return -1; }
  // Takes the signal without blocking; true when the wait is satisfied.
  virtual bool TryAcquire() { return false; }

  void AddRef() { references.fetch_add(1, std::memory_order_relaxed); }
  // Drops one reference; the last one destroys the object.
  void Release() {
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  static KernelObject* FromHandle(HANDLE h) {
    return (h == nullptr || h == INVALID_HANDLE_VALUE) ? nullptr : static_cast<KernelObject*>(h);
  }
  HANDLE AsHandle() { return static_cast<HANDLE>(this); }

private:
  std::atomic<int> references{1};
};
