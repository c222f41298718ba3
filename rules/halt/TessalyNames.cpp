/*
 * Supplies the field names of Tessaly's structure translators, one array per translator, and hands
 * them to the toolkit. Each array opens with a "Start of Table" row and closes with an "End of
 * Table" row; the frame tables that hold nothing else name no fields of their own. kTables pairs
 * every array with a TABLE_ number, and a translator's StructureForm carries the same number, as
 * in QkesrBlocks.cpp. The part numbers there match row positions: part 1 is MCK_QKESR0_UNDEC, the
 * row after the start marker, so inserting or moving a row shifts the names against the parts.
 */
#include "rules/halt/TessalyNames.h"

#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/NameTables.h"

namespace {

// Translate_DEHALT_ENTRY
FIELD_DATA g_dehaltEntry[] = {
    {"Start of Table", 0},
    {"End of Table", 0},
};

// Translate_KESTRAL_DEHALT_FRAME
FIELD_DATA g_kestralDehaltFrame[] = {
    {"Start of Table", 0},
    {"End of Table", 0},
};

// Translate_CA_SYS12_DEH_FRAME_HEADER
FIELD_DATA g_dehFrameHeader[] = {
    {"Start of Table", 0},
    {"CA_SYS12_DEH_FRAME_BYTE_COUNT", 6},
    {"CA_SYS12_DEH_FRAME_CLASS", 6},
    {"CA_SYS12_DEH_FRAME_TYPE", 6},
    {"CA_SYS12_DEH_FRAME_REVISION", 6},
    {"End of Table", 0},
};

// Translate_CA_SYS12_DEH_COMMON
FIELD_DATA g_dehCommon[] = {
    {"Start of Table", 0},
    {"SYS12_DEH_HALT_CODE", 6},
    {"SYS12_DEH_RESERVE_1", 0},
    {"SYS12_DEH_WATCH_$", 6},
    {"End of Table", 0},
};

// Translate_CA_SYS12_DEH_COMMON_LOGOUT
FIELD_DATA g_dehCommonLogout[] = {
    {"Start of Table", 0},
    {"SYS12_FRAME_SIZE", 0},
    {"SYS12_CPU_AREA_0FF", 0},
    {"SYS12_SYS_AREA_0FF", 0},
    {"SYS12_MCHK_REASON", 14},
    {"SYS12_MCHK_FRAME_REV", 6},
    {"End of Table", 0},
};

// Translate_CA_DEH_SYS12_PALTEMPS
FIELD_DATA g_dehPaltemps[] = {
    {"Start of Table", 0}, {"CA_Q_PALSHAD0", 2},  {"CA_Q_PALSHAD1", 2},  {"CA_Q_PALSHAD2", 2},  {"CA_Q_PALSHAD3", 2},
    {"CA_Q_PALSHAD4", 2},  {"CA_Q_PALSHAD5", 2},  {"CA_Q_PALSHAD6", 2},  {"CA_Q_PALSHAD7", 2},  {"CA_Q_PALTEMP0", 2},
    {"CA_Q_PALTEMP1", 2},  {"CA_Q_PALTEMP2", 2},  {"CA_Q_PALTEMP3", 2},  {"CA_Q_PALTEMP4", 2},  {"CA_Q_PALTEMP5", 2},
    {"CA_Q_PALTEMP6", 2},  {"CA_Q_PALTEMP7", 2},  {"CA_Q_PALTEMP8", 2},  {"CA_Q_PALTEMP9", 2},  {"CA_Q_PALTEMP10", 2},
    {"CA_Q_PALTEMP11", 2}, {"CA_Q_PALTEMP12", 2}, {"CA_Q_PALTEMP13", 2}, {"CA_Q_PALTEMP14", 2}, {"CA_Q_PALTEMP15", 2},
    {"CA_Q_PALTEMP16", 2}, {"CA_Q_PALTEMP17", 2}, {"CA_Q_PALTEMP18", 2}, {"CA_Q_PALTEMP19", 2}, {"CA_Q_PALTEMP20", 2},
    {"CA_Q_PALTEMP21", 2}, {"CA_Q_PALTEMP22", 2}, {"CA_Q_PALTEMP23", 2}, {"End of Table", 0},
};

// Translate_SYS12_DEH_660_CPU_REGS
FIELD_DATA g_deh660CpuRegs[] = {
    {"Start of Table", 0},
    {"SYS12_ZQP_EXC_ADDR", 2},
    {"SYS12_ZQP_EXC_SUM", 2},
    {"SYS12_ZQP_EXC_MSK", 2},
    {"SYS12_ZQP_PAL_BASE", 2},
    {"SYS12_ISR", 2},
    {"SYS12_ICSR", 2},
    {"SYS12_ICPERR_STAT", 7},
    {"SYS12_DCPERR_STAT", 7},
    {"SYS12_VA", 2},
    {"SYS12_MM_STAT", 3},
    {"SYS12_SC_ADDR", 2},
    {"SYS12_SC_STAT", 7},
    {"SYS12_BC_TAG", 2},
    {"End of Table", 0},
};

// Translate_SYS12_DEH_VLD_EI_REGS
FIELD_DATA g_dehVldEiRegs[] = {
    {"Start of Table", 0},
    {"SYS12_EI_ADDR_VLD", 7},
    {"SYS12_COMM_FIL_SYN", 6},
    {"SYS12_COMM_EI_STAT", 7},
    {"SYS12_LD_LOCK_VLD", 2},
    {"End of Table", 0},
};

// Translate_SYS12_DEH_INVLD_EI_REGS
FIELD_DATA g_dehInvldEiRegs[] = {
    {"Start of Table", 0},
    {"SYS12_EI_ADDR_INVLD", 7},
    {"SYS12_FIL_SYN_INVLD", 6},
    {"EI_STAT_INVLD", 7},
    {"SYS12_LD_LOCK_VLD", 2},
    {"End of Table", 0},
};

// Translate_SYS12_DEH_660_SYSTEM_AREA
FIELD_DATA g_deh660SystemArea[] = {
    {"Start of Table", 0},       {"SYS12_660_WHAMI", 7},        {"SYS12_660_MISCR", 6},
    {"SYS12_COMMON_LDEV", 7},    {"SYS12_COMMON_QKBER", 7},     {"QKBER_NO_DATA_ERROR", 7},
    {"SYS12_COMMON_QKCNR", 6},   {"SYS12_COMMON_QKVID", 6},     {"SYS12_COMMON_QKESR", 7},
    {"SYS12_COMM_QKEPAERR", 7},  {"SYS12_COMMON_MODCONFIG", 2}, {"SYS12_660_QKEPMERR", 7},
    {"SYS12_660_QKEPDERR", 7},   {"SYS12_COMM_INTRMASK0", 2},   {"SYS12_COMM_INTRMASK1", 2},
    {"SYS12_COMM_INTRSUM0", 2},  {"SYS12_COMM_INTRSUM1", 2},    {"SYS12_660_QKEP_VMG", 6},
    {"SYS12_660_QKEP_WERR0", 3}, {"SYS12_660_QKEP_WERR1", 3},   {"SYS12_660_QKEP_WERR2", 3},
    {"SYS12_660_QKEP_WERR3", 3}, {"SYS12_660_QKEP_SPARE7", 2},  {"End of Table", 0},
};

// Translate_MCK_QKESR_DEH_DSOURCE
FIELD_DATA g_qkesrDehDsource[] = {
    {"Start of Table", 0},
    {"QKESR0_DEH_DAT_SRC", 2},
    {"QKESR1_DEH_DAT_SRC", 2},
    {"QKESR2_DEH_DAT_SRC", 2},
    {"QKESR3_DEH_DAT_SRC", 2},
    {"End of Table", 0},
};

// Translate_MCK_DEH_QKESR_UNDECODED
FIELD_DATA g_dehQkesrUndecoded[] = {
    {"Start of Table", 0},
    {"MCK_QKESR0_UNDEC", 7},
    {"MCK_QKESR1_UNDEC", 7},
    {"MCK_QKESR2_UNDEC", 7},
    {"MCK_QKESR3_UNDEC", 7},
    {"End of Table", 0},
};

// Translate_DEH_QKEP_SUBPKT
FIELD_DATA g_dehQkepSubpkt[] = {
    {"Start of Table", 0},
    {"SYS12_COMMON_LDEV", 7},
    {"SYS12_COMMON_QKBER", 7},
    {"SYS12_COMMON_QKESR", 7},
    {"ZQP_SYS12_QK6_ZV6_QKESR1", 2},
    {"ZQP_SYS12_QK6_ZV6_QKESR2", 2},
    {"ZQP_SYS12_QK6_ZV6_QKESR3", 2},
    {"ZQP_SYS12_QK6_TCCERR", 6},
    {"ZQP_SYS12_QK6_TDIERR", 6},
    {"ZQP_SYS12_QK6_QKEPWERR0", 2},
    {"ZQP_SYS12_QK6_QKEPWERR1", 2},
    {"ZQP_SYS12_QK6_QKEPWERR2", 2},
    {"ZQP_SYS12_QK6_QKEPWERR3", 2},
    {"CA_SYS12_QK6_DEH_RESERVED_1", 0},
    {"End of Table", 0},
};

// Translate_DEH_PCI_SUBPKT
FIELD_DATA g_dehPciSubpkt[] = {
    {"Start of Table", 0},
    {"SYS12_DEH_PCIA_ERR0_UNS", 0},
    {"SYS12_DEH_PCIA_ERR1_UNS", 0},
    {"SYS12_DEH_PCIA_ERR2_UNS", 0},
    {"End of Table", 0},
};

// Translate_DEH_MEMORY_SUBPKT
FIELD_DATA g_dehMemorySubpkt[] = {
    {"Start of Table", 0},
    {"SYS12_COMMON_LDEV", 7},
    {"SYS12_COMMON_QKBER", 7},
    {"SYS12_COMMON_QKESR", 7},
    {"ZQP_SYS12_QK6_ZV6_QKESR1", 3},
    {"ZQP_SYS12_QK6_ZV6_QKESR2", 3},
    {"ZQP_SYS12_QK6_ZV6_QKESR3", 3},
    {"CA_SYS12_DEH_QKFADR0_UNS", 6},
    {"CA_SYS12_DEH_QKFADR1_UNS", 7},
    {"CA_SYS12_DEH_QKVID_UNS", 6},
    {"SYS12_QKMEM_QKMIR", 2},
    {"SYS12_QKMEM_QKMCR", 7},
    {"SYS12_QKMEM_QKMER", 2},
    {"CA_SYS12_QK6_DEH_RESERVED_1", 0},
    {"CA_SYS12_QK6_DEH_RESERVED_2", 0},
    {"End of Table", 0},
};

// Translate_DEH_QKIOP_SUBPKT
FIELD_DATA g_dehQkiopSubpkt[] = {
    {"Start of Table", 0},
    {"SYS12_COMMON_LDEV", 7},
    {"SYS12_COMMON_QKBER", 7},
    {"SYS12_COMMON_QKESR", 7},
    {"ZQP_SYS12_QK6_ZV6_QKESR1", 3},
    {"ZQP_SYS12_QK6_ZV6_QKESR2", 3},
    {"ZQP_SYS12_QK6_ZV6_QKESR3", 3},
    {"CA_SYS12_DEH_QKIOP_ICCNSE_UNS", 3},
    {"CA_SYS12_DEH_QKIOP_ICCWTR_UNS", 6},
    {"CA_SYS12_DEH_QKIOP_IDPNSE0_UNS", 3},
    {"CA_SYS12_DEH_QKIOP_IDPNSE1_UNS", 3},
    {"CA_SYS12_DEH_QKIOP_IDPNSE2_UNS", 3},
    {"CA_SYS12_DEH_QKIOP_IDPNSE3_UNS", 3},
    {"CA_SYS12_QK6_DEH_RESERVED_1", 0},
    {"CA_SYS12_QK6_DEH_RESERVED_2", 0},
    {"End of Table", 0},
};

// Translate_CA_SYS12_COMMON_LOGOUT
FIELD_DATA g_commonLogout[] = {
    {"Start of Table", 0},
    {"SYS12_FRAME_SIZE", 2},
    {"LOGOUT_FRAME_STATUS", 2},
    {"SYS12_CPU_AREA_0FF", 2},
    {"SYS12_SYS_AREA_0FF", 2},
    {"SYS12_MCHK_REASON", 14},
    {"SYS12_MCHK_FRAME_REV", 6},
    {"End of Table", 0},
};

// Translate_DEHalt_ZV6_Logout_Frame
FIELD_DATA g_zv6LogoutFrame[] = {
    {"Start of Table", 0},
    {"End of Table", 0},
};

// Translate_SYS12_ZV6_660_670_CPU_REGS
FIELD_DATA g_zv6660670CpuRegs[] = {
    {"Start of Table", 0},       {"ZV6_CPU_I_STAT", 6},       {"ZV6_CPU_DC_STAT", 6}, {"ZV6_CPU_C_ADDR", 6},
    {"ZV6_CPU_DC1_SYNDROME", 6}, {"ZV6_CPU_DC0_SYNDROME", 6}, {"ZV6_CPU_C_STAT", 6},  {"ZV6_CPU_C_STS", 6},
    {"ZV6_CPU_MM_STAT", 3},      {"ZV6_CPU_EXC_ADDR", 2},     {"ZV6_CPU_IER_CM", 6},  {"ZV6_CPU_I_SUM", 6},
    {"SYS12_QK6_RESERVED2", 0},  {"ZV6_CPU_PAL_BASE", 2},     {"ZV6_CPU_I_CTL", 2},   {"ZV6_CPU_PCTX", 2},
    {"SYS12_QK6_RESERVED3", 0},  {"SYS12_QK6_RESERVED4", 0},  {"End of Table", 0},
};

// Translate_SYS12_QK6_660_670_SYS_REGS
FIELD_DATA g_qk6660670SysRegs[] = {
    {"Start of Table", 0},
    {"SYS12_ZV6_WHAMI", 7},
    {"SYS12_ZV6_MISCR", 6},
    {"SYS12_QK6_RESERVED_0", 0},
    {"SYS12_COMMON_LDEV", 7},
    {"ZQP_SYS12_QK6_ZV6_QKBER", 7},
    {"SYS12_COMMON_QKCNR", 2},
    {"SYS12_COMMON_QKVID", 2},
    {"ZQP_SYS12_QK6_ZV6_QKESR0", 2},
    {"ZQP_SYS12_QK6_ZV6_QKESR1", 2},
    {"ZQP_SYS12_QK6_ZV6_QKESR2", 2},
    {"ZQP_SYS12_QK6_ZV6_QKESR3", 2},
    {"ZQP_SYS12_QK6_QKMODCONFIG0", 6},
    {"ZQP_SYS12_QK6_QKMODCONFIG1", 7},
    {"ZQP_SYS12_QK6_TCCERR", 6},
    {"ZQP_SYS12_QK6_TDIERR", 6},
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

// Translate_DEHALT_QK6_ENTRY
FIELD_DATA g_dehaltQk6Entry[] = {
    {"Start of Table", 0},
    {"SYS12_LOGGED_ENTRY_SIZE", 0},
    {"End of Table", 0},
};

// Translate_DEH_QKEP_QK5_SUBPACKET
FIELD_DATA g_dehQkepQk5Subpacket[] = {
    {"Start of Table", 0},
    {"SYS12_COMMON_LDEV", 7},
    {"SYS12_COMMON_QKBER", 7},
    {"SYS12_COMMON_QKESR", 7},
    {"SYS12_COMM_QKEPAERR", 7},
    {"SYS12_660_QKEPDERR", 7},
    {"SYS12_660_QKEPMERR", 7},
    {"SYS12_660_QKEP_WERR0", 3},
    {"SYS12_660_QKEP_WERR1", 3},
    {"SYS12_660_QKEP_WERR2", 3},
    {"SYS12_660_QKEP_WERR3", 3},
    {"SYS12_DEH_RESERVE_1", 0},
    {"End of Table", 0},
};

// The order in which EnumerateFunctions registers them.
const NameTable kTables[] = {
    MakeNameTable(TABLE_DEH_QKEP_QK5_SUBPACKET, g_dehQkepQk5Subpacket),
    MakeNameTable(TABLE_ZV6_LOGOUT_FRAME, g_zv6LogoutFrame),
    MakeNameTable(TABLE_COMMON_LOGOUT, g_commonLogout),
    MakeNameTable(TABLE_ZV6_660_670_CPU_REGS, g_zv6660670CpuRegs),
    MakeNameTable(TABLE_QK6_660_670_SYS_REGS, g_qk6660670SysRegs),
    MakeNameTable(TABLE_DEHALT_ENTRY, g_dehaltEntry),
    MakeNameTable(TABLE_DEHALT_QK6_ENTRY, g_dehaltQk6Entry),
    MakeNameTable(TABLE_DEH_MEMORY_SUBPKT, g_dehMemorySubpkt),
    MakeNameTable(TABLE_DEH_QKIOP_SUBPKT, g_dehQkiopSubpkt),
    MakeNameTable(TABLE_KESTRAL_DEHALT_FRAME, g_kestralDehaltFrame),
    MakeNameTable(TABLE_DEH_FRAME_HEADER, g_dehFrameHeader),
    MakeNameTable(TABLE_DEH_COMMON, g_dehCommon),
    MakeNameTable(TABLE_DEH_COMMON_LOGOUT, g_dehCommonLogout),
    MakeNameTable(TABLE_DEH_PALTEMPS, g_dehPaltemps),
    MakeNameTable(TABLE_DEH_660_CPU_REGS, g_deh660CpuRegs),
    MakeNameTable(TABLE_DEH_VLD_EI_REGS, g_dehVldEiRegs),
    MakeNameTable(TABLE_DEH_INVLD_EI_REGS, g_dehInvldEiRegs),
    MakeNameTable(TABLE_DEH_660_SYSTEM_AREA, g_deh660SystemArea),
    MakeNameTable(TABLE_QKESR_DEH_DSOURCE, g_qkesrDehDsource),
    MakeNameTable(TABLE_DEH_QKESR_UNDECODED, g_dehQkesrUndecoded),
    MakeNameTable(TABLE_DEH_QKEP_SUBPKT, g_dehQkepSubpkt),
    MakeNameTable(TABLE_DEH_PCI_SUBPKT, g_dehPciSubpkt),
};

}  // namespace

// EnumerateFunctions calls this on every run, even with a null name list, so the tables are
// registered whether or not the caller wants the translators listed. An array reaches the toolkit
// through its kTables row alone; one added without a row stays unregistered. The number beside a
// field name belongs to the row and not to the field: SYS12_COMMON_QKCNR has 6 in the 660 system
// area and 2 in the QK6 system registers, so a row copied from one table to another may need a
// different number.
void RegisterTessalyTables()
{
    // The array is passed whole, so a new kTables row needs no change here. Registration runs from
    // the QK5 CPU-module subpacket at the top to the PCI subpacket at the end.
    RegisterNameTables(kTables);
}
