// Brannock's field-name tables (numbers 60-97 are Brannock's) and their registration.
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/NameTables.h"

#include <span>

enum : DWORD {
    TABLE_CORRECTABLE_ERROR_ENTRY = 60,
    TABLE_SW_ERR_FLAGS = 61,
    TABLE_COMMON_QKEP_HEADER = 62,
    TABLE_SERIAL_NUM = 63,
    TABLE_MOD_SERIAL_NUM = 64,
    TABLE_CORR_LOGOUT_FRAME = 65,
    TABLE_UNCORRECTABLE_ERROR_ENTRY = 66,
    TABLE_UNCORR_LOGOUT_FRAME = 67,
    TABLE_PALTEMPS = 68,
    TABLE_CPU_REGS = 69,
    TABLE_QKIOP_SUBPACKET = 71,
    TABLE_QKSB_SUBPACKET = 84,
    TABLE_QKEP_SUBPACKET = 85,
    TABLE_QKMEM_SUBPACKET = 86,
};

// Entries that translators hand out as field ids.
enum : DWORD {
    SW_ERR_FLAGS_GEN_FLGS_ENTRY = 4,
    QKEP_HEADER_ACT_CPUS_ENTRY = 2,
    QKEP_HEADER_HW_REV_ENTRY = 3,
    QKEP_HEADER_SYS_REV_ENTRY = 5,
    SERIAL_NUM_SN_ENTRY = 1,
};

// The tables of the I/O and PCI structures (IoNames.cpp).
std::span<const NameTable> IoNameTables();

// Registers every table this library defines, in registration order.
void RegisterBrannockTables();
