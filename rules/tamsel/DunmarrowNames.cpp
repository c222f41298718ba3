#include "rules/tamsel/DunmarrowNames.h"

#include "rules/toolkit/Toolkit.h"

#include <cstddef>

namespace {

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

FIELD_DATA g_invalidSeCpuRegs[] = {
    {"Start of Table", 0},
    {"INV_EI_STAT", 2},
    {"INV_EI_ADDR", 2},
    {"INV_FIL_SYN", 2},
    {"INV_ISR", 2},
    {"INV_WHOAMI", 2},
    {"End of Table", 0},
};

FIELD_DATA g_seCpuRegs[] = {
    {"Start of Table", 0},
    {"EI_STAT", 7},
    {"EI_ADDR", 7},
    {"FIL_SYN", 7},
    {"ISR", 6},
    {"WHOAMI_CACHED", 7},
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

// Registration order: the error entries' tables, the frames', then the register blocks'.
const Table kTables[] = {
    Entry(TABLE_ERR_FLGS, g_errFlgs),
    Entry(TABLE_ZV5_LOG_FRAME, g_zv5LogFrame),
    Entry(TABLE_INVALID_SE_CPU_REGS, g_invalidSeCpuRegs),
    Entry(TABLE_SE_CPU_REGS, g_seCpuRegs),
};

}  // namespace

void RegisterDunmarrowTables()
{
    for (const Table& table : kTables)
        RegisterNameTable(table.number, table.rows, table.count);
}
