#include "port/afx/Modules.h"

#include "port/afx/CString.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Registration {
    const ModuleStringTable* owner;
    HINSTANCE module;
    std::unordered_map<UINT, const char*> strings;
};

struct Registry {
    std::shared_mutex lock;
    std::vector<Registration> tables;  // in load order
};

// Never destroyed: static tables of other modules unregister during exit, after our own statics.
Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

thread_local HINSTANCE currentResource = nullptr;  // null: the program's module

bool FindIn(const Registration& r, UINT id, CString& text)
{
    auto hit = r.strings.find(id);
    if (hit == r.strings.end())
        return false;
    text = hit->second;
    return true;
}

}  // namespace

HINSTANCE ModuleHandleOf(const void* address)
{
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0)
        return nullptr;
    return info.dli_fbase;
}

HINSTANCE AfxGetInstanceHandle()
{
    // The program headers lie in the program's first mapped segment.
    static HINSTANCE program = ModuleHandleOf(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return program;
}

HINSTANCE AfxGetResourceHandle()
{
    return currentResource != nullptr ? currentResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    currentResource = module;
}

bool CopyModuleString(UINT id, CString& text)
{
    HINSTANCE current = AfxGetResourceHandle();
    HINSTANCE program = AfxGetInstanceHandle();
    Registry& registry = TheRegistry();
    std::shared_lock guard(registry.lock);
    for (const Registration& r : registry.tables) {
        if (r.module == current && FindIn(r, id, text))
            return true;
    }
    for (auto r = registry.tables.rbegin(); r != registry.tables.rend(); ++r) {
        if (r->module != current && r->module != program && FindIn(*r, id, text))
            return true;
    }
    return false;
}

ModuleStringTable::ModuleStringTable(const ModuleString* table, std::size_t count) : module(ModuleHandleOf(this))
{
    if (module == nullptr)
        module = AfxGetInstanceHandle();
    Registration r{this, module, {}};
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].text != nullptr)
            r.strings.emplace(table[i].id, table[i].text);
    }
    Registry& registry = TheRegistry();
    std::unique_lock guard(registry.lock);
    registry.tables.push_back(std::move(r));
}

ModuleStringTable::~ModuleStringTable()
{
    Registry& registry = TheRegistry();
    std::unique_lock guard(registry.lock);
    std::erase_if(registry.tables, [this](const Registration& r) { return r.owner == this; });
}

ResourceModuleScope::ResourceModuleScope(HINSTANCE module) : saved(AfxGetResourceHandle())
{
    if (module != saved)
        AfxSetResourceHandle(module);
}

ResourceModuleScope::~ResourceModuleScope()
{
    if (AfxGetResourceHandle() != saved)
        AfxSetResourceHandle(saved);
}
