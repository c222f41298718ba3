/*
 * Defines the field names of the CPU, memory and logout structures and registers them, together
 * with the tables of IoNameTables, by number. The arrays are paired with their numbers in kTables;
 * RegisterBrannockTables then goes through kRegistrationOrder and has FindTable fetch each one.
 * Rows are positional, with the opening marker as row 0 and the first field as row 1, so the order
 * within an array matters while the order of kTables does not.
 */
#include "rules/kestral/BrannockNames.h"

#include "rules/toolkit/Toolkit.h"

#include <cstddef>
#include <iterator>

namespace {

FIELD_DATA g_correctableEntry[] = {
    {"Start of Table", 0},
    {"SYS12_630_PALCODE", 2},
    {"End of Table", 0},
};

// Differs from the correctable entry's table in its one field name, 660 in place of 630, so the
// two cannot share an array.
FIELD_DATA g_uncorrectableEntry[] = {
    {"Start of Table", 0},
    {"SYS12_660_PALCODE", 2},
    {"End of Table", 0},
};

// The flags field is row 4, behind the revision and two reserved rows; the reserved rows have to
// stay to keep it there.
FIELD_DATA g_swErrFlags[] = {
    {"Start of Table", 0},
    {"SW_ERR_FLAGS_PacketRevision", 0},
    {"SW_ERR_FLAGS_Reserved0", 2},
    {"SW_ERR_FLAGS_Reserved1", 2},
    {"CA_ZQP_SYS12_SW_GEN_FLGS", 2},
    {"End of Table", 0},
};

FIELD_DATA g_commonQkepHeader[] = {
    {"Start of Table", 0},
    {"SYS12_LOGOFF_1", 0},
    {"SYS12_ACT_CPUS", 2},
    {"SYS12_HW_REV", 2},
    {"SYS12_DISABLE_RESRCE", 0},
    {"SYS12_QKEP_SYS_REV", 2},
    {"End of Table", 0},
};

FIELD_DATA g_serialNum[] = {
    {"Start of Table", 0},
    {"SYS12_SYS_SN", 2},
    {"SERIAL_NUM_Reserved0", 2},
    {"SERIAL_NUM_Reserved1", 2},
    {"End of Table", 0},
};

// The reserved rows carry the same SERIAL_NUM_ names as in g_serialNum, so those names alone do
// not tell which of the two tables a field belongs to.
FIELD_DATA g_modSerialNum[] = {
    {"Start of Table", 0},
    {"SYS12_MOD_SN", 2},
    {"SERIAL_NUM_Reserved0", 2},
    {"SERIAL_NUM_Reserved1", 2},
    {"End of Table", 0},
};

// QKESR%d holds a printf-style conversion: the row is a pattern for a name, not a finished one,
// and needs a number filled in before it is shown.
FIELD_DATA g_corrLogoutFrame[] = {
    {"Start of Table", 0},
    {"CA_W_ZQP_BYTE_CNT", 2},
    {"LOGOUT_FRAME_STATUS", 2},
    {"CA_L_ZQP_PROC_OFFSET", 2},
    {"CA_L_ZQP_SYS_OFFSET", 2},
    {"MCHK_REASON", 10},
    {"CA_L_ZQP_FRAME_REV", 2},
    {"EI_STAT", 7},
    {"EI_ADDR", 7},
    {"SYS12_COMM_FIL_SYN", 6},
    {"SYS12_ISR", 2},
    {"WHAMI", 7},
    {"CORR_LOGOUT_FRAME_Rsvd1", 2},
    {"SYS12_660_MISCR", 6},
    {"CORR_LOGOUT_FRAME_Rsvd2", 2},
    {"CORR_LOGOUT_FRAME_DOFCnt", 2},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"QKESR%d", 7},
    {"End of Table", 0},
};

