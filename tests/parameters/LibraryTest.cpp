// The shared library as a process loads it: its load runs at dlopen, and only the PM functions are seen.
#include "tests/parameters/OpenCommand.h"
#include "tests/port/Win32TestRoot.h"

#include <dlfcn.h>

#include <cstring>

namespace {

// Opens the built shared library at run time and reaches it through symbols looked up by name,
// which shows both that its load runs by itself and which names it exports.
class FennickLibraryTest : public Win32TestRoot {};

TEST_F(FennickLibraryTest, LoadingTheLibraryLoadsTheSettingsAndExportsOnlyThePMFunctions)
{
    const std::string command = root + "/install/sorvik \"%1\"";
    // Must precede dlopen, since no separate call to load the settings follows.
    SetOpenCommand(command.c_str());

    void* library = dlopen(FENNICK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto getDir = reinterpret_cast<const char* (*)()>(dlsym(library, "PMGetSorvikDir"));
    auto getLogs = reinterpret_cast<bool (*)(DWORD&)>(dlsym(library, "PMAAGetLogsToMonitor"));
    ASSERT_NE(getDir, nullptr);
    ASSERT_NE(getLogs, nullptr);
    EXPECT_EQ(std::string(getDir()), root + "/install");
    DWORD logs = 0;
    EXPECT_TRUE(getLogs(logs));
    EXPECT_EQ(logs, 3u);
    EXPECT_EQ(ReadFile(State("Analysis/AASettings.cfg")).size(), 32u);

    // These are mangled names that include the parameter types, so they must follow a change of
    // signature: dlsym returns null for an unknown name as well.
    for (const char* hidden :
         {"_ZN7fennick4LoadEv",
          "_ZN11CSharedLock4OpenEPKc",
          "_ZN7fennick9ReadImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERSt6vectorIhSaIhEE"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    dlclose(library);
}

}  // namespace
