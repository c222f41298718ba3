#include "rules/config/QuenbyNames.h"

#include "rules/toolkit/Toolkit.h"

#include <cstddef>

namespace {

FIELD_DATA g_memoryResource[] = {
    {"Start of Table", 0},
    {"MEM_SIZE", 7},
    {"MEM_AVAIL", 7},
    {"TLV_STR_INTER_LEAVE", 2},
    {"End of Table", 0},
};

FIELD_DATA g_standardFru[] = {
    {"Start of Table", 0},
    {"TLV_STR_MFG", 3},
    {"TLV_STR_MODEL", 3},
    {"TLV_STR_PART_NUM", 3},
    {"TLV_STR_SERIAL_NUM", 3},
    {"TLV_STR_REV_LEVEL", 3},
    {"TLV_STR_FIRMWARE_REV", 3},
    {"TLV_STR_SELF_TEST", 2},
    {"End of Table", 0},
};

FIELD_DATA g_memoryFru[] = {
    {"Start of Table", 0},
    {"FRU_MEM_SIZE", 3},
    {"FRU_MEM_BASE", 3},
    {"FRU_MEM_TYPE", 10},
    {"TLV_STR_MFG", 3},
    {"TLV_STR_MODEL", 3},
    {"TLV_STR_PART_NUM", 3},
    {"TLV_STR_SERIAL_NUM", 3},
    {"TLV_STR_REV_LEVEL", 3},
    {"TLV_STR_FIRMWARE_REV", 3},
    {"TLV_STR_SELF_TEST", 2},
    {"End of Table", 0},
};

FIELD_DATA g_cpuResource[] = {
    {"Start of Table", 0},
    {"PROCESSOR_ID_all", 2},
    {"PROCESSOR_FAMILY", 2},
    {"CPU_STATE_all", 2},
    {"ONRV_PALCODE_REV", 2},
    {"UNIX_PALCODE_REV", 2},
    {"VEXA_ZQP_TYPE_all", 2},
    {"PROCESSOR_VARIATION", 2},
    {"TLV_STR_MFG", 3},
    {"TLV_STR_SERIAL_NUM", 3},
    {"SUBPKT_REV", 3},
    {"End of Table", 0},
};

FIELD_DATA g_cacheResource[] = {
    {"Start of Table", 0},
    {"CACHE_LEVEL", 2},
    {"CACHE_SPEED", 2},
    {"CACHE_SIZE", 2},
    {"CACHE_AVAIL", 2},
    {"CACHE_WP", 2},
    {"CACHE_EC", 2},
    {"CACHE_TYPE", 2},
    {"CACHE_STAT", 2},
    {"End of Table", 0},
};

FIELD_DATA g_powerResource[] = {
    {"Start of Table", 0},
    {"PS_COUNT", 2},
    {"End of Table", 0},
};

FIELD_DATA g_powerupLogResource[] = {
    {"Start of Table", 0},
    {"TLV_STR_INIT_LOG", 2},
    {"End of Table", 0},
};

FIELD_DATA g_coolingResource[] = {
    {"Start of Table", 0},
    {"COOL_COUNT", 2},
    {"End of Table", 0},
};

FIELD_DATA g_platformResource[] = {
    {"Start of Table", 0},
    {"CD_SYS_VARIATION", 2},
    {"RESET_REASON", 2},
    {"EV_COUNT", 2},
    {"TLV_STR_MFG", 3},
    {"TLV_STR_MODEL", 3},
    {"TLV_STR_SERIAL_NUM", 3},
    {"TLV_STR_REV_LEVEL", 3},
    {"TLV_STR_CONSOLE_REV", 3},
    {"End of Table", 0},
};

// Tables 114 and 515 are the same rows.
FIELD_DATA g_fruTable[] = {
    {"Start of Table", 0},
    {"CONFIG_CHKSUM", 0},
    {"CONFIG_LENGTH", 0},
    {"SYS_SERIAL_NO", 2},
    {"CONFIG_RSVD", 0},
    {"End of Table", 0},
};

FIELD_DATA g_resourceSubpacketHeader[] = {
    {"Start of Table", 0},
    {"FRU_COUNT", 0},
    {"FRU_OFFSET", 0},
    {"End of Table", 0},
};

FIELD_DATA g_subpacketHeader[] = {
    {"Start of Table", 0},
    {"SUBPKT_LENGTH", 2},
    {"SUBPKT_CLASS", 10},
    {"SUBPKT_TYPE", 10},
    {"SUBPKT_REV", 10},
    {"End of Table", 0},
};

FIELD_DATA g_fruSubpacketHeader[] = {
    {"Start of Table", 0},
    {"CD_STD_FRU_SLOT", 10},
    {"CD_ST_STATUS", 2},
    {"End of Table", 0},
};

FIELD_DATA g_idStatus[] = {
    {"Start of Table", 0},
    {"PS_TYPE", 2},
    {"PS_ID", 2},
    {"PS_STATUS", 2},
    {"End of Table", 0},
};

FIELD_DATA g_coolStatus[] = {
    {"Start of Table", 0},
    {"COOL_TYPE", 2},
    {"COOL_ID", 2},
    {"CL_STATUS", 2},
    {"End of Table", 0},
};

FIELD_DATA g_platformEv[] = {
    {"Start of Table", 0},
    {"TLV_STR_LB11", 2},
    {"TLV_STR_LB12", 2},
    {"TLV_STR_LB13", 2},
    {"TLV_STR_LB14", 2},
    {"TLV_STR_LB15", 2},
    {"TLV_STR_LB16", 2},
    {"TLV_STR_LB17", 2},
    {"TLV_STR_LB18", 2},
    {"TLV_STR_LB19", 2},
    {"TLV_STR_LB20", 2},
    {"TLV_STR_LB21", 2},
    {"End of Table", 0},
};

FIELD_DATA g_fruRevision[] = {
    {"Start of Table", 0},
    {"MAJOR_REV", 0},
    {"MINOR_REV", 0},
    {"End of Table", 0},
};

struct Table {
    DWORD number;
    FIELD_DATA* rows;
    DWORD count;
};

template <std::size_t N>
constexpr Table Entry(DWORD number, FIELD_DATA (&rows)[N])
{
    return {number, rows, static_cast<DWORD>(N)};
}

// The library's registration order, without the tables of the bus-bridge, PCI and EISA structures,
// which this build does not define (118, 111, 140, 136, 129, 105, 130-135, 141, 520).
const Table kTables[] = {
    Entry(TABLE_MEMORY_RESOURCE, g_memoryResource),
    Entry(TABLE_STANDARD_FRU, g_standardFru),
    Entry(TABLE_MEMORY_FRU, g_memoryFru),
    Entry(TABLE_CPU_RESOURCE, g_cpuResource),
    Entry(TABLE_CACHE_RESOURCE, g_cacheResource),
    Entry(TABLE_POWER_RESOURCE, g_powerResource),
    Entry(TABLE_POWERUP_LOG_RESOURCE, g_powerupLogResource),
    Entry(TABLE_COOLING_RESOURCE, g_coolingResource),
    Entry(TABLE_PLATFORM_RESOURCE, g_platformResource),
    Entry(TABLE_FRU_TABLE, g_fruTable),
    Entry(TABLE_SWI_CFG_FRU40_SUBPKT_HDR, g_resourceSubpacketHeader),
    Entry(TABLE_FRU_ANALYZE_HEADER, g_subpacketHeader),
    Entry(TABLE_SWI_FRU_STD_SUBPKT_HDR, g_fruSubpacketHeader),
    Entry(TABLE_ID_STATUS, g_idStatus),
    Entry(TABLE_COOL_STATUS, g_coolStatus),
    Entry(TABLE_PLATFORM_EV, g_platformEv),
    Entry(TABLE_FRU_REVISION, g_fruRevision),
    Entry(TABLE_FRU_TABLE_22, g_fruTable),
};

}  // namespace

void RegisterQuenbyTables()
{
    for (const Table& table : kTables)
        RegisterNameTable(table.number, table.rows, table.count);
}