// Close to the correctable frame's table but not a superset of it: it has no EI_STAT, EI_ADDR or
// SYS12_ISR rows, and CA_W_ZQP_BYTE_CNT carries 0 here against 2 there. The same field therefore
// has different row numbers in the two, WHAMI being row 7 here and row 11 there.
FIELD_DATA g_uncorrLogoutFrame[] = {
    {"Start of Table", 0},
    {"CA_W_ZQP_BYTE_CNT", 0},
    {"LOGOUT_FRAME_STATUS", 2},
    {"CA_L_ZQP_PROC_OFFSET", 2},
    {"CA_L_ZQP_SYS_OFFSET", 2},
    {"MCHK_REASON", 10},
    {"CA_L_ZQP_FRAME_REV", 2},
    {"WHAMI", 7},
    {"UNCORR_LOGOUT_FRAME_Rsvd1", 2},
    {"SYS12_660_MISCR", 6},
    {"UNCORR_LOGOUT_FRAME_Rsvd2", 2},
    {"UNCORR_LOGOUT_FRAME_Reserved", 2},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"SYS12_COMMON_QKCNR", 2},
    {"SYS12_COMMON_QKVID", 2},
    {"QKESR%d", 7},
    {"QKEPAERR", 7},
    {"SYS12_COMMON_MODCONFIG", 2},
    {"QKEPMERR", 7},
    {"QKEPDERR", 7},
    {"SYS12_COMM_INTRMASK", 2},
    {"SYS12_COMM_INTRSUM", 2},
    {"SYS12_660_QKEP_VMG", 2},
    {"QKEPWERR0", 7},
    {"QKEPWERR1", 7},
    {"QKEPWERR2", 7},
    {"QKEPWERR3", 7},
    {"SYS12_660_QKEP_SPARE7", 2},
    {"End of Table", 0},
};

// Laid out five to a line, so the row number is easier to compute than to count: CA_Q_PALSHADn is
// row n + 1 and CA_Q_PALTEMPn is row n + 9, which puts CA_Q_PALTEMP23 at row 32.
FIELD_DATA g_palTemps[] = {
    {"Start of Table", 0}, {"CA_Q_PALSHAD0", 2},  {"CA_Q_PALSHAD1", 2},  {"CA_Q_PALSHAD2", 2},  {"CA_Q_PALSHAD3", 2},
    {"CA_Q_PALSHAD4", 2},  {"CA_Q_PALSHAD5", 2},  {"CA_Q_PALSHAD6", 2},  {"CA_Q_PALSHAD7", 2},  {"CA_Q_PALTEMP0", 2},
    {"CA_Q_PALTEMP1", 2},  {"CA_Q_PALTEMP2", 2},  {"CA_Q_PALTEMP3", 2},  {"CA_Q_PALTEMP4", 2},  {"CA_Q_PALTEMP5", 2},
    {"CA_Q_PALTEMP6", 2},  {"CA_Q_PALTEMP7", 2},  {"CA_Q_PALTEMP8", 2},  {"CA_Q_PALTEMP9", 2},  {"CA_Q_PALTEMP10", 2},
    {"CA_Q_PALTEMP11", 2}, {"CA_Q_PALTEMP12", 2}, {"CA_Q_PALTEMP13", 2}, {"CA_Q_PALTEMP14", 2}, {"CA_Q_PALTEMP15", 2},
    {"CA_Q_PALTEMP16", 2}, {"CA_Q_PALTEMP17", 2}, {"CA_Q_PALTEMP18", 2}, {"CA_Q_PALTEMP19", 2}, {"CA_Q_PALTEMP20", 2},
    {"CA_Q_PALTEMP21", 2}, {"CA_Q_PALTEMP22", 2}, {"CA_Q_PALTEMP23", 2}, {"End of Table", 0},
};

