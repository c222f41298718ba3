#include "port/win32/NamedObjects.h"

#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <mutex>
#include <unordered_map>

namespace {

struct Namespace {
    std::mutex lock;
    std::unordered_map<std::string, KernelObject*> objects;
};

Namespace& Names()
{
    static Namespace* names = new Namespace;  // never destroyed: named objects may outlive static destruction
    return *names;
}

// Under the namespace lock. An object whose last reference is being dropped counts as gone.
KernelObject* FindLocked(Namespace& names, const std::string& name)
{
    auto found = names.objects.find(name);
    return found == names.objects.end() ? nullptr : KernelObject::Reference(found->second->AsHandle());
}

}  // namespace

namespace NamedObjects {

KernelObject* Find(const std::string& name)
{
    Namespace& names = Names();
    std::lock_guard guard(names.lock);
    return FindLocked(names, name);
}

KernelObject* FindOrAdd(const std::string& name, const std::function<KernelObject*()>& make, bool& existed)
{
    Namespace& names = Names();
    std::lock_guard guard(names.lock);
    if (KernelObject* object = FindLocked(names, name)) {
        existed = true;
        return object;
    }
    existed = false;
    KernelObject* object = make();
    if (object != nullptr)
        names.objects[name] = object;
    return object;
}

void Remove(const std::string& name, const KernelObject* object)
{
    Namespace& names = Names();
    std::lock_guard guard(names.lock);
    auto found = names.objects.find(name);
    if (found != names.objects.end() && found->second == object)
        names.objects.erase(found);
}

}  // namespace NamedObjects

namespace NamedObjects {

HANDLE Create(LPCSTR name, const std::function<KernelObject*()>& make, bool (*isKind)(const KernelObject*))
{
    if (name != nullptr && std::char_traits<char>::length(name) > MAX_PATH) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    bool existed = false;
    KernelObject* object = (name == nullptr || *name == '\0') ? make() : FindOrAdd(name, make, existed);
    if (object == nullptr) {
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return nullptr;
    }
    if (!isKind(object)) {
        object->Release();
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return object->AsHandle();
}

HANDLE Open(LPCSTR name, bool (*isKind)(const KernelObject*))
{
    if (name == nullptr || *name == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    KernelObject* object = Find(name);
    if (object == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (!isKind(object)) {
        object->Release();
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return object->AsHandle();
}

}  // namespace NamedObjects
