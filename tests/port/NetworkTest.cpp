#include "Win32TestRoot.h"
#include "port/eventlog/EventLogStore.h"
#include "port/win32/Network.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class Network : public Win32TestRoot {
protected:
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        unsetenv("USERDOMAIN");
    }
    void TearDown() override
    {
        unsetenv("USERDOMAIN");
        Win32TestRoot::TearDown();
    }

    // Every resource below the container, read one at a time into a small buffer as a browser does.
    static std::vector<NETRESOURCEA> Enumerate(NETRESOURCEA* container, std::vector<std::string>& names)
    {
        HANDLE walk = nullptr;
        EXPECT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, container, &walk), NO_ERROR);
        std::vector<NETRESOURCEA> found;
        std::vector<char> buffer(sizeof(NETRESOURCEA));
        while (true) {
            DWORD count = 1;
            auto size = static_cast<DWORD>(buffer.size());
            const DWORD status = WNetEnumResourceA(walk, &count, buffer.data(), &size);
            if (status == ERROR_MORE_DATA) {
                EXPECT_GT(size, buffer.size());
                buffer.resize(size);
                continue;
            }
            if (status != NO_ERROR) {
                EXPECT_EQ(status, ERROR_NO_MORE_ITEMS);
                break;
            }
            EXPECT_EQ(count, 1u);
            NETRESOURCEA entry = *reinterpret_cast<NETRESOURCEA*>(buffer.data());
            names.emplace_back(entry.lpRemoteName);
            found.push_back(entry);
        }
        EXPECT_EQ(WNetCloseEnum(walk), NO_ERROR);
        EXPECT_EQ(WNetCloseEnum(walk), ERROR_INVALID_HANDLE);
        return found;
    }

    // A container as a browser names it: display type and remote name.
    static NETRESOURCEA Container(DWORD displayType, const char* name)
    {
        return {RESOURCE_GLOBALNET,
                0,
                displayType,
                RESOURCEUSAGE_CONTAINER,
                nullptr,
                const_cast<char*>(name),
                nullptr,
                nullptr};
    }

    static std::vector<std::string> Subkeys(HKEY key)
    {
        std::vector<std::string> names;
        char name[201];
        for (DWORD i = 0;; ++i) {
            DWORD size = sizeof name;
            if (RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            names.emplace_back(name);
        }
        return names;
    }
};

TEST_F(Network, OneProviderOneDomainAndTheStoresComputersEachOnce)
{
    std::filesystem::create_directories(State("hosts/SERVER7"));
    std::filesystem::create_directories(State("hosts/ALPHA"));
    std::filesystem::create_directories(State("hosts/" + LocalComputerName()));
    std::filesystem::create_directories(State("hosts/lower"));  // not the name the calls look for
    WriteFile(State("hosts/NOTADIR"), "x");

    std::vector<std::string> names;
    std::vector<NETRESOURCEA> top = Enumerate(nullptr, names);
    ASSERT_EQ(names, std::vector<std::string>{SORVIK_NETWORK_PROVIDER});
    EXPECT_EQ(top[0].dwDisplayType, RESOURCEDISPLAYTYPE_NETWORK);
    EXPECT_EQ(top[0].dwUsage & RESOURCEUSAGE_CONTAINER, RESOURCEUSAGE_CONTAINER);

    names.clear();
    NETRESOURCEA provider = Container(RESOURCEDISPLAYTYPE_NETWORK, SORVIK_NETWORK_PROVIDER);
    std::vector<NETRESOURCEA> domains = Enumerate(&provider, names);
    ASSERT_EQ(names, std::vector<std::string>{"WORKGROUP"});
    EXPECT_EQ(domains[0].dwDisplayType, RESOURCEDISPLAYTYPE_DOMAIN);

    setenv("USERDOMAIN", "FIELD", 1);
    EXPECT_EQ(UserDomainName(), "FIELD");
    names.clear();
    NETRESOURCEA domain = Container(RESOURCEDISPLAYTYPE_DOMAIN, "field");
    std::vector<NETRESOURCEA> servers = Enumerate(&domain, names);
    EXPECT_EQ(names, (std::vector<std::string>{"\\\\" + LocalComputerName(), "\\\\ALPHA", "\\\\SERVER7"}));
    for (const NETRESOURCEA& server : servers)
        EXPECT_EQ(server.dwDisplayType, RESOURCEDISPLAYTYPE_SERVER);

    // A server holds nothing to browse; a domain the network does not hold is no path.
    names.clear();
    NETRESOURCEA server = Container(RESOURCEDISPLAYTYPE_SERVER, "\\\\ALPHA");
    EXPECT_TRUE(Enumerate(&server, names).empty());
    HANDLE walk = nullptr;
    NETRESOURCEA other = Container(RESOURCEDISPLAYTYPE_DOMAIN, "ELSEWHERE");
    EXPECT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, &other, &walk), ERROR_BAD_NETPATH);
    NETRESOURCEA share = Container(RESOURCEDISPLAYTYPE_SHARE, "ELSEWHERE");
    EXPECT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, &share, &walk), ERROR_NOT_CONTAINER);
    EXPECT_EQ(WNetOpenEnumA(RESOURCE_CONNECTED, RESOURCETYPE_ANY, 0, nullptr, &walk), ERROR_NOT_SUPPORTED);
}

