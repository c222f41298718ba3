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

FIELD_DATA g_sysBusResource[] = {
    {"Start of Table", 0},
    {"T_BRIDGE_PHY_ADDR", 3},
    {"End of Table", 0},
};

FIELD_DATA g_busBridgeCommon[] = {
    {"Start of Table", 0},
    {"BUS_BRIDGE_LEVEL", 2},
    {"BUS_BRIDGE_BUS_TYPE", 2},
    {"BUS_BRIDGE_REGISTER_CNT", 2},
    {"End of Table", 0},
};

FIELD_DATA g_kestralLevel1Bridge[] = {
    {"Start of Table", 0},
    {"SYS12_BUS_BRDG_QKDEV", 7},
    {"BB_QKMMR0", 2},
    {"BB_QKMMR1", 2},
    {"BB_QKMMR2", 2},
    {"BB_QKMMR3", 2},
    {"BB_QKMMR4", 2},
    {"BB_QKMMR5", 2},
    {"BB_QKMMR6", 2},
    {"BB_QKMMR7", 2},
    {"BB_QKNCR", 2},
    {"BB_QKCPUMSK", 2},
    {"BB_ICCMSR", 2},
    {"BB_IPCPUMASK", 2},
    {"BB_IDPVR", 2},
    {"BB_IDPDR0", 2},
    {"BB_IDPDR1", 2},
    {"BB_IDPDR2", 2},
    {"BB_IDPDR3", 2},
    {"BUS_BDG_HOSE_USAGE_QW_0", 2},
    {"BUS_BDG_HOSE_USAGE_QW_1", 2},
    {"BUS_BDG_HOSE_USAGE_QW_2", 2},
    {"BUS_BDG_HOSE_USAGE_QW_3", 2},
    {"End of Table", 0},
};

FIELD_DATA g_kestralLevel2Bridge[] = {
    {"Start of Table", 0},
    {"BB_HOSE_NUMBER", 2},
    {"BB_XDEV", 0},
    {"BB_IMASK_23", 2},
    {"BB_LEVR_23", 2},
    {"End of Table", 0},
};

FIELD_DATA g_tamselIodBridge[] = {
    {"Start of Table", 0},
    {"T_BRIDGE_PHY_ADDR", 3},
    {"T_PCI_REV", 7},
    {"T_CAP_CTRL", 3},
    {"T_HAE_MEM", 3},
    {"T_HAE_IO", 3},
    {"T_INT_CTL", 3},
    {"BUS_BRIDGE_INT_TARGET", 2},
    {"BUS_BRIDGE_INT_ADDRESS", 2},
    {"BUS_BRIDGE_INT_ADR_EXT", 2},
    {"T_INT_MASK0", 3},
    {"T_INT_MASK1", 3},
    {"End of Table", 0},
};

FIELD_DATA g_eisaResource[] = {
    {"Start of Table", 0},
    {"CDD_EISA_DEV_COUNT", 2},
    {"End of Table", 0},
};

