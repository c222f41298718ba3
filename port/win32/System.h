// The small system calls: computer name, version, time zone, clocks, environment strings, the Windows
// and system directories (under $SORVIK_ROOT), and local memory blocks.
#pragma once

#include "port/win32/WinTypes.h"

constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;

// The host name up to its first dot, in upper case, cut to 15 characters. *size: the buffer's characters
// in, the name's length out; a buffer too small gives ERROR_BUFFER_OVERFLOW with the size needed (NUL
// included) in *size.
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);

constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
using LPOSVERSIONINFOA = OSVERSIONINFOA*;

// NT 4.0 (build 1381); dwOSVersionInfoSize must be set to the record's size.
BOOL GetVersionExA(LPOSVERSIONINFOA info);

constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;
constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;
constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFF;

struct TIME_ZONE_INFORMATION {
    LONG Bias;  // minutes: UTC = local time + bias
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;  // wMonth 0 when the zone has no daylight saving time
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
};
using LPTIME_ZONE_INFORMATION = TIME_ZONE_INFORMATION*;

// The process's zone (TZ). The change-over dates are this year's, in the home's recurring form
// (wYear 0, wDay the week of the month with 5 for the last, wHour/wMinute the local time of the change).
DWORD GetTimeZoneInformation(LPTIME_ZONE_INFORMATION info);

void GetSystemTime(LPSYSTEMTIME time);
// Milliseconds of a monotonic clock, wrapping at 2^32.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);

// Replaces each %NAME% by the variable's value; a name is looked up as given, then without regard to case,
// and SystemRoot and windir default to the Windows directory. Unknown names stay as they are. Returns the
// characters needed, NUL included; the buffer is written only when they fit.
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size);

// $SORVIK_ROOT/windows and $SORVIK_ROOT/windows/system32. The length without NUL, or the size needed
// (NUL included) when the buffer is too small.
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
UINT GetSystemDirectoryA(LPSTR buffer, UINT size);

constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

HLOCAL LocalAlloc(UINT flags, size_t bytes);
// Null on success, as at home.
HLOCAL LocalFree(HLOCAL memory);

inline constexpr auto& GetComputerName = GetComputerNameA;
inline constexpr auto& GetVersionEx = GetVersionExA;
inline constexpr auto& ExpandEnvironmentStrings = ExpandEnvironmentStringsA;
inline constexpr auto& GetWindowsDirectory = GetWindowsDirectoryA;
inline constexpr auto& GetSystemDirectory = GetSystemDirectoryA;
using OSVERSIONINFO = OSVERSIONINFOA;
using LPOSVERSIONINFO = LPOSVERSIONINFOA;
