/*
 * Reads and writes single DWORD and string values under the library's registry key. Each function
 * opens the key through OpenKey for its one operation, and the destructor closes it on every
 * return path. Any failure becomes FALSE, or 0 in RegGetDWORD, without telling the cause, and a
 * failed read leaves the caller's variable untouched.
 */
#include "port/translation/TransRegistry.h"

#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <cstring>
#include <vector>

namespace {

constexpr LONG kOk = static_cast<LONG>(ERROR_SUCCESS);

// Holds the key open for one scope. A null key means that opening failed; copying is deleted
// because two owners would close the same handle twice.
class OpenKey {
public:
    explicit OpenKey(bool forWriting)
    {
        // Writing creates the key when it is absent; reading asks only for read access and fails
        // on an absent key.
        LONG status = forWriting ? RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                                                   TRANSLATION_REGISTRY_KEY,
                                                   0,
                                                   nullptr,
                                                   REG_OPTION_NON_VOLATILE,
                                                   KEY_ALL_ACCESS,
                                                   nullptr,
                                                   &key,
                                                   nullptr)
                                 : RegOpenKeyExA(HKEY_LOCAL_MACHINE, TRANSLATION_REGISTRY_KEY, 0, KEY_READ, &key);
        if (status != kOk)
            key = nullptr;
    }
    ~OpenKey()
    {
        if (key != nullptr)
            RegCloseKey(key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY key = nullptr;
};

}  // namespace

BOOL RegGetSpecDWORD(LPCTSTR valueName, DWORD* value)
{
    OpenKey open(false);
    if (open.key == nullptr || value == nullptr)
        return FALSE;
    DWORD type = 0;
    DWORD read = 0;
    DWORD size = sizeof read;
    // size goes in as the room available and comes back as the bytes stored, so a value of another
    // type or length is refused.
    if (RegQueryValueExA(open.key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&read), &size) != kOk ||
        type != REG_DWORD || size != sizeof read) {
        return FALSE;
    }
    *value = read;
    return TRUE;
}

DWORD RegGetDWORD(LPCTSTR valueName)
{
    DWORD value = 0;
    // A stored 0 and a missing value look alike here; RegGetSpecDWORD tells them apart.
    return RegGetSpecDWORD(valueName, &value) ? value : 0;
}

BOOL RegSetDWORD(LPCTSTR valueName, DWORD value)
{
    OpenKey open(true);
    if (open.key == nullptr)
        return FALSE;
    return RegSetValueExA(open.key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) == kOk
               ? TRUE
               : FALSE;
}

BOOL RegGetString(LPCTSTR valueName, CString* value)
{
    OpenKey open(false);
    if (open.key == nullptr || value == nullptr)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the query only yields the type and the size in bytes.
    if (RegQueryValueExA(open.key, valueName, nullptr, &type, nullptr, &size) != kOk || type != REG_SZ) {
        return FALSE;
    }
    // The extra zero byte ends a string stored without its terminator: "abc" in 3 bytes gets a
    // buffer of 4, with text[3] left as 0.
    std::vector<BYTE> text(size + 1, 0);
    if (RegQueryValueExA(open.key, valueName, nullptr, &type, text.data(), &size) != kOk || type != REG_SZ) {
        return FALSE;
    }
    // The index is held within the buffer whatever size the second query returned.
    text[size < text.size() ? size : text.size() - 1] = 0;
    *value = reinterpret_cast<const char*>(text.data());
    return TRUE;
}

BOOL RegSetString(LPCTSTR valueName, LPCTSTR value)
{
    OpenKey open(true);
    if (open.key == nullptr || value == nullptr)
        return FALSE;
    // The length includes the terminator, so "abc" is written as 4 bytes and an empty string as 1.
    return RegSetValueExA(open.key,
                          valueName,
                          0,
                          REG_SZ,
                          reinterpret_cast<const BYTE*>(value),
                          static_cast<DWORD>(std::strlen(value) + 1)) == kOk
               ? TRUE
               : FALSE;
}
