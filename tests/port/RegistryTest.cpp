/*
 * Exercises the Win32 registry calls together with the text files that store the keys. The tests
 * write through one handle and read through another, through another process or straight from the
 * file, so a value that stayed in one handle's memory would be noticed. Several tests plant or
 * replace files by hand to check what the calls make of them. The multi-process tests fork, let
 * the child report through its exit status, and wait for it before they judge the result.
 */
#include "Win32TestRoot.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// The helpers that call the registry take a base key and a path or an open handle and keep no
// state of their own. Create and the setters use EXPECT, so a failure is recorded and the test
// goes on.
class Registry : public Win32TestRoot {
protected:
    std::string MachineFile() const { return State("registry/HKEY_LOCAL_MACHINE.reg"); }

    // Makes the key with its missing parents, or opens it if it is there. The caller has to close
    // the handle.
    static HKEY Create(HKEY base, const char* path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(base, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
        return key;
    }
    // The size counts the terminator, so "kept" goes in as 5 bytes. A null name sets the key's
    // default value.
    static void SetString(HKEY key, const char* name, const std::string& text, DWORD type = REG_SZ)
    {
        EXPECT_EQ(
            RegSetValueExA(
                key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1)),
            ERROR_SUCCESS);
    }
    static void SetDword(HKEY key, const char* name, DWORD value)
    {
        EXPECT_EQ(RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_SUCCESS);
    }
    // The value's bytes and type, or the error.
    static LONG Query(HKEY base, const char* path, const char* name, std::string& bytes, DWORD& type)
    {
        HKEY key = nullptr;
        LONG status = RegOpenKeyExA(base, path, 0, KEY_READ, &key);
        if (status != ERROR_SUCCESS)
            return status;
        DWORD size = 0;
        // The first call passes no buffer and learns the type and size; the second fills a buffer
        // of just that size. If the value grew in between, the second call's error goes to the
        // caller.
        status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
        if (status == ERROR_SUCCESS) {
            bytes.assign(size, '\0');
            status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
        }
        RegCloseKey(key);
        return status;
    }
    // Cuts off the last byte as the terminator without looking at it, so this suits values stored
    // by SetString. Empty data stays empty, and an error of any kind gives the marker.
    static std::string QueryString(HKEY base, const char* path, const char* name)
    {
        std::string bytes;
        DWORD type = 0;
        if (Query(base, path, name, bytes, type) != ERROR_SUCCESS)
            return "<missing>";
        return bytes.empty() ? bytes : bytes.substr(0, bytes.size() - 1);
    }
};

