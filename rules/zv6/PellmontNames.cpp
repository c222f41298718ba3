#include "rules/zv6/PellmontNames.h"

#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/NameTables.h"

namespace {

FIELD_DATA g_dlistHdr[] = {
    {"Start of Table", 0},
    {"CA_L_ZVR_MORAV_DLIST_SIZE", 2},
    {"CA_W_DLIST_DISABLE_MASK", 2},
    {"CA_B_DLIST_ID", 2},
    {"End of Table", 0},
};

FIELD_DATA g_commonLogout[] = {
    {"Start of Table", 0},
    {"SYS12_FRAME_SIZE", 2},
    {"SYS12_CPU_AREA_0FF", 2},
    {"SYS12_SYS_AREA_0FF", 2},
    {"SYS12_MCHK_REASON", 10},
    {"SYS12_MCHK_FRAME_REV", 6},
    {"End of Table", 0},
};

FIELD_DATA g_subpktHdr[] = {
    {"Start of Table", 0},
    {"BASE_PHYS_ADDR", 7},
    {"SYS12_PKT_VLDBITS1", 2},
    {"QKDEV", 7},
    {"End of Table", 0},
};

FIELD_DATA g_qk6Qkep[] = {
    {"Start of Table", 0},
    {"QKBER", 7},
    {"SYS12_COMMON_QKCNR", 2},
    {"SYS12_COMMON_QKVID", 2},
    {"QKESR0", 7},
    {"QKESR1", 7},
    {"QKESR2", 7},
    {"QKESR3", 7},
    {"ZQP_SYS12_QK6_QKMODCONFIG0", 6},
    {"ZQP_SYS12_QK6_QKMODCONFIG1", 7},
    {"ZQP_SYS12_QK6_TCCERR", 7},
    {"ZQP_SYS12_QK6_TDIERR", 7},
    {"ZQP_SYS12_QK6_QKINTRMASK0", 2},
    {"ZQP_SYS12_QK6_QKINTRMASK1", 2},
    {"ZQP_SYS12_QK6_QKINTRSUM0", 2},
    {"ZQP_SYS12_QK6_QKINTRSUM1", 2},
    {"ZQP_SYS12_QK6_QKEP_VMG", 2},
    {"SYS12_QK6_QKEP_QKEPWERR0", 7},
    {"SYS12_QK6_QKEP_QKEPWERR1", 7},
    {"SYS12_QK6_QKEP_QKEPWERR2", 7},
    {"SYS12_QK6_QKEP_QKEPWERR3", 7},
    {"SYS12_QK6_QKEP_RESERVED1", 0},
    {"SYS12_QK6_QKEP_RESERVED2", 0},
    {"SYS12_QK6_QKEP_RESERVED3", 0},
    {"SYS12_QK6_QKEP_RESERVED4", 0},
    {"SYS12_QK6_QKEP_RESERVED5", 0},
    {"SYS12_QK6_QKEP_RESERVED6", 0},
    {"SYS12_QK6_QKEP_RESERVED7", 0},
    {"End of Table", 0},
};

FIELD_DATA g_swErrFlags[] = {
    {"Start of Table", 0},
    {"SW_ERR_FLAGS_PacketRevision", 0},
    {"SW_ERR_FLAGS_Reserved0", 2},
    {"SW_ERR_FLAGS_Reserved1", 2},
    {"CA_ZQP_SYS12_SW_GEN_FLGS", 2},
    {"End of Table", 0},
};

FIELD_DATA g_correctableLogFrame[] = {
    {"Start of Table", 0},
    {"SYS12_QK6_620_630_PALCODE", 7},
    {"End of Table", 0},
};

FIELD_DATA g_zv6CpuRegs620630[] = {
    {"Start of Table", 0},
    {"ZV6_CPU_I_STAT", 7},
    {"ZV6_CPU_DC_STAT", 7},
    {"ZV6_CPU_C_ADDR", 7},
    {"ZV6_CPU_DC1_SYNDROME", 6},
    {"ZV6_CPU_DC0_SYNDROME", 6},
    {"ZV6_CPU_C_STAT", 7},
    {"ZV6_CPU_C_STS", 6},
    {"ZV6_CPU_MM_STAT", 3},
    {"End of Table", 0},
};

FIELD_DATA g_zv6CpuRegs660670[] = {
    {"Start of Table", 0},       {"ZV6_CPU_I_STAT", 7},       {"ZV6_CPU_DC_STAT", 7}, {"ZV6_CPU_C_ADDR", 6},
    {"ZV6_CPU_DC1_SYNDROME", 6}, {"ZV6_CPU_DC0_SYNDROME", 6}, {"ZV6_CPU_C_STAT", 7},  {"ZV6_CPU_C_STS", 6},
    {"ZV6_CPU_MM_STAT", 3},      {"ZV6_CPU_EXC_ADDR", 2},     {"ZV6_CPU_IER_CM", 6},  {"ZV6_CPU_I_SUM", 6},
    {"SYS12_QK6_RESERVED2", 0},  {"ZV6_CPU_PAL_BASE", 2},     {"ZV6_CPU_I_CTL", 2},   {"ZV6_CPU_PCTX", 2},
    {"SYS12_QK6_RESERVED3", 0},  {"SYS12_QK6_RESERVED4", 0},  {"End of Table", 0},
};

FIELD_DATA g_qk6SysRegs620630[] = {
    {"Start of Table", 0},
    {"SYS12_ZV6_WHAMI", 7},
    {"SYS12_ZV6_MISCR", 6},
    {"SYS12_QK6_DOF_CNT", 7},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"QKESR0", 7},
    {"QKESR1", 7},
    {"QKESR2", 7},
    {"QKESR3", 7},
    {"SYS12_QK6_CPU_RESERVED_0", 0},
    {"SYS12_QK6_CPU_RESERVED_1", 0},
    {"SYS12_QK6_CPU_RESERVED_2", 0},
    {"End of Table", 0},
};