// Shares names with the correctable logout frame but not their order or values: here EI_ADDR comes
// before EI_STAT and carries 3, there it follows and carries 7. Rows cannot be copied between the
// two unchecked.
FIELD_DATA g_cpuRegs[] = {
    {"Start of Table", 0},
    {"SYS12_ZQP_EXC_ADDR", 2},
    {"SYS12_ZQP_EXC_SUM", 2},
    {"SYS12_ZQP_EXC_MSK", 2},
    {"SYS12_ZQP_PAL_BASE", 2},
    {"SYS12_ISR", 2},
    {"SYS12_ICSR", 2},
    {"IC_PERR_STAT", 7},
    {"DC_PERR_STAT", 7},
    {"SYS12_VA", 2},
    {"MM_STAT", 3},
    {"SYS12_SC_ADDR", 2},
    {"SC_STAT", 3},
    {"SYS12_BC_TAG", 2},
    {"EI_ADDR", 3},
    {"SYS12_COMM_FIL_SYN", 6},
    {"EI_STAT", 7},
    {"SYS12_LD_LOCK_VLD", 2},
    {"End of Table", 0},
};

// SYS12_QKIOP_QKMMRn is row n + 7, and SYS12_QKIOP_IDPDRn is row n + 26. These have a row for each
// number, unlike QKESR%d and IDPNSE%d, which are one row each with the number left open.
FIELD_DATA g_qkiopSubpacket[] = {
    {"Start of Table", 0},
    {"BASE_PHYS_ADDR", 7},
    {"QKIOP_SUBPACKET_ValidBits", 0},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"SYS12_COMMON_QKCNR", 2},
    {"QKIOP_SUBPACKET_Spare0", 0},
    {"SYS12_QKIOP_QKMMR0", 3},
    {"SYS12_QKIOP_QKMMR1", 3},
    {"SYS12_QKIOP_QKMMR2", 3},
    {"SYS12_QKIOP_QKMMR3", 3},
    {"SYS12_QKIOP_QKMMR4", 3},
    {"SYS12_QKIOP_QKMMR5", 3},
    {"SYS12_QKIOP_QKMMR6", 3},
    {"SYS12_QKIOP_QKMMR7", 3},
    {"SYS12_QKMEM_FADR0_MS", 2},
    {"QKFADR1", 3},
    {"QKESR%d", 7},
    {"SYS12_QKIOP_QKCPUMASK", 2},
    {"SYS12_QKIOP_ICCMSR", 2},
    {"ICCNSE", 7},
    {"SYS12_QKIOP_ICCMTR", 2},
    {"IDPNSE%d", 7},
    {"SYS12_QKIOP_IDPVR", 2},
    {"ICCWTR", 7},
    {"SYS12_QKIOP_QKMBPR", 2},
    {"SYS12_QKIOP_IDPDR0", 2},
    {"SYS12_QKIOP_IDPDR1", 2},
    {"SYS12_QKIOP_IDPDR2", 2},
    {"SYS12_QKIOP_IDPDR3", 2},
    {"End of Table", 0},
};

// BASE_PHYS_ADDR is the last field here, row 3, but row 1 in the other three subpacket tables. Its
// translator takes the field id from the caller, so each structure can pass its own row.
FIELD_DATA g_qksbSubpacket[] = {
    {"Start of Table", 0},
    {"SYS12_QKSB_SNAP_SIZE", 0},
    {"SYS12_QKSB_NODES", 0},
    {"BASE_PHYS_ADDR", 7},
    {"End of Table", 0},
};

// The interrupt rows alternate mask and summary, 0 then 1, in rows 12 to 15. The uncorrectable
// logout frame has a single pair, named without a digit.
FIELD_DATA g_qkepSubpacket[] = {
    {"Start of Table", 0},
    {"BASE_PHYS_ADDR", 7},
    {"QKEP_SUBPACKET_ValidBits", 0},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"SYS12_COMMON_QKCNR", 2},
    {"SYS12_COMMON_QKVID", 2},
    {"QKESR%d", 7},
    {"QKEPAERR", 7},
    {"SYS12_COMMON_MODCONFIG", 2},
    {"QKEPMERR", 7},
    {"QKEPDERR", 7},
    {"SYS12_COMM_INTRMASK0", 2},
    {"SYS12_COMM_INTRSUM0", 2},
    {"SYS12_COMM_INTRMASK1", 2},
    {"SYS12_COMM_INTRSUM1", 2},
    {"SYS12_QKEP_VMG", 2},
    {"QKEP_SUBPACKET_Rsvd", 2},
    {"End of Table", 0},
};

