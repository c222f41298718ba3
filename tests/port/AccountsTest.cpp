/*
 * Checks the Win32 account functions that turn a binary SID into a name or a string. One helper
 * builds SIDs byte by byte, and a fixture helper folds a lookup into one string, either the
 * qualified name or the error number. Names come from two sources: fixed well-known identifiers,
 * and registry values named by the SID's string form. Further tests cover buffer sizes, malformed
 * SIDs and the string conversion.
 */
#include "Win32TestRoot.h"
#include "port/win32/Accounts.h"
#include "port/win32/LastError.h"
#include "port/win32/Registry.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The layout is revision, count, six authority bytes with the highest first, then four bytes per
// sub-authority with the lowest first. MakeSid(5, {18}) gives 01 01, 00 00 00 00 00 05, 12 00 00
// 00 in hexadecimal, 12 bytes.
std::vector<BYTE> MakeSid(std::uint64_t authority, std::initializer_list<DWORD> subs)
{
    std::vector<BYTE> sid = {SID_REVISION, static_cast<BYTE>(subs.size())};
    for (int shift = 40; shift >= 0; shift -= 8)
        sid.push_back(static_cast<BYTE>(authority >> shift));
    for (DWORD sub : subs)
        for (int shift = 0; shift < 32; shift += 8)
            sid.push_back(static_cast<BYTE>(sub >> shift));
    return sid;
}

class Accounts : public Win32TestRoot {
protected:
    // "DOMAIN\name", or the error.
    static std::string Lookup(std::vector<BYTE> sid, const char* system = nullptr)
    {
        char name[128];
        char domain[128];
        DWORD nameSize = sizeof name;
        DWORD domainSize = sizeof domain;
        SID_NAME_USE use{};
        if (!LookupAccountSidA(system, sid.data(), name, &nameSize, domain, &domainSize, &use))
            return "error " + std::to_string(GetLastError());
        // On success the size excludes the terminating null; for a short buffer it includes it, as
        // the small-buffer test shows.
        EXPECT_EQ(nameSize, std::strlen(name));
        return std::string(domain) + "\\" + name;
    }
};

TEST_F(Accounts, WellKnownIdentifiersHaveTheirNames)
{
    EXPECT_EQ(Lookup(MakeSid(5, {18})), "NT AUTHORITY\\SYSTEM");
    EXPECT_EQ(Lookup(MakeSid(5, {19})), "NT AUTHORITY\\LOCAL SERVICE");
    EXPECT_EQ(Lookup(MakeSid(5, {20})), "NT AUTHORITY\\NETWORK SERVICE");
    EXPECT_EQ(Lookup(MakeSid(5, {32, 544})), "BUILTIN\\Administrators");
    EXPECT_EQ(Lookup(MakeSid(1, {0})), "\\Everyone");
    EXPECT_EQ(Lookup(MakeSid(5, {21, 1, 2, 3, 500})), "error " + std::to_string(ERROR_NONE_MAPPED));
}