TEST_F(Registry, ValuesOfEveryTypeRoundTripThroughTheFile)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Disk");
    SetString(key, "EventMessageFile", "%SystemRoot%\\System32\\iologmsg.dll", REG_EXPAND_SZ);
    SetString(key, "Quoted", "say \"hi\" \\ there");
    SetDword(key, "TypesSupported", 7);
    // Two strings, "a" and "bc", each with its zero, and one more zero that ends the list: 6 bytes
    // in all.
    const BYTE multi[] = {'a', 0, 'b', 'c', 0, 0};
    ASSERT_EQ(RegSetValueExA(key, "Multi", 0, REG_MULTI_SZ, multi, sizeof multi), ERROR_SUCCESS);
    // The products wrap at 256, as in 37 * 7 = 259, which becomes 3, so the bytes spread over the
    // whole range.
    std::vector<BYTE> binary(100);
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<BYTE>(i * 7);
    ASSERT_EQ(RegSetValueExA(key, "Blob", 0, REG_BINARY, binary.data(), static_cast<DWORD>(binary.size())),
              ERROR_SUCCESS);
    SetString(key, nullptr, "default");
    // The file is read line by line, so a line break inside a string must be stored in a way that
    // does not end the line.
    SetString(key, "Lines", "one\r\ntwo");
    RegCloseKey(key);

    // No flush is asked for: the file must hold the values once the calls have returned.
    const std::string text = ReadFile(MachineFile());
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for the prefix.
    EXPECT_EQ(text.rfind("REGEDIT4\n\n", 0), 0u);
    EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Disk]\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"TypesSupported\"=dword:00000007\n"), std::string::npos);
    EXPECT_NE(text.find("\"Quoted\"=\"say \\\"hi\\\" \\\\ there\"\n"), std::string::npos);
    EXPECT_NE(text.find("@=\"default\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"Multi\"=hex(7):61,00,62,63,00,00\n"), std::string::npos);

    // Names are found without regard to case; everything reads back as written.
    const char* path = "system\\currentcontrolset\\SERVICES\\eventlog\\SYSTEM\\disk";
    std::string bytes;
    DWORD type = 0;
    ASSERT_EQ(Query(HKEY_LOCAL_MACHINE, path, "eventmessagefile", bytes, type), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_EXPAND_SZ);
    EXPECT_EQ(bytes, std::string("%SystemRoot%\\System32\\iologmsg.dll") + '\0');
    ASSERT_EQ(Query(HKEY_LOCAL_MACHINE, path, "TYPESSUPPORTED", bytes, type), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    // The number 7 with its low byte first; the length is given because the literal has zeros
    // inside.
    EXPECT_EQ(bytes, std::string("\x07\0\0\0", 4));
    ASSERT_EQ(Query(HKEY_LOCAL_MACHINE, path, "Multi", bytes, type), ERROR_SUCCESS);
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(multi), sizeof multi));
    ASSERT_EQ(Query(HKEY_LOCAL_MACHINE, path, "Blob", bytes, type), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(bytes, std::string(binary.begin(), binary.end()));
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, path, "Quoted"), "say \"hi\" \\ there");
    // An empty name means the default value just as the null name did when it was set.
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, path, ""), "default");
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, path, "Lines"), "one\r\ntwo");
}

