/*
 * Holds the field names that Dunmarrow's decoders refer to by table number and row, and hands all
 * the tables to the toolkit in one call. A row's position is its entry number: the "Start of
 * Table" marker takes 0, so the first named field is 1. Adding, removing or moving a row therefore
 * renumbers the rows after it, and the entry constants in DunmarrowNames.h must follow. kTables
 * joins each array to its table number, and RegisterDunmarrowTables passes that list on.
 */
#include "rules/tamsel/DunmarrowNames.h"

#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/NameTables.h"

namespace {

// SW_ERR_FLAGS is row 2 and PCI_BUS row 3, the values of ERR_FLGS_SW_ERR_FLAGS_ENTRY and
// ERR_FLGS_PCI_BUS_ENTRY.
FIELD_DATA g_errFlgs[] = {
    {"Start of Table", 0},
    {"PACKET_REVISION", 0},
    {"SW_ERR_FLAGS", 7},
    {"PCI_BUS", 8},
    {"End of Table", 0},
};

// One row per field of the logout frame, in frame order.
FIELD_DATA g_zv5LogFrame[] = {
    {"Start of Table", 0},
    {"ZV5_FRAME_SIZE", 0},
    {"LOGOUT_FRAME_STATUS", 2},
    {"ZV5_BYTE_OFFSET", 0},
    {"SYSTEM_BYTE_OFFSET", 0},
    {"S22_ZV5_PCI", 2},
    {"S22_ZV5_MCHK_CODE", 6},
    {"SYS12_MCHK_FRAME_REV", 6},
    {"ZV5_PALSHAD0", 2},
    {"ZV5_PALSHAD1", 2},
    {"ZV5_PALSHAD2", 2},
    {"ZV5_PALSHAD3", 2},
    {"ZV5_PALSHAD4", 2},
    {"ZV5_PALSHAD5", 2},
    {"ZV5_PALSHAD6", 2},
    {"ZV5_PALSHAD7", 2},
    {"ZV5_PALTEMP0", 2},
    {"ZV5_PALTEMP1", 2},
    {"ZV5_PALTEMP2", 2},
    {"ZV5_PALTEMP3", 2},
    {"ZV5_PALTEMP4", 2},
    {"ZV5_PALTEMP5", 2},
    {"ZV5_PALTEMP6", 2},
    {"ZV5_PALTEMP7", 2},
    {"ZV5_PALTEMP8", 2},
    {"ZV5_PALTEMP9", 2},
    {"ZV5_PALTEMP10", 2},
    {"ZV5_PALTEMP11", 2},
    {"ZV5_PALTEMP12", 2},
    {"ZV5_PALTEMP13", 2},
    {"ZV5_PALTEMP14", 2},
    {"ZV5_PALTEMP15", 2},
    {"ZV5_PALTEMP16", 2},
    {"ZV5_PALTEMP17", 2},
    {"ZV5_PALTEMP18", 2},
    {"ZV5_PALTEMP19", 2},
    {"ZV5_PALTEMP20", 2},
    {"ZV5_PALTEMP21", 2},
    {"ZV5_PALTEMP22", 2},
    {"ZV5_PALTEMP23", 2},
    {"ZV5_EXC_ADDR", 2},
    {"ZV5_EXC_SUM", 2},
    {"ZV5_EXC_MSK", 2},
    {"ZV5_PAL_BASE", 2},
    {"ZV5_ISR", 7},
    {"ZV5_ICSR", 2},
    {"IC_PERR_STAT", 7},
    {"DC_PERR_STAT", 7},
    {"ZV5_VA", 2},
    {"ZV5_MM_STAT", 3},
    {"ZV5_SC_ADDR", 2},
    {"SC_STAT", 7},
    {"ZV5_BC_TAG", 2},
    {"EI_ADDR", 7},
    {"FIL_SYN", 7},
    {"EI_STAT", 7},
    {"ZV5_LD_LOCK", 2},
    {"End of Table", 0},
};

// The error entries add no field of their own but headings.
FIELD_DATA g_uncorrectableCpuEntry[] = {{"Start of Table", 0}, {"End of Table", 0}};
// The entry's subpacket headings are added with FID_PLAIN, so they need no row here.
FIELD_DATA g_uncorrectableIodEntry[] = {{"Start of Table", 0}, {"End of Table", 0}};
// The fields this entry decodes itself, such as the status and the machine-check code, take their
// ids from TABLE_FRAME_HDR, which is why no row stands here.
FIELD_DATA g_correctableEntry[] = {{"Start of Table", 0}, {"End of Table", 0}};

// Rows are written two to a line and count left to right: WHOAMI_CACHED is row 2, PCI_REV row 4
// and MC_ERR0 row 12.
FIELD_DATA g_iodHeFrame[] = {
    {"Start of Table", 0}, {"T_BRIDGE_PHY_ADDR", 3},
    {"WHOAMI_CACHED", 3},  {"UNCORR_LOGOUT_FRAME_Reserved", 2},
    {"PCI_REV", 7},        {"CAP_CTRL", 3},
    {"T_HAE_MEM", 3},      {"T_HAE_IO", 3},
    {"T_INT_CTL", 3},      {"INT_REQ", 3},
    {"T_INT_MASK0", 3},    {"T_INT_MASK1", 3},
    {"MC_ERR0", 7},        {"MC_ERR1", 7},
    {"CAP_ERR", 7},        {"IIC_ENVIRONMENT_2", 7},
    {"PCI_ERR1", 3},       {"IOD_UNCORRECTABLE_reserved", 0},
    {"End of Table", 0},
};

// The FRAME_HDR constants are plain numbers that must match these positions: S22_MCHK_CODE is row
// 5, as FRAME_HDR_MCHK_CODE_ENTRY says. A row put in before it would make the correctable entry's
// ids name the wrong field too.
FIELD_DATA g_frameHdr[] = {
    {"Start of Table", 0},
    {"ZV5_FRAME_SIZE", 0},
    {"LOGOUT_FRAME_STATUS", 2},
    {"CPU_OFFSET", 0},
    {"IOD_OFFSET", 0},
    {"S22_MCHK_CODE", 6},
    {"SYS12_MCHK_FRAME_REV", 6},
    {"IIC_ENVIRONMENTAL_2", 3},
    {"End of Table", 0},
};

// Row numbers are not byte offsets: the node quantity is row 3, while the uncorrectable entries'
// walk reads it at byte 6 of the header.
FIELD_DATA g_pciHdrBlock[] = {
    {"Start of Table", 0},
    {"SYS12_PCI_SNAP_SIZE", 6},
    {"SYS12_PCI_PBI", 6},
    {"SYS12_PCI_NODE_QTY", 0},
    {"End of Table", 0},
};

// The node's lines carry the ids of Brannock's tables.
FIELD_DATA g_pciBlock[] = {{"Start of Table", 0}, {"End of Table", 0}};

// From PCI_BRIDGE_VEND_ID to PCI_INT_PIN the rows follow the order of the standard PCI-to-PCI
// bridge configuration header. Two rows come first, so the vendor id is row 3 although it stands
// at configuration offset 0.
FIELD_DATA g_pciBridgeNode[] = {
    {"Start of Table", 0},
    {"SYS22_PCI_PDI", 6},
    {"PCI_BRIDGE_SIZE", 2},
    {"PCI_BRIDGE_VEND_ID", 2},
    {"PCI_BRIDGE_DEV_ID", 2},
    {"PCI_BRIDGE_COMMAND", 2},
    {"PCI_STATUS_DECODE", 7},
    {"PCI_BRIDGE_REV_ID", 2},
    {"PCI_BRIDGE_CLASS_CODE", 2},
    {"PCI_BRIDGE_CACHE_LINE", 2},
    {"PCI_BRIDGE_LATENCY_T", 2},
    {"PCI_BRIDGE_HDR_TYPE", 2},
    {"PCI_BRIDGE_BIST", 2},
    {"PCI_BRIDGE_BAR1", 2},
    {"PCI_BRIDGE_BAR2", 2},
    {"PCI_PRI_BUS_NUM", 2},
    {"PCI_SEC_BUS_NUM", 2},
    {"PCI_SUB_BUS_NUM", 2},
    {"PCI_SEC_LAST_TMR", 2},
    {"PCI_IO_BASE", 2},
    {"PCI_IO_LIMIT", 2},
    {"PCI_SEC_BUS_STAT", 2},
    {"PCI_MEM_BASE", 2},
    {"PCI_MEM_LIMIT", 2},
    {"PCI_PREFETCH_MEM_BASE", 2},
    {"PCI_PREFETCH_MEM_LIM", 2},
    {"PCI_PRE_MEM_BASE_UP", 2},
    {"PCI_PRE_MEM_LIM_UP", 2},
    {"PCI_IO_BASE_UP", 2},
    {"PCI_IO_LIMIT_UP", 2},
    {"PCI_UNCORRECTABLE_reserved", 0},
    {"PCI_BRIDGE_EXP_ROM", 2},
    {"PCI_INT_LINE", 2},
    {"PCI_INT_PIN", 2},
    {"SYS22_PCI_MIN_GNT", 2},
    {"SYS22_MAX_LAT", 2},
    {"End of Table", 0},
};

// Matches g_seCpuRegs row for row, under names and a table number of its own, so a register not
// valid for the error keeps a distinct id.
FIELD_DATA g_invalidSeCpuRegs[] = {
    {"Start of Table", 0},
    {"INV_EI_STAT", 2},
    {"INV_EI_ADDR", 2},
    {"INV_FIL_SYN", 2},
    {"INV_ISR", 2},
    {"INV_WHOAMI", 2},
    {"End of Table", 0},
};

FIELD_DATA g_invalidSeIodRegs[] = {
    {"Start of Table", 0},
    {"INV_BASE_ADDR_REG", 2},
    {"INV_DEV_TYPE", 2},
    {"INV_MC_ERR_0", 2},
    {"INV_MC_ERR_1", 2},
    {"INV_CAP_ERROR_REG", 2},
    {"End of Table", 0},
};

// EI_STAT is row 1 here but row 55 in the logout frame's table. A name can stand in several
// tables, so an id needs both the table number and the row.
FIELD_DATA g_seCpuRegs[] = {
    {"Start of Table", 0},
    {"EI_STAT", 7},
    {"EI_ADDR", 7},
    {"FIL_SYN", 7},
    {"ISR", 6},
    {"WHOAMI_CACHED", 7},
    {"End of Table", 0},
};

// PCI_REV and the three error registers also stand in g_iodHeFrame, at other rows: MC_ERR0 is row
// 3 here and row 12 there.
FIELD_DATA g_seIodRegs[] = {
    {"Start of Table", 0},
    {"BASE_ADDR", 3},
    {"PCI_REV", 7},
    {"MC_ERR0", 7},
    {"MC_ERR1", 7},
    {"CAP_ERR", 7},
    {"End of Table", 0},
};

// Registration order: the error entries' tables, the frames', then the register blocks'. There is no 469.
const NameTable kTables[] = {
    MakeNameTable(TABLE_UNCORRECTABLE_CPU_ERROR_ENTRY, g_uncorrectableCpuEntry),
    MakeNameTable(TABLE_UNCORRECTABLE_IOD_ERROR_ENTRY, g_uncorrectableIodEntry),
    MakeNameTable(TABLE_CORRECTABLE_CPU_IOD_ERROR_ENTRY, g_correctableEntry),
    MakeNameTable(TABLE_ERR_FLGS, g_errFlgs),
    MakeNameTable(TABLE_ZV5_LOG_FRAME, g_zv5LogFrame),
    MakeNameTable(TABLE_IOD_HE_FRAME, g_iodHeFrame),
    MakeNameTable(TABLE_FRAME_HDR, g_frameHdr),
    MakeNameTable(TABLE_PCI_HDR_BLOCK, g_pciHdrBlock),
    MakeNameTable(TABLE_PCI_BLOCK, g_pciBlock),
    MakeNameTable(TABLE_PCI_BRIDGE_NODE, g_pciBridgeNode),
    MakeNameTable(TABLE_INVALID_SE_CPU_REGS, g_invalidSeCpuRegs),
    MakeNameTable(TABLE_INVALID_SE_IOD_REGS, g_invalidSeIodRegs),
    MakeNameTable(TABLE_SE_CPU_REGS, g_seCpuRegs),
    MakeNameTable(TABLE_SE_IOD_REGS, g_seIodRegs),
};

}  // namespace

// A new table needs a number in DunmarrowNames.h and a line in kTables; without that line this
// call does not register it. The arrays have static storage, so they outlive the call.
void RegisterDunmarrowTables()
{
    RegisterNameTables(kTables);
}
