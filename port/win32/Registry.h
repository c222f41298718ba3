// The registry calls over .reg text files.
// The machine part is $SORVIK_ROOT/registry/HKEY_LOCAL_MACHINE.reg (another computer's under
// $SORVIK_ROOT/hosts/NAME/registry/), the user part ${XDG_CONFIG_HOME:-~/.config}/sorvik/HKEY_CURRENT_USER.reg;
// HKEY_CLASSES_ROOT is SOFTWARE\Classes of the machine part. Every change takes the file's lock (flock on
// NAME.reg.lock beside it), re-reads the file, and replaces it atomically (temporary file, fsync, rename),
// so a reader always sees a whole file and two processes never lose each other's values.
// The calls return the error number itself, as at home; they do not set the last error.
#pragma once

#include "port/win32/RegFile.h"
#include "port/win32/SecurityAttributes.h"
#include "port/win32/WinTypes.h"

#include <cstdint>

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x00020019;
constexpr REGSAM KEY_WRITE = 0x00020006;
constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Key paths are backslash-separated and relative to the key given; a null or empty path names that key.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result);
// Creates the missing keys of the path; disposition (may be null) tells whether the last one was new.
LONG RegCreateKeyExA(HKEY key,
                     LPCSTR subKey,
                     DWORD reserved,
                     LPSTR keyClass,
                     DWORD options,
                     REGSAM desired,
                     LPSECURITY_ATTRIBUTES attributes,
                     PHKEY result,
                     LPDWORD disposition);
LONG RegCloseKey(HKEY key);
// A null or empty name is the default value. data may be null to ask for the size; a buffer that is too
// small gives ERROR_MORE_DATA with the size needed in *dataSize.
LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValueA(HKEY key, LPCSTR valueName);
// The key must have no subkeys (ERROR_ACCESS_DENIED otherwise), as on NT.
LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
// Subkeys in name order. *nameSize: the buffer's characters in, the name's length (without NUL) out.
LONG RegEnumKeyExA(HKEY key,
                   DWORD index,
                   LPSTR name,
                   LPDWORD nameSize,
                   LPDWORD reserved,
                   LPSTR keyClass,
                   LPDWORD classSize,
                   PFILETIME lastWriteTime);
LONG RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD nameSize);
// Values in the order they were created.
LONG RegEnumValueA(
    HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
// The machine part of another computer: a null or empty name, or the local computer's name, is this one;
// a computer without a state directory under $SORVIK_ROOT/hosts gives ERROR_BAD_NETPATH. Only
// HKEY_LOCAL_MACHINE can be connected.
LONG RegConnectRegistryA(LPCSTR machineName, HKEY key, PHKEY result);

inline constexpr auto& RegOpenKeyEx = RegOpenKeyExA;
inline constexpr auto& RegCreateKeyEx = RegCreateKeyExA;
inline constexpr auto& RegQueryValueEx = RegQueryValueExA;
inline constexpr auto& RegSetValueEx = RegSetValueExA;
inline constexpr auto& RegDeleteValue = RegDeleteValueA;
inline constexpr auto& RegDeleteKey = RegDeleteKeyA;
inline constexpr auto& RegEnumKeyEx = RegEnumKeyExA;
inline constexpr auto& RegEnumKey = RegEnumKeyA;
inline constexpr auto& RegEnumValue = RegEnumValueA;
inline constexpr auto& RegConnectRegistry = RegConnectRegistryA;
