#include "port/translation/SharedNames.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace sharednames {

namespace {

// A log names a few dozen sources and computers, and most programs hold one event at a time: a name no
// event holds is kept for the next event that carries it, up to this many, the longest unused going first.
constexpr std::size_t kKeptUnused = 256;

struct Entry {
    CString text;
    std::size_t users = 0;
    const std::string* key = nullptr;  // the map's own, for forgetting the entry
    // While unused: its neighbours among the unused names, newest first.
    Entry* newer = nullptr;
    Entry* older = nullptr;
};

// What Acquire hands out is the text at the start of its entry, so Release finds the entry without a
// lookup.
static_assert(std::is_standard_layout_v<Entry> && offsetof(Entry, text) == 0);

Entry& EntryOf(const CString* name)
{
    return *reinterpret_cast<Entry*>(const_cast<CString*>(name));
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Pool {
    std::mutex lock;
    // Nodes stay where they are as the map grows, so the texts handed out stay valid.
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> names;
    Entry* newestUnused = nullptr;
    Entry* oldestUnused = nullptr;
    std::size_t unused = 0;
};

// Never destroyed: events may still be released while the process's statics go.
Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
}

void TakeFromUnused(Pool& pool, Entry& entry)
{
    (entry.newer != nullptr ? entry.newer->older : pool.newestUnused) = entry.older;
    (entry.older != nullptr ? entry.older->newer : pool.oldestUnused) = entry.newer;
    entry.newer = entry.older = nullptr;
    --pool.unused;
}

void AddToUnused(Pool& pool, Entry& entry)
{
    entry.newer = nullptr;
    entry.older = pool.newestUnused;
    (pool.newestUnused != nullptr ? pool.newestUnused->newer : pool.oldestUnused) = &entry;
    pool.newestUnused = &entry;
    ++pool.unused;
}

}  // namespace

const CString* Empty()
{
    static const CString* empty = new CString;
    return empty;
}

const CString* Acquire(std::string_view text)
{
    if (text.empty())
        return Empty();
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    auto found = pool.names.find(text);
    if (found == pool.names.end()) {
        found = pool.names.try_emplace(std::string(text)).first;
        found->second.text = CString(text.data(), static_cast<int>(text.size()));
        found->second.key = &found->first;
    } else if (found->second.users == 0) {
        TakeFromUnused(pool, found->second);
    }
    ++found->second.users;
    return &found->second.text;
}

void Release(const CString* name)
{
    if (name == nullptr || name == Empty())
        return;
    Pool& pool = ThePool();
    Entry& entry = EntryOf(name);
    std::lock_guard guard(pool.lock);
    if (entry.users == 0 || --entry.users != 0)
        return;
    AddToUnused(pool, entry);
    if (pool.unused > kKeptUnused) {
        Entry& oldest = *pool.oldestUnused;
        TakeFromUnused(pool, oldest);
        pool.names.erase(pool.names.find(*oldest.key));
    }
}

}  // namespace sharednames
