// Dunmarrow's field-name tables (numbers 460-471 and 491-493 are Dunmarrow's) and their registration.
#pragma once

#include "port/win32/WinTypes.h"

enum : DWORD {
    TABLE_ERR_FLGS = 460,
    TABLE_ZV5_LOG_FRAME = 461,
    TABLE_INVALID_SE_CPU_REGS = 467,
    TABLE_SE_CPU_REGS = 470,
};

// Entries of the error-flags packet.
enum : DWORD {
    ERR_FLGS_SW_ERR_FLAGS_ENTRY = 2,
    ERR_FLGS_PCI_BUS_ENTRY = 3,
};

// Registers every table this library defines, in registration order.
void RegisterDunmarrowTables();