TEST_F(Network, ManyResourcesFillOneBufferAndTheRestFollow)
{
    for (const char* host : {"H1", "H2", "H3"})
        std::filesystem::create_directories(State(std::string("hosts/") + host));
    NETRESOURCEA domain = Container(RESOURCEDISPLAYTYPE_DOMAIN, "WORKGROUP");
    HANDLE walk = nullptr;
    ASSERT_EQ(WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, &domain, &walk), NO_ERROR);
    // Room for exactly two entries with their texts.
    const DWORD one = sizeof(NETRESOURCEA) + 5 + sizeof "Sorvik Network";
    std::vector<char> buffer(2 * one + one / 2);
    DWORD count = 0xFFFFFFFF;
    auto size = static_cast<DWORD>(buffer.size());
    ASSERT_EQ(WNetEnumResourceA(walk, &count, buffer.data(), &size), NO_ERROR);
    // This computer's name has another length: at least one entry came, none overran the buffer.
    ASSERT_GE(count, 1u);
    const auto* entries = reinterpret_cast<const NETRESOURCEA*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
        EXPECT_GE(entries[i].lpRemoteName, buffer.data() + count * sizeof(NETRESOURCEA));
        EXPECT_LT(entries[i].lpRemoteName + std::string(entries[i].lpRemoteName).size(), buffer.data() + buffer.size());
    }
    DWORD total = count;
    while (true) {
        count = 0xFFFFFFFF;
        size = static_cast<DWORD>(buffer.size());
        const DWORD status = WNetEnumResourceA(walk, &count, buffer.data(), &size);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(status, NO_ERROR);
        total += count;
    }
    EXPECT_EQ(total, 4u);
    EXPECT_EQ(WNetCloseEnum(walk), NO_ERROR);
}

TEST_F(Network, AComputersRegistryListsTheLogsOfItsStore)
{
    WriteFile(State("hosts/SERVER7/eventlog/Application.evt"), "");
    WriteFile(State("hosts/SERVER7/eventlog/storage.EVT"), "");
    WriteFile(State("hosts/SERVER7/eventlog/notes.txt"), "");
    std::filesystem::create_directories(State("hosts/SERVER7/eventlog/Folder.evt"));
    WriteFile(
        State("hosts/SERVER7/registry/HKEY_LOCAL_MACHINE.reg"),
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\Directory Service]\r\n"
        "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\APPLICATION\\Disk]\r\n");
    WriteFile(State("hosts/BARE/eventlog/System.evt"), "");

    HKEY remote = nullptr;
    ASSERT_EQ(RegConnectRegistryA("\\\\SERVER7", HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
    HKEY logs = nullptr;
    ASSERT_EQ(RegOpenKeyExA(remote,
                            "SYSTEM\\CurrentControlSet\\Services\\EventLog",
                            0,
                            KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE,
                            &logs),
              ERROR_SUCCESS);
    EXPECT_EQ(Subkeys(logs), (std::vector<std::string>{"APPLICATION", "Directory Service", "storage"}));
    HKEY storage = nullptr;
    EXPECT_EQ(RegOpenKeyExA(logs, "STORAGE", 0, KEY_READ, &storage), ERROR_SUCCESS);
    RegCloseKey(storage);
    EXPECT_EQ(RegOpenKeyExA(logs, "notes", 0, KEY_READ, &storage), ERROR_FILE_NOT_FOUND);
    RegCloseKey(logs);
    RegCloseKey(remote);

    // A computer without a registry file still has the key, and this computer's logs are its own.
    ASSERT_EQ(RegConnectRegistryA("BARE", HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(remote, "System\\CurrentControlSet\\Services\\EventLog", 0, KEY_READ, &logs),
              ERROR_SUCCESS);
    EXPECT_EQ(Subkeys(logs), std::vector<std::string>{"System"});
    RegCloseKey(logs);
    RegCloseKey(remote);
    EXPECT_FALSE(std::filesystem::exists(State("hosts/BARE/registry")));

    WriteFile(State("eventlog/Security.evt"), "");
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\EventLog", 0, KEY_READ, &logs),
              ERROR_SUCCESS);
    EXPECT_EQ(Subkeys(logs), std::vector<std::string>{"Security"});
    RegCloseKey(logs);
    // Only that key has them.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SYSTEM\\CurrentControlSet\\Services\\EventLog", 0, KEY_READ, &logs),
              ERROR_FILE_NOT_FOUND);
}

}  // namespace
