// A private machine for a fuzz target: SORVIK_ROOT and the user's settings in a temporary directory that
// is removed at exit, with message modules registered for the event sources the seeds use, so that the
// event description is formatted from a module and no host state is read or written.
#pragma once

#include "port/win32/Registry.h"
#include "port/win32/WinError.h"
#include "tests/port/MessageModuleImage.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fuzzroot {

// The function-local static gives every includer of this header the same string. It is empty until
// SetUp assigns it, so WriteModule may run only after that.
inline std::string& Dir()
{
    static std::string dir;
    return dir;
}

// Creates the key of one source under one log and stores its two module names there. A registry
// failure aborts, so no input runs with a source half registered.
inline void Register(const char* log, const char* source, const char* messageFile, const char* parameterFile)
{
    const std::string path = std::string("SYSTEM\\CurrentControlSet\\Services\\EventLog\\") + log + "\\" + source;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                        path.c_str(),
                        0,
                        nullptr,
                        REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS,
                        nullptr,
                        &key,
                        nullptr) != ERROR_SUCCESS)
        std::abort();
    // The size counts the terminating NUL, so "fuzzparm.dll" is stored as 13 bytes.
    auto set = [key](const char* name, const char* value) {
        if (RegSetValueExA(key,
                           name,
                           0,
                           REG_EXPAND_SZ,
                           reinterpret_cast<const BYTE*>(value),
                           static_cast<DWORD>(std::strlen(value) + 1)) != ERROR_SUCCESS)
            std::abort();
    };
    set("EventMessageFile", messageFile);
    set("ParameterMessageFile", parameterFile);
    RegCloseKey(key);
}

inline void WriteModule(const std::string& name, const std::vector<BYTE>& image)
{
    // The stream is a temporary, so the file is closed when this statement ends. The directory
    // must exist already, because opening a file does not create it.
    std::ofstream(Dir() + "/state/messages/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

// Call once, from LLVMFuzzerInitialize.
inline void SetUp()
{
    // A writable array, because mkdtemp puts the chosen name in place of the X characters.
    char pattern[] = "/tmp/sorvik-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        std::abort();
    Dir() = pattern;
    setenv("SORVIK_ROOT", (Dir() + "/state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Dir() + "/config").c_str(), 1);
    std::filesystem::create_directories(Dir() + "/state/messages");
    // Dir() was first called above, so its string was constructed before this handler was
    // registered and is destroyed only after the handler has run.
    std::atexit([] { std::filesystem::remove_all(Dir()); });

    // %%1538 and %%1539 refer to the parameter messages of the second module, so the Disk text
    // picks up "Write".
    WriteModule("fuzzmsgs.dll",
                MessageModuleImage::Build({{0x00000000, "Event %1 of %2: %3!08X!%n"},
                                           {0x40000001, "The %1 driver found %2 errors."},
                                           {0xC0A70006, "Disk %1 failed: %%1538 %2."},
                                           {0xC0A70007, "Unicode %1 %%1539", true}}));
    WriteModule("fuzzparm.dll", MessageModuleImage::Build({{1538, "Write"}, {1539, "Read %1"}}));
    // Two logs times five sources make ten keys, which share the two modules.
    for (const char* log : {"System", "Application"})
        for (const char* source : {"Disk", "Source", "ErrorSvc", "ZvrErSvc", "Security"})
            Register(log, source, "%SystemRoot%\\System32\\fuzzmsgs.dll", "fuzzparm.dll");
}

}  // namespace fuzzroot