// QKCNR and QKVID are separate names from the SYS12_COMMON_ ones of the QKEP table, and carry 7
// where those carry 2.
FIELD_DATA g_qkmemSubpacket[] = {
    {"Start of Table", 0},
    {"BASE_PHYS_ADDR", 7},
    {"QKMEM_SUBPACKET_ValidBits", 0},
    {"QKDEV", 7},
    {"QKBER", 7},
    {"QKCNR", 7},
    {"QKVID", 7},
    {"QKFADR0", 7},
    {"QKFADR1", 3},
    {"QKESR%d", 7},
    {"MIR", 7},
    {"MCR", 7},
    {"MER", 3},
    {"SYS12_QKMEM_QKMDRA", 2},
    {"SYS12_QKMEM_QKDDR0", 2},
    {"SYS12_QKMEM_QKDDR1", 2},
    {"SYS12_QKMEM_QKDDR2", 2},
    {"SYS12_QKMEM_QKDDR3", 2},
    {"End of Table", 0},
};

// Takes the row count from the array's type, markers included. The parameter is not const, so a
// row array declared const would not bind to it.
template <std::size_t N>
constexpr NameTable Entry(DWORD number, FIELD_DATA (&rows)[N])
{
    return MakeNameTable(number, rows);
}

// Only the tables defined in this file; FindTable gets the remaining numbers from IoNameTables.
const NameTable kTables[] = {
    Entry(TABLE_CORRECTABLE_ERROR_ENTRY, g_correctableEntry),
    Entry(TABLE_UNCORRECTABLE_ERROR_ENTRY, g_uncorrectableEntry),
    Entry(TABLE_QKSB_SUBPACKET, g_qksbSubpacket),
    Entry(TABLE_QKEP_SUBPACKET, g_qkepSubpacket),
    Entry(TABLE_QKMEM_SUBPACKET, g_qkmemSubpacket),
    Entry(TABLE_SW_ERR_FLAGS, g_swErrFlags),
    Entry(TABLE_COMMON_QKEP_HEADER, g_commonQkepHeader),
    Entry(TABLE_SERIAL_NUM, g_serialNum),
    Entry(TABLE_MOD_SERIAL_NUM, g_modSerialNum),
    Entry(TABLE_CORR_LOGOUT_FRAME, g_corrLogoutFrame),
    Entry(TABLE_UNCORR_LOGOUT_FRAME, g_uncorrLogoutFrame),
    Entry(TABLE_PALTEMPS, g_palTemps),
    Entry(TABLE_CPU_REGS, g_cpuRegs),
    Entry(TABLE_QKIOP_SUBPACKET, g_qkiopSubpacket),
};

// Registration order: the tables of the listed translators first, then the others by number.
constexpr DWORD kRegistrationOrder[] = {60, 66, 70, 72, 84, 85, 86, 87, 88, 89, 94, 96, 61, 62, 63, 64, 65, 67, 68,
                                        69, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 90, 91, 92, 93, 95, 97};

// Linear search, this file's tables first, so a number present in both places resolves to the one
// here. Null means that neither has it. The loop variable is a reference because its address is
// returned; a copy would be gone by then.
const NameTable* FindTable(DWORD number)
{
    for (const NameTable& table : kTables) {
        if (table.number == number)
            return &table;
    }
    for (const NameTable& table : IoNameTables()) {
        if (table.number == number)
            return &table;
    }
    return nullptr;
}

}  // namespace

// The order list names each number from 60 to 97 once, 38 in all, so no table is registered twice
// from here.
void RegisterBrannockTables()
{
    for (const DWORD number : kRegistrationOrder) {
        // A number without a table is passed over silently, and a table whose number is not in the
        // order list is never looked up. A new table therefore needs both entries, and forgetting
        // one shows only as missing names.
        if (const NameTable* table = FindTable(number))
            RegisterNameTable(table->number, table->rows, table->count);
    }
}
