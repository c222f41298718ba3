// The registry value through which the library finds the install directory: the shell's open command of
// the GUI program's document type, as the GUI program registers it.
#pragma once

#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <cstring>

inline void SetOpenCommand(const char* command)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                              "SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command",
                              0,
                              nullptr,
                              0,
                              KEY_ALL_ACCESS,
                              nullptr,
                              &key,
                              nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key,
                             nullptr,
                             0,
                             REG_SZ,
                             reinterpret_cast<const BYTE*>(command),
                             static_cast<DWORD>(std::strlen(command) + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}
