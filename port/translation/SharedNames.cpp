#include "port/translation/SharedNames.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sharednames {

namespace {

struct Entry {
    CString text;
    std::size_t users = 0;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Pool {
    std::mutex lock;
    // Nodes stay where they are as the map grows, so the texts handed out stay valid.
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> names;
};

// Never destroyed: events may still be released while the process's statics go.
Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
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
    }
    ++found->second.users;
    return &found->second.text;
}

void Release(const CString* name)
{
    if (name == nullptr || name == Empty())
        return;
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    const auto found = pool.names.find(std::string_view(static_cast<LPCTSTR>(*name), name->GetLength()));
    if (found != pool.names.end() && --found->second.users == 0)
        pool.names.erase(found);
}

}  // namespace sharednames