TEST_F(Accounts, OtherAccountsComeFromTheRegistry)
{
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExA(
            HKEY_LOCAL_MACHINE, "SOFTWARE\\Sorvik\\Accounts", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    const std::string user = "OPS\\jsmith";
    RegSetValueExA(key,
                   "S-1-5-21-1-2-3-1001",
                   0,
                   REG_SZ,
                   reinterpret_cast<const BYTE*>(user.c_str()),
                   static_cast<DWORD>(user.size() + 1));
    // Without a backslash in the value, the domain comes back empty.
    const std::string local = "backup";
    RegSetValueExA(key,
                   "S-1-5-21-1-2-3-1002",
                   0,
                   REG_SZ,
                   reinterpret_cast<const BYTE*>(local.c_str()),
                   static_cast<DWORD>(local.size() + 1));
    // A value that is not a string counts as no mapping.
    const DWORD number = 5;
    RegSetValueExA(key, "S-1-5-21-1-2-3-1003", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegCloseKey(key);
    EXPECT_EQ(Lookup(MakeSid(5, {21, 1, 2, 3, 1001})), "OPS\\jsmith");
    EXPECT_EQ(Lookup(MakeSid(5, {21, 1, 2, 3, 1002})), "\\backup");
    EXPECT_EQ(Lookup(MakeSid(5, {21, 1, 2, 3, 1003})), "error " + std::to_string(ERROR_NONE_MAPPED));
    // Another computer's accounts are its own.
    std::filesystem::create_directories(State("hosts/FAR/registry"));
    EXPECT_EQ(Lookup(MakeSid(5, {21, 1, 2, 3, 1001}), "\\\\FAR"), "error " + std::to_string(ERROR_NONE_MAPPED));
    // Well-known names need no registry entry, so they resolve for FAR as well.
    EXPECT_EQ(Lookup(MakeSid(5, {18}), "\\\\FAR"), "NT AUTHORITY\\SYSTEM");
}

TEST_F(Accounts, SmallBuffersAreToldTheSizesNeeded)
{
    auto sid = MakeSid(5, {32, 544});
    char name[4];
    char domain[64];
    DWORD nameSize = sizeof name;
    DWORD domainSize = sizeof domain;
    SID_NAME_USE use{};
    EXPECT_FALSE(LookupAccountSidA(nullptr, sid.data(), name, &nameSize, domain, &domainSize, &use));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // Administrators has 14 characters and BUILTIN 7, plus one null for each; the domain size is
    // reported although that buffer was large enough.
    EXPECT_EQ(nameSize, 15u);
    EXPECT_EQ(domainSize, 8u);
}

TEST_F(Accounts, IdentifiersAreCheckedBeforeTheyAreRead)
{
    auto sid = MakeSid(5, {18});
    EXPECT_TRUE(IsValidSid(sid.data()));
    EXPECT_EQ(GetLengthSid(sid.data()), 12u);
    EXPECT_TRUE(IsValidSidOfSize(sid.data(), 12));
    // The size must match the SID exactly: 8 header bytes plus 4 for one sub-authority make 12. A
    // size of 4 cannot even hold the header.
    EXPECT_FALSE(IsValidSidOfSize(sid.data(), 16));
    EXPECT_FALSE(IsValidSidOfSize(sid.data(), 4));
    const BYTE badRevision[8] = {2, 0, 0, 0, 0, 0, 0, 5};
    // A SID holds at most 15 sub-authorities. The arrays end after 8 bytes, so believing a count
    // of 16 would read 64 bytes past the end.
    const BYTE tooMany[8] = {1, 16, 0, 0, 0, 0, 0, 5};
    for (const BYTE* bad : {badRevision, tooMany}) {
        EXPECT_FALSE(IsValidSid(const_cast<BYTE*>(bad)));
        EXPECT_FALSE(IsValidSidOfSize(bad, 8));
        char name[16];
        char domain[16];
        DWORD nameSize = sizeof name;
        DWORD domainSize = sizeof domain;
        EXPECT_FALSE(LookupAccountSidA(nullptr, const_cast<BYTE*>(bad), name, &nameSize, domain, &domainSize, nullptr));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_SID);
    }
}

TEST_F(Accounts, StringForms)
{
    struct Case {
        std::vector<BYTE> sid;
        const char* text;
    };
    // Sub-authorities print as unsigned decimals, a SID may have none, and an authority that needs
    // more than 32 bits prints in hexadecimal.
    const Case cases[] = {
        {MakeSid(5, {21, 4294967295u, 7}), "S-1-5-21-4294967295-7"},
        {MakeSid(0, {}), "S-1-0"},
        {MakeSid(0x123456789ABCull, {1}), "S-1-0x123456789ABC-1"},
    };
    for (auto c : cases) {
        char* text = nullptr;
        ASSERT_TRUE(ConvertSidToStringSidA(c.sid.data(), &text));
        EXPECT_STREQ(text, c.text);
        // The conversion allocates the string and the caller frees it.
        LocalFree(text);
    }
}

}  // namespace
