#include "port/afx/Modules.h"

#include "port/afx/CString.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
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

// Null: the program's module. Read at every load, so it takes the fast model (see SmallBlocks.h).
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

// The thread's finds are made on its first load and freed when it ends: only the pointer is thread data
// of the fast model, which a program that does not link this library has little room for.
thread_local RecentFind* recentFinds __attribute__((tls_model("initial-exec"))) = nullptr;
thread_local bool findsFreed __attribute__((tls_model("initial-exec"))) = false;

struct RecentFindsOwner {
    RecentFind* finds = new (std::nothrow) RecentFind[kRecentFinds]{};
    ~RecentFindsOwner()
    {
        recentFinds = nullptr;
        findsFreed = true;
        delete[] finds;
    }
};

// The thread's finds, made now; null when they cannot be (the thread is ending, or no memory).
RecentFind* OpenRecentFinds()
{
    if (findsFreed)
        return nullptr;
    thread_local RecentFindsOwner owner;
    recentFinds = owner.finds;
    return recentFinds;
}

// The slow half of a load, out of line so that the fast half stays small: finds the string under the
// lock and makes it lasting there (the table's module may go once the lock is released); keeps it as the
// recent find where the thread keeps finds. Null when there is none.
[[gnu::noinline]] const char* FindAndKeep(UINT id, HINSTANCE current, RecentFind* recent)
{
    if (recent == nullptr)
        if (RecentFind* finds = OpenRecentFinds())
            recent = &finds[id % kRecentFinds];
    Registry& registry = TheRegistry();
    std::shared_lock guard(registry.lock);
    const char* found = Search(registry, id, current);
    if (found == nullptr)
        return nullptr;
    const CString lasting = CString::Lasting(found, static_cast<int>(std::strlen(found)));
    // A lasting text outlives every string: the find may keep just its address.
    if (recent != nullptr)
        *recent = RecentFind{tablesGeneration.load(std::memory_order_relaxed), current, id, lasting};
    return lasting;
}

}  // namespace

bool CopyModuleString(UINT id, CString& text)
{
    HINSTANCE current = AfxGetResourceHandle();
    const char* found;
    if (RecentFind* finds = recentFinds) {
        const RecentFind& recent = finds[id % kRecentFinds];
        if (recent.text != nullptr && recent.id == id && recent.current == current &&
            recent.generation == tablesGeneration.load(std::memory_order_acquire))
            found = recent.text;
        else
            found = FindAndKeep(id, current, &finds[id % kRecentFinds]);
    } else {
        found = FindAndKeep(id, current, nullptr);
    }
    if (found == nullptr)
        return false;
    text.Release();
    text.m_pchData = const_cast<char*>(found);  // lasting: never written through a string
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
