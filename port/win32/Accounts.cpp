#include "port/win32/Accounts.h"

#include "port/win32/LastError.h"
#include "port/win32/Registry.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"
#include "util/Bytes.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct WellKnownAccount {
    const char* sid;
    const char* domain;
    const char* name;
    SID_NAME_USE use;
};

constexpr WellKnownAccount wellKnownAccounts[] = {
    {"S-1-0-0", "", "NULL SID", SidTypeWellKnownGroup},
    {"S-1-1-0", "", "Everyone", SidTypeWellKnownGroup},
    {"S-1-2-0", "", "LOCAL", SidTypeWellKnownGroup},
    {"S-1-3-0", "", "CREATOR OWNER", SidTypeWellKnownGroup},
    {"S-1-3-1", "", "CREATOR GROUP", SidTypeWellKnownGroup},
    {"S-1-5-1", "NT AUTHORITY", "DIALUP", SidTypeWellKnownGroup},
    {"S-1-5-2", "NT AUTHORITY", "NETWORK", SidTypeWellKnownGroup},
    {"S-1-5-3", "NT AUTHORITY", "BATCH", SidTypeWellKnownGroup},
    {"S-1-5-4", "NT AUTHORITY", "INTERACTIVE", SidTypeWellKnownGroup},
    {"S-1-5-6", "NT AUTHORITY", "SERVICE", SidTypeWellKnownGroup},
    {"S-1-5-7", "NT AUTHORITY", "ANONYMOUS LOGON", SidTypeWellKnownGroup},
    {"S-1-5-11", "NT AUTHORITY", "Authenticated Users", SidTypeWellKnownGroup},
    {"S-1-5-18", "NT AUTHORITY", "SYSTEM", SidTypeWellKnownGroup},
    {"S-1-5-19", "NT AUTHORITY", "LOCAL SERVICE", SidTypeWellKnownGroup},
    {"S-1-5-20", "NT AUTHORITY", "NETWORK SERVICE", SidTypeWellKnownGroup},
    {"S-1-5-32", "BUILTIN", "BUILTIN", SidTypeDomain},
    {"S-1-5-32-544", "BUILTIN", "Administrators", SidTypeAlias},
    {"S-1-5-32-545", "BUILTIN", "Users", SidTypeAlias},
    {"S-1-5-32-546", "BUILTIN", "Guests", SidTypeAlias},
    {"S-1-5-32-547", "BUILTIN", "Power Users", SidTypeAlias},
    {"S-1-5-32-548", "BUILTIN", "Account Operators", SidTypeAlias},
    {"S-1-5-32-549", "BUILTIN", "Server Operators", SidTypeAlias},
    {"S-1-5-32-550", "BUILTIN", "Print Operators", SidTypeAlias},
    {"S-1-5-32-551", "BUILTIN", "Backup Operators", SidTypeAlias},
    {"S-1-5-32-552", "BUILTIN", "Replicator", SidTypeAlias},
};

constexpr const char* accountsKey = "SOFTWARE\\Sorvik\\Accounts";

const BYTE* Bytes(PSID sid)
{
    return static_cast<const BYTE*>(sid);
}

std::string SidText(PSID sid)
{
    const BYTE* b = Bytes(sid);
    std::uint64_t authority = 0;
    for (int i = 2; i < 8; ++i)
        authority = (authority << 8) | b[i];
    char part[32];
    std::string text = "S-" + std::to_string(b[0]);
    if (authority >= (std::uint64_t(1) << 32))
        std::snprintf(part, sizeof part, "-0x%012" PRIX64, authority);
    else
        std::snprintf(part, sizeof part, "-%" PRIu64, authority);
    text += part;
    const bytes::Span subAuthorities(b + 8, 4 * std::size_t{b[1]});
    for (std::size_t at = 0; at < subAuthorities.size(); at += 4)
        text += "-" + std::to_string(bytes::Le32(subAuthorities, at).value_or(0));
    return text;
}

