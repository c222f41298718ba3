// Offsets of the OS error-log header in its two forms. All words are little-endian (read through
// util/Bytes.h); offsets count from the start of the header, which is the start of the event data.
#pragma once

#include "port/win32/WinTypes.h"

namespace oshdr {

// Every fixed offset below lies within this many bytes.
inline constexpr DWORD kMinHeaderLength = 152;
inline constexpr DWORD kExtendedMarker = 0xFFFFFFFE;

// Extended form: the first word is kExtendedMarker.
inline constexpr DWORD kExtHeaderLength = 4;
inline constexpr DWORD kExtSoftwareType = 16;  // 16 bits
inline constexpr DWORD kExtHwType = 24;        // 64 bits
inline constexpr DWORD kExtLogCpu = 32;
inline constexpr DWORD kExtNumCpus = 36;
inline constexpr DWORD kExtMajor = 40;  // 16 bits
inline constexpr DWORD kExtMinor = 42;  // 16 bits
inline constexpr DWORD kExtDsr = 44;
inline constexpr DWORD kExtSubtype = 60;  // 16 bits
inline constexpr DWORD kExtTlvCount = 120;
inline constexpr DWORD kExtTlvList = 124;

// Older form.
inline constexpr DWORD kOldHeaderLength = 0;
inline constexpr DWORD kOldSoftwareType = 12;
inline constexpr DWORD kOldHwType = 16;  // 32 bits, the high half taken as 0
inline constexpr DWORD kOldSubtype = 24;
inline constexpr DWORD kOldLogCpu = 28;
inline constexpr DWORD kOldBuild = 32;
inline constexpr DWORD kOldMinor = 36;  // 16 bits
inline constexpr DWORD kOldMajor = 38;  // 16 bits, 0x100, 0x104 and 0x105 for 100, 104 and 105
inline constexpr DWORD kOldNumCpus = 40;
inline constexpr DWORD kOldDsr = 44;
inline constexpr DWORD kOldTlvs = 88;  // system type, OS version, system serial number, back to back

// The older form's major class in the decimal coding of the extended form; other values unchanged.
inline WORD MapOlderMajorClass(WORD major)
{
    switch (major) {
    case 0x100:
        return 100;
    case 0x104:
        return 104;
    case 0x105:
        return 105;
    default:
        return major;
    }
}

}  // namespace oshdr