FIELD_DATA g_qk6SysRegs660670[] = {
    {"Start of Table", 0},
    {"SYS12_ZV6_WHAMI", 7},
    {"SYS12_ZV6_MISCR", 6},
    {"SYS12_QK6_RESERVED_0", 0},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"SYS12_COMMON_QKCNR", 2},
    {"SYS12_COMMON_QKVID", 2},
    {"QKESR0", 3},
    {"QKESR1", 3},
    {"QKESR2", 3},
    {"QKESR3", 3},
    {"ZQP_SYS12_QK6_QKMODCONFIG0", 6},
    {"ZQP_SYS12_QK6_QKMODCONFIG1", 7},
    {"ZQP_SYS12_QK6_TCCERR", 7},
    {"ZQP_SYS12_QK6_TDIERR", 7},
    {"ZQP_SYS12_QK6_QKINTRMASK0", 2},
    {"ZQP_SYS12_QK6_QKINTRMASK1", 2},
    {"ZQP_SYS12_QK6_QKINTRSUM0", 2},
    {"ZQP_SYS12_QK6_QKINTRSUM1", 2},
    {"ZQP_SYS12_QK6_QKEP_VMG", 2},
    {"ZQP_SYS12_QK6_QKEPWERR0", 2},
    {"ZQP_SYS12_QK6_QKEPWERR1", 2},
    {"ZQP_SYS12_QK6_QKEPWERR2", 2},
    {"ZQP_SYS12_QK6_QKEPWERR3", 2},
    {"SYS12_QK6_SYS_RESERVED_2", 0},
    {"SYS12_QK6_SYS_RESERVED_3", 0},
    {"SYS12_QK6_SYS_RESERVED_4", 0},
    {"SYS12_QK6_SYS_RESERVED_5", 0},
    {"SYS12_QK6_SYS_RESERVED_6", 0},
    {"SYS12_QK6_SYS_RESERVED_7", 0},
    {"SYS12_QK6_SYS_RESERVED_8", 0},
    {"SYS12_QK6_SYS_RESERVED_9", 0},
    {"SYS12_QK6_660_SYS_RESERVED_10", 0},
    {"End of Table", 0},
};

FIELD_DATA g_qkepSubpacket[] = {
    {"Start of Table", 0},
    {"End of Table", 0},
};

FIELD_DATA g_qksbHdr[] = {
    {"Start of Table", 0},
    {"SYS12_QKSB_NODES", 0},
    {"SYS12_QKSB_BASE_ADDR", 6},
    {"End of Table", 0},
};

FIELD_DATA g_uncorrectableLogFrame[] = {
    {"Start of Table", 0},
    {"SYS12_QK6_660_670_PALCODE", 2},
    {"End of Table", 0},
};

FIELD_DATA g_pciaErrorEntry[] = {
    {"Start of Table", 0},
    {"End of Table", 0},
};

// Registration order: the tables of the listed translators' structures first, as they nest.
const NameTable kTables[] = {
    MakeNameTable(TABLE_CORRECTABLE_LOG_FRAME, g_correctableLogFrame),
    MakeNameTable(TABLE_UNCORRECTABLE_LOG_FRAME, g_uncorrectableLogFrame),
    MakeNameTable(TABLE_QKSB_HDR, g_qksbHdr),
    MakeNameTable(TABLE_QKEP_SUBPACKET, g_qkepSubpacket),
    MakeNameTable(TABLE_DLIST_HDR, g_dlistHdr),
    MakeNameTable(TABLE_SW_ERR_FLAGS, g_swErrFlags),
    MakeNameTable(TABLE_COMMON_LOGOUT, g_commonLogout),
    MakeNameTable(TABLE_ZV6_620_630_CPU_REGS, g_zv6CpuRegs620630),
    MakeNameTable(TABLE_QK6_620_630_SYS_REGS, g_qk6SysRegs620630),
    MakeNameTable(TABLE_ZV6_660_670_CPU_REGS, g_zv6CpuRegs660670),
    MakeNameTable(TABLE_QK6_660_670_SYS_REGS, g_qk6SysRegs660670),
    MakeNameTable(TABLE_SUBPKT_HDR, g_subpktHdr),
    MakeNameTable(TABLE_QK6_QKEP, g_qk6Qkep),
    MakeNameTable(TABLE_PCIA_ERROR_ENTRY_QK6, g_pciaErrorEntry),
};

}  // namespace

void RegisterPellmontTables()
{
    RegisterNameTables(kTables);
}
