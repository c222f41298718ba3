/*
 * Turns the SID and the message number of a logged event into readable text. DescribeEvent finds
 * the source's message module through the registry and formats the message with the event's
 * strings; AccountOfSid looks up an account name. Both use one process-wide cache whose lock is
 * held for the map work but not for the slow lookups, so two threads may work out the same entry,
 * and the first one stored stays. ReleaseEventTexts empties the cache and frees the modules.
 */
#include "port/translation/EventTexts.h"

#include "port/win32/Accounts.h"
#include "port/win32/MessageFiles.h"
#include "port/win32/Registry.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

constexpr const char* kEventLogKey = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\";
constexpr const char* kLogs[] = {"System\\", "Application\\", "Security\\"};
constexpr DWORD kPathBytes = 512;

// Source names are told apart as the registry tells key names apart: ignoring the case of ASCII letters.
// Hashing and comparing read the names in place, so a lookup builds no key.
unsigned char FoldedCase(char c)
{
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Folds with the same function as SourceNameEqual, since names that compare equal must hash equal:
// "Disk" and "DISK" share one entry. is_transparent in both lets find take a string_view.
struct SourceNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const
    {
        std::size_t hash = 14695981039346656037u;  // FNV-1a
        for (char c : name)
            hash = (hash ^ FoldedCase(c)) * 1099511628211u;
        return hash;
    }
};

struct SourceNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldedCase(x) == FoldedCase(y); });
    }
};

struct Cache {
    std::mutex lock;
    std::map<std::string, CString> accounts;  // by the SID's bytes
    // Null when the source has none.
    std::unordered_map<std::string, HMODULE, SourceNameHash, SourceNameEqual> modules;
};

Cache& Texts()
{
    static Cache cache;
    return cache;
}

// The source's message module path, expanded; empty when it has none.
CString MessageFileOf(const CString& source)
{
    // The first log with a key for the source decides; a missing or unusable value there ends the
    // search.
    for (const char* log : kLogs) {
        CString path = CString(kEventLogKey) + log + source;
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &key) != static_cast<LONG>(ERROR_SUCCESS)) {
            continue;
        }
        char value[kPathBytes] = {};
        // One byte is held back because a registry string may come without its terminator, which
        // is added below. A value over 511 bytes fails the query and counts as none.
        DWORD size = sizeof value - 1;
        DWORD type = 0;
        LONG status = RegQueryValueExA(key, "EventMessageFile", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
        RegCloseKey(key);
        if (status != static_cast<LONG>(ERROR_SUCCESS))
            return CString();
        value[size < sizeof value ? size : sizeof value - 1] = '\0';
        if (type == REG_SZ)
            return CString(value);
        if (type != REG_EXPAND_SZ)
            return CString();
        char expanded[kPathBytes] = {};
        DWORD needed = ExpandEnvironmentStringsA(value, expanded, sizeof expanded);
        // The count includes the terminator, so 512 still fits and a larger number means the
        // buffer was too small.
        return needed != 0 && needed <= sizeof expanded ? CString(expanded) : CString();
    }
    return CString();
}

HMODULE ModuleOf(const CString& source)
{
    const std::string_view name(static_cast<LPCTSTR>(source));
    Cache& cache = Texts();
    {
        std::lock_guard<std::mutex> hold(cache.lock);
        auto found = cache.modules.find(name);
        if (found != cache.modules.end())
            return found->second;
    }
    CString file = MessageFileOf(source);
    HMODULE module = file.IsEmpty() ? nullptr : LoadLibraryA(file);
    std::lock_guard<std::mutex> hold(cache.lock);
    // Another thread may have stored the source meanwhile; its module is then used and the one
    // loaded here is given back. A null is stored too, so a source without a module is not
    // searched for again until the cache is released.
    auto [entry, added] = cache.modules.emplace(std::string(name), module);
    if (!added && module != nullptr)
        FreeLibrary(module);
    return entry->second;
}

CString Joined(std::span<const LPCTSTR> strings)
{
    CString text;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        if (i != 0)
            text += ' ';
        text += strings[i];
    }
    return text;
}

}  // namespace

CString AccountOfSid(const BYTE* sid, DWORD length)
{
    if (sid == nullptr || !IsValidSidOfSize(sid, length))
        return CString("N/A");
    // The length is passed because a SID may hold zero bytes, which would end a plain C string
    // early.
    std::string key(reinterpret_cast<const char*>(sid), length);
    Cache& cache = Texts();
    {
        std::lock_guard<std::mutex> hold(cache.lock);
        auto found = cache.accounts.find(key);
        if (found != cache.accounts.end())
            return found->second;
    }
    PSID id = const_cast<BYTE*>(sid);
    char name[256];
    char domain[256];
    DWORD nameSize = sizeof name;
    DWORD domainSize = sizeof domain;
    SID_NAME_USE use;
    CString account;
    // The answers get poorer step by step: domain and name, the SID as text, then "N/A". Whatever
    // comes out is cached, a fallback too.
    if (LookupAccountSidA(nullptr, id, name, &nameSize, domain, &domainSize, &use)) {
        account = domainSize != 0 ? CString(domain) + "\\" + name : CString(name);
    } else {
        LPSTR text = nullptr;
        if (ConvertSidToStringSidA(id, &text)) {
            account = text;
            LocalFree(text);
        } else {
            account = "N/A";
        }
    }
    std::lock_guard<std::mutex> hold(cache.lock);
    cache.accounts.emplace(std::move(key), account);
    return account;
}

CString DescribeEvent(const CString& source, DWORD eventId, std::span<const LPCTSTR> strings)
{
    HMODULE module = source.IsEmpty() ? nullptr : ModuleOf(source);
    if (module == nullptr)
        return Joined(strings);
    std::vector<DWORD_PTR> arguments;
    arguments.reserve(strings.size());
    for (LPCTSTR text : strings)
        arguments.push_back(reinterpret_cast<DWORD_PTR>(text));
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of this
    // pointer, hence the cast below, and the text must go back through LocalFree.
    LPSTR message = nullptr;
    DWORD length = FormatMessageWithArguments(
        FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        module,
        eventId,
        0,
        reinterpret_cast<LPSTR>(&message),
        0,
        arguments.data(),
        static_cast<DWORD>(arguments.size()));
    if (length == 0 || message == nullptr)
        return Joined(strings);
    CString text(message, static_cast<int>(length));
    LocalFree(message);
    return text;
}

// Must not run while DescribeEvent is at work, because that uses a module handle after letting go
// of the lock. Later calls fill the cache again.
void ReleaseEventTexts()
{
    Cache& cache = Texts();
    std::lock_guard<std::mutex> hold(cache.lock);
    for (auto& [source, module] : cache.modules) {
        if (module != nullptr)
            FreeLibrary(module);
    }
    cache.modules.clear();
    cache.accounts.clear();
}