TEST_F(Registry, QueryReportsSizesAndMissingThings)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Orsival\\Sorvik NT\\Analysis");
    SetDword(key, "WatchFlags", 0x1234);
    DWORD value = 0;
    DWORD size = 2;
    DWORD type = 0;
    // Two bytes are too few for a DWORD. The call fails but sets size to the 4 it needs, which is
    // why the same call succeeds next without size being set again.
    EXPECT_EQ(RegQueryValueExA(key, "WatchFlags", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(RegQueryValueExA(key, "WatchFlags", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 0x1234u);
    EXPECT_EQ(RegQueryValueExA(key, "Absent", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    HKEY missing = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Nobody", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
    // The empty part between the two backslashes makes the path itself wrong, which is told apart
    // from a key that does not exist.
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\\\Double", 0, KEY_READ, &missing), ERROR_BAD_PATHNAME);
    // The address of a local variable was never handed out as a key and must be refused.
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(&value)), ERROR_INVALID_HANDLE);
    // The user part lives under XDG_CONFIG_HOME.
    EXPECT_NE(ReadFile(root + "/config/sorvik/HKEY_CURRENT_USER.reg").find("\"WatchFlags\"=dword:00001234"),
              std::string::npos);
}

TEST_F(Registry, ClassesRootIsTheMachinesClassesKey)
{
    // HKEY_CLASSES_ROOT has no tree of its own here: what is written through it must appear under
    // SOFTWARE\Classes of the machine part.
    HKEY key = Create(HKEY_CLASSES_ROOT, "Sorvik.Document\\shell\\open\\command");
    SetString(key, nullptr, "/opt/sorvik/SORVIK.EXE \"%1\"");
    RegCloseKey(key);
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command", nullptr),
              "/opt/sorvik/SORVIK.EXE \"%1\"");
}

TEST_F(Registry, EnumeratesKeysInNameOrderAndValuesInCreationOrder)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\EventLog");
    // The mixed case matters: by byte value "Security" would come before "application", but the
    // order expected below ignores case.
    for (const char* name : {"System", "application", "Security", "Zeta Log"})
        RegCloseKey(Create(key, name));
    SetDword(key, "b", 1);
    SetDword(key, "a", 2);
    std::vector<std::string> names;
    char name[64];
    for (DWORD i = 0;; ++i) {
        // The size goes in as the room in the buffer and comes back as the length of the name, so
        // it must be set again for each call. For "System" it goes in as 64 and comes back as 6.
        DWORD size = sizeof name;
        const LONG status = RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(status, ERROR_SUCCESS);
        EXPECT_EQ(size, std::strlen(name));
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"application", "Security", "System", "Zeta Log"}));
    // Index 3 is "Zeta Log", which needs 9 bytes with its terminator.
    DWORD small = 4;
    EXPECT_EQ(RegEnumKeyExA(key, 3, name, &small, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    EXPECT_EQ(RegEnumKeyA(key, 0, name, sizeof name), ERROR_SUCCESS);

    DWORD size = sizeof name;
    DWORD type = 0;
    DWORD data = 0;
    DWORD dataSize = sizeof data;
    // Values are listed as they were made, b before a, unlike the sorted keys above.
    ASSERT_EQ(RegEnumValueA(key, 0, name, &size, nullptr, &type, reinterpret_cast<BYTE*>(&data), &dataSize),
              ERROR_SUCCESS);
    EXPECT_STREQ(name, "b");
    EXPECT_EQ(data, 1u);
    size = sizeof name;
    ASSERT_EQ(RegEnumValueA(key, 1, name, &size, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "a");
    size = sizeof name;
    EXPECT_EQ(RegEnumValueA(key, 2, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(Registry, DeletesValuesAndLeafKeys)
{
    HKEY parent = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival");
    HKEY child = Create(parent, "Sorvik NT");
    SetDword(child, "VersionMajor", 1);
    // The key still has a child, and a key with children is not deleted. The child can go further
    // down although a handle to it is open.
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueA(child, "versionmajor"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(child, "VersionMajor"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(parent, "SORVIK NT"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(parent, "Sorvik NT"), ERROR_FILE_NOT_FOUND);
    // A handle to a key that is gone says so.
    DWORD value = 1;
    EXPECT_EQ(RegSetValueExA(child, "X", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4), ERROR_KEY_DELETED);
    RegCloseKey(child);
    RegCloseKey(parent);
}

TEST_F(Registry, KeyOpenedForReadingRefusesChanges)
{
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\ReadOnly"));
    HKEY key = nullptr;
    // The rights asked for here stay with the handle. Reading values covers neither setting them
    // nor listing subkeys.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\ReadOnly", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    DWORD value = 1;
    EXPECT_EQ(RegSetValueExA(key, "X", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4), ERROR_ACCESS_DENIED);
    char name[8];
    DWORD size = sizeof name;
    // The key has no subkeys, so an answer about rights, not ERROR_NO_MORE_ITEMS, shows that the
    // rights are checked first.
    EXPECT_EQ(RegEnumKeyExA(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(Registry, CreateRefusesNamesTheFileCannotHold)
{
    HKEY key = nullptr;
    // A key's name stands in a one-line section header, which a newline would break in two. The
    // same character in a value name gives a different error below.
    EXPECT_EQ(RegCreateKeyExA(
                  HKEY_LOCAL_MACHINE, "SOFTWARE\\Bad\nName", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_NAME);
    key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Good");
    const BYTE one = 1;
    EXPECT_EQ(RegSetValueExA(key, "bad\nvalue", 0, REG_BINARY, &one, 1), ERROR_INVALID_PARAMETER);
    DWORD disposition = 0;
    HKEY again = nullptr;
    // Another spelling of an existing name opens that key, and the disposition says so, instead of
    // making a second one.
    ASSERT_EQ(RegCreateKeyExA(
                  HKEY_LOCAL_MACHINE, "software\\good", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &again, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(again);
    RegCloseKey(key);
}

TEST_F(Registry, RemoteRegistryIsTheHostsMachinePart)
{
    HKEY remote = nullptr;
    // The host name serves as a directory name under hosts, so "..", or a name with a slash, is
    // answered like a host that does not exist.
    EXPECT_EQ(RegConnectRegistryA("\\\\NOSUCHHOST", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
    EXPECT_EQ(RegConnectRegistryA("\\\\..", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
    EXPECT_EQ(RegConnectRegistryA("\\\\a/b", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
    // The host has no directory yet, but the error concerns the key: the user part cannot be
    // reached remotely, whatever the host.
    EXPECT_EQ(RegConnectRegistryA("\\\\SERVER7", HKEY_CURRENT_USER, &remote), ERROR_INVALID_HANDLE);

    WriteFile(State("hosts/SERVER7/registry/HKEY_LOCAL_MACHINE.reg"),
              "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\Storage]\r\n"
              "\"File\"=\"storage.evt\"\r\n");
    // The directory is called SERVER7, so host names are matched without regard to case.
    ASSERT_EQ(RegConnectRegistryA("\\\\server7", HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
    HKEY logs = nullptr;
    ASSERT_EQ(RegOpenKeyExA(remote, "SYSTEM\\CurrentControlSet\\Services\\EventLog", 0, KEY_ALL_ACCESS, &logs),
              ERROR_SUCCESS);
    char name[201];
    DWORD size = sizeof name;
    ASSERT_EQ(RegEnumKeyExA(logs, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Storage");
    RegCloseKey(logs);
    RegCloseKey(remote);
    // The local machine's part is another file.
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Storage", "File"),
              "<missing>");
}

// Waits for a child and tells whether it ended with status 0.
bool ChildSucceeded(pid_t child)
{
    int status = 0;
    // The exit status means something only after a normal exit, so a child ended by a signal
    // counts as failed.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Registry, ValuesWrittenByOneProcessAreReadByAnother)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion");
    SetDword(key, "VersionMajor", 3);
    // The child gets a copy of the parent's memory, so what it writes from here on can reach the
    // parent only through the file.
    const pid_t child = fork();
    if (child == 0) {
        // The child sees the parent's value and adds its own through its own handle.
        HKEY own = nullptr;
        bool ok = RegOpenKeyExA(
                      HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion", 0, KEY_ALL_ACCESS, &own) ==
                  ERROR_SUCCESS;
        DWORD value = 0;
        DWORD size = 4;
        // The chain stops at the first failure, and ok carries it to the exit status, because an
        // EXPECT in the child would not reach the parent's test result.
        ok = ok &&
             RegQueryValueExA(own, "VersionMajor", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) ==
                 ERROR_SUCCESS &&
             value == 3;
        value = 9;
        ok = ok &&
             RegSetValueExA(own, "VersionMinor", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4) == ERROR_SUCCESS;
        // Leaves without running the parent's inherited exit handlers or flushing its copied
        // output a second time.
        _exit(ok ? 0 : 1);
    }
    ASSERT_TRUE(ChildSucceeded(child));
    DWORD value = 0;
    DWORD size = 4;
    // This handle was opened before the child wrote, so an open key must pick up later changes to
    // the file.
    ASSERT_EQ(RegQueryValueExA(key, "VersionMinor", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 9u);
    RegCloseKey(key);
}

TEST_F(Registry, ConcurrentWritersLoseNoValue)
{
    constexpr int perWriter = 40;
    // The parent and three children each add 40 values to one key, 160 in all. A writer that saved
    // a tree it had read before another's change would wipe that change out, and the check below
    // would miss a name.
    auto writeMany = [](const char* prefix) {
        HKEY key = nullptr;
        // Whichever process comes first makes the key; the others open it.
        if (RegCreateKeyExA(
                HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return false;
        bool ok = true;
        for (DWORD i = 0; i < perWriter; ++i) {
            const std::string name = prefix + std::to_string(i);
            ok = ok && RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&i), 4) == ERROR_SUCCESS;
        }
        RegCloseKey(key);
        return ok;
    };
    std::vector<pid_t> children;
    for (const char* prefix : {"first", "second", "third"}) {
        const pid_t child = fork();
        if (child == 0)
            _exit(writeMany(prefix) ? 0 : 1);
        children.push_back(child);
    }
    ASSERT_TRUE(writeMany("parent"));
    for (pid_t child : children)
        ASSERT_TRUE(ChildSucceeded(child));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (const char* prefix : {"first", "second", "third", "parent"}) {
        for (DWORD i = 0; i < perWriter; ++i) {
            // 99 is not among the values written, 0 to 39, so a query that left it alone would
            // show.
            DWORD value = 99;
            DWORD size = 4;
            const std::string name = prefix + std::to_string(i);
            ASSERT_EQ(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
                      ERROR_SUCCESS)
                << name;
            EXPECT_EQ(value, i);
        }
    }
    RegCloseKey(key);
}

TEST_F(Registry, WriterKilledMidWriteLeavesAWholeFile)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Crash");
    SetString(key, "Keep", "kept");
    const pid_t child = fork();
    if (child == 0) {
        // Rewrites a large value for ever, each time filled with one byte, until it is killed.
        std::vector<BYTE> big(256 * 1024);
        // The counter wraps from 255 to 0, so the loop has no end. Filling the block with one
        // number lets a mix of two writes be seen.
        for (BYTE round = 0;; ++round) {
            std::fill(big.begin(), big.end(), round);
            RegSetValueExA(key, "Big", 0, REG_BINARY, big.data(), static_cast<DWORD>(big.size()));
        }
    }
    // Gives the child time for some writes. Where the kill falls is left to chance, so the checks
    // below hold for any moment, even before the first write.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child has been waited for, nothing writes any more and the file can be judged.
    waitpid(child, &status, 0);

    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Crash", "Keep"), "kept");
    std::string big;
    DWORD type = 0;
    // The value may be missing, but if it is there it must be complete and come from a single
    // write.
    if (Query(HKEY_LOCAL_MACHINE, "SOFTWARE\\Crash", "Big", big, type) == ERROR_SUCCESS) {
        ASSERT_EQ(big.size(), 256u * 1024u);
        EXPECT_EQ(big.find_first_not_of(big[0]), std::string::npos) << "a value from two writes";
    }
    // The next writer clears what the dead one left beside the file.
    SetString(key, "After", "yes");
    for (const auto& entry : std::filesystem::directory_iterator(State("registry")))
        EXPECT_NE(entry.path().filename().string().rfind(".HKEY_LOCAL_MACHINE.reg.", 0), 0u) << entry.path();
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Crash", "After"), "yes");
    RegCloseKey(key);
}

TEST_F(Registry, AHalfWrittenTemporaryFileIsNeverRead)
{
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Stable"));
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Stable");
    SetString(key, "Value", "old");
    // Named like the writer's own temporary file and cut off inside a value name. Reading must
    // keep to the real file, and the next write must remove this one although another process
    // could have left it.
    WriteFile(State("registry/.HKEY_LOCAL_MACHINE.reg.a1B2c3"),
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Stable]\n\"Val");
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Stable", "Value"), "old");
    SetString(key, "Value", "new");
    EXPECT_FALSE(std::filesystem::exists(State("registry/.HKEY_LOCAL_MACHINE.reg.a1B2c3")));
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Stable", "Value"), "new");
    RegCloseKey(key);
}

TEST_F(Registry, AFileReplacedFromOutsideIsReadAgain)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Outside");
    SetString(key, "V", "first");
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Outside", "V"), "first");
    // Goes past the registry calls. The new text has another length, so the file's size changes as
    // well as its time.
    WriteFile(MachineFile(), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Outside]\n\"V\"=\"second, longer\"\n");
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Outside", "V"), "second, longer");
    RegCloseKey(key);
}

}  // namespace
