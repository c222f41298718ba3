// Corriden's field-name tables: 100 the header, 101-104 its TLVs (system type, OS version, serial number,
// device description). Each begins with "Start of Table" and ends with "End of Table".
#pragma once

#include "port/win32/WinTypes.h"

enum : DWORD {
    TABLE_OS_ERRORLOG_HEADER = 100,
    TABLE_DSR_TLV = 101,
    TABLE_OS_VER_TLV = 102,
    TABLE_SERIAL_NUMBER_TLV = 103,
    TABLE_DDR_TLV = 104,
};

// Entries of table 100.
enum : DWORD {
    HDR_SOFTWARE_SYSTYPE = 4,
    HDR_LOG_CPU_NUMBER = 7,
    HDR_OS_BUILD_NUMBER = 8,
    HDR_MINOR_CLASS = 9,
    HDR_MAJOR_CLASS = 10,
    HDR_NUM_CPUS = 11,
    HDR_DSR_NUMBER = 12,
};

// The text entry of each TLV table (entry 1, the tag, is never emitted).
inline constexpr DWORD TLV_TEXT_ENTRY = 2;

// Registers the five tables with their row counts, in the order 100, 101, 102, 104, 103.
void RegisterCorridenTables();