// The account kept for the identifier in a computer's registry: "DOMAIN\name" or "name".
bool RegisteredAccount(LPCSTR systemName, const std::string& sidText, std::string& domain, std::string& name)
{
    HKEY machine = HKEY_LOCAL_MACHINE;
    const bool remote = systemName != nullptr && *systemName != '\0';
    if (remote && RegConnectRegistryA(systemName, HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS)
        return false;
    HKEY accounts = nullptr;
    char value[512];
    DWORD type = 0;
    DWORD size = sizeof value;
    bool found = false;
    if (RegOpenKeyExA(machine, accountsKey, 0, KEY_QUERY_VALUE, &accounts) == ERROR_SUCCESS) {
        found = RegQueryValueExA(accounts, sidText.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                    ERROR_SUCCESS &&
                type == REG_SZ && size > 0 && value[size - 1] == '\0' && value[0] != '\0';
        RegCloseKey(accounts);
    }
    if (remote)
        RegCloseKey(machine);
    if (!found)
        return false;
    const std::string account = value;
    const size_t slash = account.find('\\');
    domain = slash == std::string::npos ? std::string() : account.substr(0, slash);
    name = slash == std::string::npos ? account : account.substr(slash + 1);
    return !name.empty();
}

bool Fits(const std::string& text, LPSTR buffer, LPDWORD size)
{
    return size != nullptr && buffer != nullptr && text.size() + 1 <= *size;
}

}  // namespace

BOOL IsValidSid(PSID sid)
{
    if (sid == nullptr)
        return FALSE;
    const BYTE* b = Bytes(sid);
    return b[0] == SID_REVISION && b[1] <= SID_MAX_SUB_AUTHORITIES;
}

DWORD GetLengthSid(PSID sid)
{
    return IsValidSid(sid) ? 8u + 4u * Bytes(sid)[1] : 0u;
}

bool IsValidSidOfSize(const void* sid, DWORD bytes)
{
    if (sid == nullptr || bytes < 8)
        return false;
    PSID head = const_cast<void*>(sid);
    return IsValidSid(head) && GetLengthSid(head) == bytes;
}

BOOL ConvertSidToStringSidA(PSID sid, LPSTR* text)
{
    if (text == nullptr || !IsValidSid(sid)) {
        SetLastError(text == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_SID);
        return FALSE;
    }
    const std::string form = SidText(sid);
    auto* block = static_cast<char*>(LocalAlloc(LMEM_FIXED, form.size() + 1));
    if (block == nullptr)
        return FALSE;
    std::memcpy(block, form.c_str(), form.size() + 1);
    *text = block;
    return TRUE;
}

BOOL LookupAccountSidA(
    LPCSTR systemName, PSID sid, LPSTR name, LPDWORD nameSize, LPSTR domain, LPDWORD domainSize, PSID_NAME_USE use)
{
    if (!IsValidSid(sid)) {
        SetLastError(ERROR_INVALID_SID);
        return FALSE;
    }
    if (nameSize == nullptr || domainSize == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string sidText = SidText(sid);
    std::string accountDomain;
    std::string accountName;
    SID_NAME_USE accountUse = SidTypeUser;
    bool found = false;
    for (const auto& known : wellKnownAccounts) {
        if (sidText == known.sid) {
            accountDomain = known.domain;
            accountName = known.name;
            accountUse = known.use;
            found = true;
            break;
        }
    }
    if (!found)
        found = RegisteredAccount(systemName, sidText, accountDomain, accountName);
    if (!found) {
        SetLastError(ERROR_NONE_MAPPED);
        return FALSE;
    }
    if (!Fits(accountName, name, nameSize) || !Fits(accountDomain, domain, domainSize)) {
        *nameSize = static_cast<DWORD>(accountName.size() + 1);
        *domainSize = static_cast<DWORD>(accountDomain.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(name, accountName.c_str(), accountName.size() + 1);
    std::memcpy(domain, accountDomain.c_str(), accountDomain.size() + 1);
    *nameSize = static_cast<DWORD>(accountName.size());
    *domainSize = static_cast<DWORD>(accountDomain.size());
    if (use != nullptr)
        *use = accountUse;
    return TRUE;
}
