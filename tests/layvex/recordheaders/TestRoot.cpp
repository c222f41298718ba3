/*
 * Gives the test program a temporary root directory and fills it with the registry entries and
 * message files that tests ask for. The environment object creates the directory and sets the
 * variables before the first test, and removes both after the last. The helpers write below that
 * root, so they may be called only while tests are running.
 */
#include "tests/layvex/recordheaders/TestRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

namespace {

class RootEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/sorvik-headers-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        setenv("SORVIK_ROOT", (m_root + "/state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
        std::filesystem::create_directories(m_root + "/state/messages");
    }
    void TearDown() override
    {
        unsetenv("SORVIK_ROOT");
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(m_root);
    }
    std::string m_root;
};

// The test framework owns and deletes the environment; this pointer only gives TestRootDir access
// to the path.
RootEnvironment* const environment =
    static_cast<RootEnvironment*>(::testing::AddGlobalTestEnvironment(new RootEnvironment));

void SetString(HKEY key, const char* name, DWORD type, const std::string& value)
{
    // The size includes the terminating NUL, as registry strings require.
    ASSERT_EQ(
        RegSetValueExA(
            key, name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>(value.size() + 1)),
        ERROR_SUCCESS);
}

}  // namespace

const std::string& TestRootDir()
{
    // Computed once, at the first call. A call before SetUp would fix a path without the temporary
    // directory in front.
    static const std::string state = environment->m_root + "/state";
    return state;
}

void RegisterEventSource(const std::string& log,
                         const std::string& source,
                         DWORD type,
                         const std::string& messageFile,
                         const std::string& parameterFile)
{
    const std::string path = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\" + log + "\\" + source;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                              path.c_str(),
                              0,
                              nullptr,
                              REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS,
                              nullptr,
                              &key,
                              nullptr),
              ERROR_SUCCESS);
    SetString(key, "EventMessageFile", type, messageFile);
    if (!parameterFile.empty())
        SetString(key, "ParameterMessageFile", type, parameterFile);
    RegCloseKey(key);
}

void WriteMessageModule(const std::string& fileName, const std::vector<BYTE>& image)
{
    std::ofstream(TestRootDir() + "/messages/" + fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}
