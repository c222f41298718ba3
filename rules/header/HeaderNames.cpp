/*
 * Names the fields of the header and its TLVs, and hands each array to the toolkit under its table
 * number. Rows are positional: the HDR_ constants and TLV_TEXT_ENTRY index these arrays with the
 * opening marker as entry 0, so a row inserted or moved puts the wrong names under existing field
 * ids.
 */
#include "rules/header/HeaderNames.h"

#include "rules/toolkit/Toolkit.h"

#include <cstddef>

namespace {

FIELD_DATA g_headerNames[] = {
    {"Start of Table", 0},
    {"OS_ERRORLOG_HEADER_ExtHdrLength", 0},
    {"OS_ERRORLOG_HEADER_TotalPacketSize", 0},
    {"OS_ERRORLOG_HEADER_ExtHdrRevision", 0},
    {"SOFTWARE_SYSTYPE", 1},
    {"HARDWARE_SYSTYPE", 1},
    {"OS_ERRORLOG_HEADER_NumStrings", 0},
    {"OS_ERRORLOG_HEADER_LogCPUNumber", 2},
    {"OS_ERRORLOG_HEADER_OSBuildNumber", 2},
    {"MINOR_CLASS", 10},
    {"MAJOR_CLASS", 10},
    {"OS_ERRORLOG_HEADER_NumCPUs", 3},
    {"OS_ERRORLOG_HEADER_DSRNumber", 2},
    {"OS_ERRORLOG_HEADER_Reserved1", 0},
    {"End of Table", 0},
};

FIELD_DATA g_dsrTlvNames[] = {
    {"Start of Table", 0},
    {"OS_ERRORLOG_TLV_Tag", 0},
    {"SYSTEM_TYPE", 3},
    {"End of Table", 0},
};

FIELD_DATA g_osVerTlvNames[] = {
    {"Start of Table", 0},
    {"OS_ERRORLOG_TLV_Tag", 0},
    {"OS_VER_TLV_STRING", 2},
    {"End of Table", 0},
};

FIELD_DATA g_serialNumberTlvNames[] = {
    {"Start of Table", 0},
    {"OS_ERRORLOG_TLV_Tag", 0},
    {"SYSTEM_SERIAL_NUMBER", 3},
    {"End of Table", 0},
};

FIELD_DATA g_ddrTlvNames[] = {
    {"Start of Table", 0},
    {"OS_ERRORLOG_TLV_Tag", 0},
    {"DDR_TLV_STRING", 2},
    {"End of Table", 0},
};

// Taking the array by reference lets N come from its initialiser, so a count cannot drift from the
// rows. Both marker rows are counted: 15 for g_headerNames, 4 for each TLV table.
template <std::size_t N>
void Register(DWORD table, FIELD_DATA (&rows)[N])
{
    RegisterNameTable(table, rows, static_cast<DWORD>(N));
}

}  // namespace

void RegisterCorridenTables()
{
    Register(TABLE_OS_ERRORLOG_HEADER, g_headerNames);
    Register(TABLE_DSR_TLV, g_dsrTlvNames);
    Register(TABLE_OS_VER_TLV, g_osVerTlvNames);
    Register(TABLE_DDR_TLV, g_ddrTlvNames);
    Register(TABLE_SERIAL_NUMBER_TLV, g_serialNumberTlvNames);
}
