#include "port/afx/Modules.h"

#include "port/afx/CString.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <algorithm>
#include <atomic>
#include <cstring>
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

// Changes (under the registry's lock) with every table registered or removed. Constant-initialised, so
// that a load reads it without the registry's first-use check.
constinit std::atomic<unsigned> tablesGeneration = 0;

// Never destroyed: static tables of other modules unregister during exit, after our own statics.
Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

// Null: the program's module. The programs link this library, so its thread data can take the fast
// model (see SmallBlocks.cpp).
thread_local HINSTANCE currentResource __attribute__((tls_model("initial-exec"))) = nullptr;

const char* FindIn(const Registration& r, UINT id)
{
    auto hit = r.strings.find(id);
    return hit == r.strings.end() ? nullptr : hit->second;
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

namespace {

const char* Search(const Registry& registry, UINT id, HINSTANCE current)
{
    HINSTANCE program = AfxGetInstanceHandle();
    for (const Registration& r : registry.tables) {
        if (r.module == current)
            if (const char* text = FindIn(r, id))
                return text;
    }
    for (auto r = registry.tables.rbegin(); r != registry.tables.rend(); ++r) {
        if (r->module != current && r->module != program)
            if (const char* text = FindIn(*r, id))
                return text;
    }
    return nullptr;
}

// A translation loads the same labels for every event: each thread keeps its latest finds by number,
// good while no table was registered or removed since. A find is made a lasting text once, and then
// handed out without the lock and without a copy.
struct RecentFind {
    unsigned generation;
    HINSTANCE current;
    UINT id;
    const char* text;  // lasting; null: nothing kept
};
constexpr std::size_t kRecentFinds = 512;
__thread RecentFind recentFinds[kRecentFinds] __attribute__((tls_model("initial-exec")));

// The slow half of a load, out of line so that the fast half stays small: finds the string under the
// lock, makes it lasting there (the table's module may go once the lock is released) and keeps it as
// the recent find; false when there is none.
[[gnu::noinline]] bool FindAndKeep(UINT id, HINSTANCE current, RecentFind& recent)
{
    Registry& registry = TheRegistry();
    std::shared_lock guard(registry.lock);
    const char* found = Search(registry, id, current);
    if (found == nullptr)
        return false;
    const CString lasting = CString::Lasting(found, static_cast<int>(std::strlen(found)));
    // A lasting text outlives every string: the find may keep just its address.
    recent = RecentFind{tablesGeneration.load(std::memory_order_relaxed), current, id, lasting};
    return true;
}

}  // namespace

bool CopyModuleString(UINT id, CString& text)
{
    HINSTANCE current = AfxGetResourceHandle();
    RecentFind& recent = recentFinds[id % kRecentFinds];
    if (recent.text == nullptr || recent.id != id || recent.current != current ||
        recent.generation != tablesGeneration.load(std::memory_order_acquire)) {
        if (!FindAndKeep(id, current, recent))
            return false;
    }
    text.Release();
    text.m_pchData = const_cast<char*>(recent.text);  // lasting: never written through a string
    return true;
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
    ++tablesGeneration;
}

ModuleStringTable::~ModuleStringTable()
{
    Registry& registry = TheRegistry();
    std::unique_lock guard(registry.lock);
    std::erase_if(registry.tables, [this](const Registration& r) { return r.owner == this; });
    ++tablesGeneration;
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
