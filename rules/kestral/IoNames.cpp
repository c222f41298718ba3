// Name tables 70-83 and 87-97: the I/O and PCI structures' analysis names and output masks.
#include "rules/kestral/IoNames.h"

#include "rules/kestral/BrannockNames.h"
#include "rules/toolkit/Toolkit.h"

namespace {

FIELD_DATA g_qkiopErrorEntry[] = {{"Start of Table", 0}, {"End of Table", 0}};
FIELD_DATA g_pciaErrorEntry[] = {{"Start of Table", 0}, {"End of Table", 0}};

FIELD_DATA g_pciaSubpacket[] = {
    {"Start of Table", 0},
    {"BASE_PHYS_ADDR", 7},
    {"CHANNEL_NUMBER", 3},
    {"SUBPACKET_TYPE", 1},
    {"SYS12_PCIA_VLDPCI0", 2},
    {"PCIA_SLOT_PRESENT", 7},
    {"PCIA_SUBPACKET_Spare", 0},
    {"End of Table", 0},
};

FIELD_DATA g_hpcStatus[] = {
    {"Start of Table", 0},
    {"SYS12_PCIA_CTL0", 2},
    {"SYS12_PCIA_MRETRY0", 2},
    {"ERR%d", 7},
    {"SYS12_PCIA_FADR0", 2},
    {"IMASK_PCI_INTR_MASK", 2},
    {"SYS12_PCIA_DIAG0", 2},
    {"SYS12_PCIA_IPEND0", 2},
    {"SYS12_PCIA_IPROG0", 2},
    {"ERROR_VECTOR_0", 2},
    {"DEVVEC0_SL0_INTA", 2},
    {"End of Table", 0},
};

// Windows B and C carry window A's names.
FIELD_DATA g_windowMaskA[] = {{"Start of Table", 0}, {"WMASK_A0_WIN_MASK", 2}, {"End of Table", 0}};
FIELD_DATA g_windowBaseA[] = {{"Start of Table", 0}, {"WIN_BASE_A0", 2}, {"End of Table", 0}};
FIELD_DATA g_translatedBaseA[] = {{"Start of Table", 0}, {"TRANS_BASE_A0", 2}, {"End of Table", 0}};
FIELD_DATA g_windowMaskB[] = {{"Start of Table", 0}, {"WMASK_A0_WIN_MASK", 2}, {"End of Table", 0}};
FIELD_DATA g_windowBaseB[] = {{"Start of Table", 0}, {"WIN_BASE_A0", 2}, {"End of Table", 0}};
FIELD_DATA g_translatedBaseB[] = {{"Start of Table", 0}, {"TRANS_BASE_A0", 2}, {"End of Table", 0}};
FIELD_DATA g_windowMaskC[] = {{"Start of Table", 0}, {"WMASK_A0_WIN_MASK", 2}, {"End of Table", 0}};
FIELD_DATA g_windowBaseC[] = {{"Start of Table", 0}, {"WIN_BASE_A0", 2}, {"End of Table", 0}};
FIELD_DATA g_translatedBaseC[] = {{"Start of Table", 0}, {"TRANS_BASE_A0", 2}, {"End of Table", 0}};

FIELD_DATA g_channelSubpacketHeader[] = {
    {"Start of Table", 0},
    {"CHAN_REV", 0},
    {"CHAN_FLAGS", 0},
    {"CHAN_COUNT", 0},
    {"End of Table", 0},
};

FIELD_DATA g_pciBusSnap[] = {
    {"Start of Table", 0},
    {"SYS12_PCI_SNAP_SIZE", 6},
    {"SYS12_PCI_PBI", 6},
    {"SYS12_PCI_NODE_QTY", 0},
    {"End of Table", 0},
};

FIELD_DATA g_pciNodeRegisters[] = {
    {"Start of Table", 0},
    {"PCI_CONFIG_ADDR", 7},
    {"PCI_BRIDGE_SIZE", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pciCommonHeader[] = {
    {"Start of Table", 0},
    {"PCI_DEVICE_NAME", 7},
    {"PCI_DEVICE_DESC", 5},
    {"PCI_VENDOR_DESC", 5},
    {"PCI_COMMAND", 6},
    {"PCI_STATUS_DECODE", 7},
    {"PCI_BRIDGE_REV_ID", 3},
    {"PCI_CLASS_DECODE", 7},
    {"PCI_BRIDGE_CACHE_LINE", 2},
    {"PCI_BRIDGE_LATENCY_T", 2},
    {"PCI_BRIDGE_HDR_TYPE", 3},
    {"PCI_BRIDGE_BIST", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pciCommonHeaderU[] = {{"Start of Table", 0}, {"End of Table", 0}};

FIELD_DATA g_uType0[] = {
    {"Start of Table", 0},
    {"PCI_BRIDGE_BAR1", 2},
    {"u_type0_CIS", 2},
    {"u_type0_SubVendorID", 2},
    {"u_type0_SubSystemID", 2},
    {"PCI_BRIDGE_EXP_ROM", 2},
    {"u_type0_Reserved2", 2},
    {"PCI_INTERRUPT_P1", 2},
    {"PCI_INTERRUPT_P2", 2},
    {"PCI_MIN_GNT", 2},
    {"PCI_MAX_LAT", 2},
    {"End of Table", 0},
};

FIELD_DATA g_uType1[] = {
    {"Start of Table", 0},       {"PCI_BRIDGE_BAR1", 2},     {"PCI_PRI_BUS_NUM", 2},    {"PCI_SEC_BUS_NUM", 2},
    {"PCI_SUB_BUS_NUM", 2},      {"PCI_SEC_LAST_TMR", 2},    {"PCI_IO_BASE", 2},        {"PCI_IO_LIMIT", 2},
    {"PCI_SEC_BUS_STAT", 2},     {"PCI_MEM_BASE", 2},        {"PCI_MEM_LIMIT", 2},      {"PCI_PREFETCH_MEM_BASE", 2},
    {"PCI_PREFETCH_MEM_LIM", 2}, {"PCI_PRE_MEM_BASE_UP", 2}, {"PCI_PRE_MEM_LIM_UP", 2}, {"PCI_IO_BASE_UP", 2},
    {"PCI_IO_LIMIT_UP", 2},      {"u_type1_Reserved", 2},    {"PCI_BRIDGE_EXP_ROM", 2}, {"PCI_INT_LINE", 2},
    {"PCI_INT_PIN", 2},          {"PCI_BRIDGE_CONTROL", 2},  {"End of Table", 0},
};

FIELD_DATA g_escSubpacket[] = {
    {"Start of Table", 0},      {"ESC_SUBPACKET_temp0", 0},
    {"ESC_SUBPACKET_temp1", 0}, {"ESC_SUBPACKET_temp2", 0},
    {"ESC_SUBPACKET_SBZ0", 0},  {"ESC_SUBPACKET_ByteCount", 0},
    {"ESC_SUBPACKET_Rsvd", 0},  {"EISA_REV_ID", 2},
    {"ESC_SUBPACKET_SBZ1", 0},  {"EISA_MS", 2},
    {"ESC_SUBPACKET_SBZ2", 0},  {"EISA_ID_REG_0", 6},
    {"EISA_ID_REG_1", 6},       {"EISA_ID_REG_2", 6},
    {"EISA_ID_REG_3", 6},       {"EISA_SGRBA", 2},
    {"ESC_SUBPACKET_SBZ3", 0},  {"EISA_PIRQ_0", 2},
    {"EISA_PIRQ_1", 2},         {"EISA_PIRQ_2", 2},
    {"EISA_PIRQ_3", 2},         {"EISA_STAT_CNTRL", 6},
    {"ESC_SUBPACKET_SBZ4", 0},  {"EISA_EXT_STAT_CNTRL", 6},
    {"ESC_SUBPACKET_SBZ5", 0},  {"EISA_LAST_BM_GRANT", 6},
    {"ESC_SUBPACKET_SBZ6", 0},  {"End of Table", 0},
};

FIELD_DATA g_fncAndDev[] = {{"Start of Table", 0}, {"KESTRAL_ESC_PDI", 6}, {"End of Table", 0}};

FIELD_DATA g_iodbQkiopInfo[] = {
    {"Start of Table", 0},
    {"IODB_QKIOP_INFO_NumberOfBuses", 2},
    {"IODB_QKIOP_INFO_HosePresent", 2},
    {"End of Table", 0},
};

FIELD_DATA g_iodbPciaInfo[] = {
    {"Start of Table", 0},
    {"IODB_PCIA_INFO_NumberOfHPC", 2},
    {"IODB_PCIA_INFO_HPCPresent", 2},
    {"End of Table", 0},
};

const NameTable kIoTables[] = {
    MakeNameTable(TABLE_QKIOP_ERROR_ENTRY, g_qkiopErrorEntry),
    MakeNameTable(TABLE_PCIA_ERROR_ENTRY, g_pciaErrorEntry),
    MakeNameTable(TABLE_PCIA_SUBPACKET, g_pciaSubpacket),
    MakeNameTable(TABLE_HPC_STATUS, g_hpcStatus),
    MakeNameTable(TABLE_HPCWMASK_A + 0, g_windowMaskA),
    MakeNameTable(TABLE_HPCWMASK_A + 1, g_windowBaseA),
    MakeNameTable(TABLE_HPCWMASK_A + 2, g_translatedBaseA),
    MakeNameTable(TABLE_HPCWMASK_A + 3, g_windowMaskB),
    MakeNameTable(TABLE_HPCWMASK_A + 4, g_windowBaseB),
    MakeNameTable(TABLE_HPCWMASK_A + 5, g_translatedBaseB),
    MakeNameTable(TABLE_HPCWMASK_A + 6, g_windowMaskC),
    MakeNameTable(TABLE_HPCWMASK_A + 7, g_windowBaseC),
    MakeNameTable(TABLE_HPCWMASK_A + 8, g_translatedBaseC),
    MakeNameTable(TABLE_CHANNEL_SUBPACKET_HEADER, g_channelSubpacketHeader),
    MakeNameTable(TABLE_PCI_BUS_SNAP, g_pciBusSnap),
    MakeNameTable(TABLE_PCI_NODE_REGISTERS, g_pciNodeRegisters),
    MakeNameTable(TABLE_PCI_COMMON_HEADER, g_pciCommonHeader),
    MakeNameTable(TABLE_PCI_COMMON_HEADER_U, g_pciCommonHeaderU),
    MakeNameTable(TABLE_U_TYPE0, g_uType0),
    MakeNameTable(TABLE_U_TYPE1, g_uType1),
    MakeNameTable(TABLE_ESC_SUBPACKET, g_escSubpacket),
    MakeNameTable(TABLE_FNC_AND_DEV, g_fncAndDev),
    MakeNameTable(TABLE_IODB_QKIOP_INFO, g_iodbQkiopInfo),
    MakeNameTable(TABLE_IODB_PCIA_INFO, g_iodbPciaInfo),
};

}  // namespace

std::span<const NameTable> IoNameTables()
{
    return kIoTables;
}