FIELD_DATA g_eisaDevice[] = {
    {"Start of Table", 0},
    {"CDD_EISA_DEV_SLOT", 2},
    {"CDD_EISA_DEV_ID", 2},
    {"CDD_EISA_DEV_IRQ", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pcebCount[] = {
    {"Start of Table", 0},
    {"PCEB_COUNT_B1", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pcebIds[] = {
    {"Start of Table", 0},
    {"CDD_PCI_PCEB_VIDL", 2},
    {"CDD_PCI_PCEB_VIDH", 2},
    {"CDD_PCI_PCEB_DIDL", 2},
    {"CDD_PCI_PCEB_DIDH", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pcebRegisters[] = {
    {"Start of Table", 0},
    {"CDD_PCI_PCEB_PCICMDL", 2},
    {"CDD_PCI_PCEB_PCICMDH", 2},
    {"CDD_PCI_PCEB_RID", 2},
    {"CDD_PCI_PCEB_MTL", 2},
    {"CDD_PCI_PCEB_PCICON", 2},
    {"CDD_PCI_PCEB_ARBCON", 2},
    {"CDD_PCI_PCEB_ARBPRI", 2},
    {"CDD_PCI_PCEB_PDCON", 2},
    {"CDD_PCI_PCEB_EPMRA", 2},
    {"CDD_PCI_PCEB_MEMREGN1A", 2},
    {"CDD_PCI_PCEB_MEMREGN1B", 2},
    {"CDD_PCI_PCEB_MEMREGN1C", 2},
    {"CDD_PCI_PCEB_MEMREGN1D", 2},
    {"End of Table", 0},
};

FIELD_DATA g_escRegisters[] = {
    {"Start of Table", 0},       {"EISAREG_CNT", 2},          {"CDD_EISA_ESC_RID", 2},     {"CDD_EISA_MS", 2},
    {"CDD_EISA_ESC_BIOSCSA", 2}, {"CDD_EISA_ESC_BIOSCSB", 2}, {"CDD_EISA_ESC_CLKDIV", 2},  {"CDD_EISA_ESC_PCSA", 2},
    {"CDD_EISA_ESC_PCSB", 2},    {"CDD_EISA_ESC_EISAID1", 2}, {"CDD_EISA_ESC_EISAID2", 2}, {"CDD_EISA_ESC_EISAID3", 2},
    {"CDD_EISA_ESC_EISAID4", 2}, {"CDD_EISA_ESC_SGRBA", 2},   {"CDD_EISA_PIRQ_0", 2},      {"CDD_EISA_PIRQ_1", 2},
    {"CDD_EISA_PIRQ_2", 2},      {"CDD_EISA_PIRQ_3", 2},      {"CDD_EISA_ESC_GPCSLA0", 2}, {"CDD_EISA_ESC_GPCSHA0", 2},
    {"CDD_EISA_ESC_GPCSM0", 2},  {"CDD_EISA_ESC_GPCSLA1", 2}, {"CDD_EISA_ESC_GPCSHA1", 2}, {"CDD_EISA_ESC_GPCSM1", 2},
    {"CDD_EISA_ESC_GPCSLA2", 2}, {"CDD_EISA_ESC_GPCSHA2", 2}, {"CDD_EISA_ESC_GPCSM2", 2},  {"CDD_EISA_ESC_GPXBC", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pciResource[] = {
    {"Start of Table", 0},
    {"CDD_PCI_CONFIG_ADDR", 2},
    {"CDD_PCI_VENDOR_DEVICE_ID", 7},
    {"End of Table", 0},
};

FIELD_DATA g_pciFru[] = {
    {"Start of Table", 0},
    {"TLV_STR_MFG", 3},
    {"TLV_STR_MODEL", 3},
    {"TLV_STR_PART_NUM", 3},
    {"TLV_STR_SERIAL_NUM", 3},
    {"TLV_STR_REV_LEVEL", 3},
    {"TLV_STR_FIRMWARE_REV", 3},
    {"TLV_STR_SELF_TEST", 2},
    {"TLV_STR_LOAD_ID", 2},
    {"TLV_STR_ROM_LEVEL", 2},
    {"TLV_STR_NET_ADDR", 2},
    {"TLV_STR_DEV_DRIVER_LVL", 2},
    {"TLV_STR_DIAG_LEVEL", 2},
    {"TLV_STR_LOADABLE_CODE", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pciDeviceNode[] = {
    {"Start of Table", 0},     {"CDD_PCI_COMMAND", 6},      {"CDD_PCI_STATUS", 6},       {"CDD_PCI_REV_ID", 6},
    {"CDD_PCI_CLASS_CODE", 6}, {"CDD_PCI_LATENCY_T", 2},    {"CDD_PCI_BIST", 2},         {"CDD_PCI_BAR1", 2},
    {"CDD_PCI_BAR2", 2},       {"CDD_PCI_BAR3", 2},         {"CDD_PCI_BAR4", 2},         {"CDD_PCI_BAR5", 2},
    {"CDD_PCI_BAR6", 2},       {"CDD_PCI_EXP_ROM_ADDR", 2}, {"CDD_PCI_INTERRUPT_P1", 2}, {"CDD_PCI_INTERRUPT_P2", 2},
    {"CDD_PCI_MIN_GNT", 2},    {"CDD_PCI_MAX_LAT", 2},      {"CDD_PCI_CACHE_LINE", 2},   {"CDD_PCI_HEADER_TYPE", 2},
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

// The library's registration order.
const Table kTables[] = {
    Entry(TABLE_MEMORY_RESOURCE, g_memoryResource),
    Entry(TABLE_STANDARD_FRU, g_standardFru),
    Entry(TABLE_MEMORY_FRU, g_memoryFru),
    Entry(TABLE_PCI_FRU, g_pciFru),
    Entry(TABLE_EISA_RESOURCE, g_eisaResource),
    Entry(TABLE_PCI_RESOURCE, g_pciResource),
    Entry(TABLE_SYS_BUS_RESOURCE, g_sysBusResource),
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
    Entry(TABLE_CDD_EISA_DEVICE_ID_FRU40, g_eisaDevice),
    Entry(TABLE_BUS_BRIDGE_COMMON_DATA_BLOCK, g_busBridgeCommon),
    Entry(TABLE_ID_STATUS, g_idStatus),
    Entry(TABLE_COOL_STATUS, g_coolStatus),
    Entry(TABLE_PLATFORM_EV, g_platformEv),
    Entry(TABLE_FRU_REVISION, g_fruRevision),
    Entry(TABLE_FRU_TABLE_22, g_fruTable),
    Entry(TABLE_CDD_EISA_SUBPKT_PCEB_B1, g_pcebCount),
    Entry(TABLE_CDD_EISA_SUBPKT_PCEB_B2, g_pcebIds),
    Entry(TABLE_CDD_EISA_SUBPKT_PCEB_B3, g_pcebRegisters),
    Entry(TABLE_CDD_EISA_SUBPKT_ESC_B1, g_escRegisters),
    Entry(TABLE_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK, g_kestralLevel1Bridge),
    Entry(TABLE_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK, g_kestralLevel2Bridge),
    Entry(TABLE_DEVICE_PCI_DEVICE_NODE, g_pciDeviceNode),
    Entry(TABLE_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK, g_tamselIodBridge),
};

}  // namespace

void RegisterQuenbyTables()
{
    for (const Table& table : kTables)
        RegisterNameTable(table.number, table.rows, table.count);
}
