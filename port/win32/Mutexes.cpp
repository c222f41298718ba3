#include "port/win32/Mutexes.h"

#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/NamedObjects.h"
#include "port/win32/SignalDescriptor.h"
#include "port/win32/Threads.h"
#include "port/win32/WinError.h"

#include <string>

namespace {

// Owner and depth change under KernelObject::SignalLock(); the descriptor is readable while no thread owns it.
class MutexObject final : public KernelObject {
public:
    MutexObject(bool initialOwner, std::string mutexName) : name(std::move(mutexName))
    {
        if (initialOwner) {
            owner = GetCurrentThreadId();
            depth = 1;
        }
        signal.Follow(depth == 0);
    }
    ~MutexObject() override
    {
        if (!name.empty())
            NamedObjects::Remove(name, this);
    }

    bool IsOpen() const { return signal.IsOpen(); }
    void DropName() { name.clear(); }

    int WaitDescriptor() const override { return signal.Descriptor(); }
    bool IsSignalled() const override { return depth == 0 || owner == GetCurrentThreadId(); }
    bool TryAcquire() override
    {
        if (!IsSignalled())
            return false;
        owner = GetCurrentThreadId();
        ++depth;
        signal.Follow(false);
        return true;
    }

    bool GiveUp()
    {
        if (depth == 0 || owner != GetCurrentThreadId())
            return false;
        if (--depth == 0) {
            owner = 0;
            signal.Follow(true);
        }
        return true;
    }

private:
    std::string name;
    SignalDescriptor signal;
    DWORD owner = 0;
    DWORD depth = 0;
};

bool IsMutex(const KernelObject* object)
{
    return dynamic_cast<const MutexObject*>(object) != nullptr;
}

KernelObject* MakeMutex(bool initialOwner, const std::string& name)
{
    auto* mutex = new MutexObject(initialOwner, name);
    if (!mutex->IsOpen()) {
        mutex->DropName();
        mutex->Release();
        return nullptr;
    }
    return mutex;
}

}  // namespace

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name)
{
    std::string mutexName = name != nullptr ? name : "";
    return NamedObjects::Create(
        name, [&]() -> KernelObject* { return MakeMutex(initialOwner != FALSE, mutexName); }, &IsMutex);
}

HANDLE OpenMutex(DWORD, BOOL, LPCSTR name)
{
    return NamedObjects::Open(name, &IsMutex);
}

BOOL ReleaseMutex(HANDLE handle)
{
    KernelObject* object = KernelObject::Reference(handle);
    auto* mutex = dynamic_cast<MutexObject*>(object);
    if (mutex == nullptr) {
        if (object != nullptr)
            object->Release();
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    bool released;
    {
        std::lock_guard guard(KernelObject::SignalLock());
        released = mutex->GiveUp();
    }
    object->Release();
    if (!released)
        SetLastError(ERROR_NOT_OWNER);
    return released ? TRUE : FALSE;
}
