// Pellmont's field-name tables (numbers 200-203, 231-240 and 299 are Pellmont's) and their registration.
#pragma once

#include "port/win32/WinTypes.h"

enum : DWORD {
    TABLE_DLIST_HDR = 200,
    TABLE_COMMON_LOGOUT = 201,
    TABLE_SUBPKT_HDR = 202,
    TABLE_QK6_QKEP = 203,
    TABLE_SW_ERR_FLAGS = 231,
    TABLE_CORRECTABLE_LOG_FRAME = 232,
    TABLE_ZV6_620_630_CPU_REGS = 233,
    TABLE_ZV6_660_670_CPU_REGS = 234,
    TABLE_QK6_620_630_SYS_REGS = 235,
    TABLE_QK6_660_670_SYS_REGS = 236,
    TABLE_QKEP_SUBPACKET = 238,
    TABLE_QKSB_HDR = 239,
    TABLE_UNCORRECTABLE_LOG_FRAME = 240,
    TABLE_PCIA_ERROR_ENTRY_QK6 = 299,
};

// Registers every table, in registration order.
void RegisterPellmontTables();
