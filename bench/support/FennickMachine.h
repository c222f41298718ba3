// A machine of a benchmark's own: SORVIK_ROOT in a temporary directory (removed at exit) whose registry
// names an install directory there, with the parameter manager loaded over it.
#pragma once

#include "parameters/FennickState.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The constructor makes the directory, points SORVIK_ROOT at it, writes the registry command and
// only then calls fennick::Load; the destructor unloads before it deletes the directory. A failed
// directory or registry step aborts the process. SORVIK_ROOT belongs to the whole process, so two
// objects alive together would both run under the root of the later one.
class BenchMachine {
public:
    BenchMachine()
    {
        char dir[] = "/tmp/sorvik-bench-XXXXXX";
        if (mkdtemp(dir) == nullptr)
            std::abort();
        m_dir = dir;
        setenv("SORVIK_ROOT", m_dir.c_str(), 1);
        const std::string command = m_dir + "/install/sorvik \"%1\"";
        HKEY key = nullptr;
        // The null value name sets the key's default value, and size() + 1 counts the terminating
        // zero that belongs to REG_SZ data.
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                            "SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command",
                            0,
                            nullptr,
                            0,
                            KEY_ALL_ACCESS,
                            nullptr,
                            &key,
                            nullptr) != ERROR_SUCCESS ||
            RegSetValueExA(key,
                           nullptr,
                           0,
                           REG_SZ,
                           reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>(command.size() + 1)) != ERROR_SUCCESS)
            std::abort();
        RegCloseKey(key);
        fennick::Load();
    }
    ~BenchMachine()
    {
        fennick::Unload();
        std::filesystem::remove_all(m_dir);
    }

    const std::string& Dir() const { return m_dir; }

private:
    std::string m_dir;
};
