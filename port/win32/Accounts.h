// Security identifiers and the account lookup. Well-known identifiers are named by a built-in table;
// other accounts come from the machine part of the registry, key SOFTWARE\Sorvik\Accounts, one REG_SZ
// value per identifier named by its string form ("S-1-5-21-...") and holding "DOMAIN\name" or "name".
#pragma once

#include "port/win32/WinTypes.h"

enum SID_NAME_USE : std::int32_t {
    SidTypeUser = 1,
    SidTypeGroup,
    SidTypeDomain,
    SidTypeAlias,
    SidTypeWellKnownGroup,
    SidTypeDeletedAccount,
    SidTypeInvalid,
    SidTypeUnknown,
    SidTypeComputer,
};
using PSID_NAME_USE = SID_NAME_USE*;

constexpr BYTE SID_REVISION = 1;
constexpr BYTE SID_MAX_SUB_AUTHORITIES = 15;

// Revision 1 and at most 15 sub-authorities; reads the two head bytes before anything else.
BOOL IsValidSid(PSID sid);
// 8 + 4 x the sub-authority count (of a valid identifier).
DWORD GetLengthSid(PSID sid);
// Whether bytes bytes hold one valid identifier exactly: the check for an identifier taken from a record.
bool IsValidSidOfSize(const void* sid, DWORD bytes);

// "S-1-5-18" in a LocalAlloc block that the caller frees with LocalFree.
BOOL ConvertSidToStringSidA(PSID sid, LPSTR* text);

// The account of an identifier; reads GetLengthSid bytes of it, so an identifier taken from a record is
// checked with IsValidSidOfSize first. systemName null or empty: this computer, else the registry of that
// computer. *nameSize and *domainSize: the buffers' characters in, the lengths without NUL out; buffers
// too small give ERROR_INSUFFICIENT_BUFFER with the sizes needed (NUL included). An identifier with no
// account gives ERROR_NONE_MAPPED, an invalid one ERROR_INVALID_SID.
BOOL LookupAccountSidA(
    LPCSTR systemName, PSID sid, LPSTR name, LPDWORD nameSize, LPSTR domain, LPDWORD domainSize, PSID_NAME_USE use);

inline constexpr auto& LookupAccountSid = LookupAccountSidA;
inline constexpr auto& ConvertSidToStringSid = ConvertSidToStringSidA;
