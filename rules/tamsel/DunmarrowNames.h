// Dunmarrow's field-name tables (numbers 460-471 and 491-493 are Dunmarrow's) and their registration.
#pragma once

#include "port/win32/WinTypes.h"

enum : DWORD {
    TABLE_ERR_FLGS = 460,
    TABLE_ZV5_LOG_FRAME = 461,
    TABLE_IOD_HE_FRAME = 462,
    TABLE_PCI_HDR_BLOCK = 463,
    TABLE_PCI_BLOCK = 464,
    TABLE_PCI_BRIDGE_NODE = 465,
    TABLE_FRAME_HDR = 466,
    TABLE_INVALID_SE_CPU_REGS = 467,
    TABLE_INVALID_SE_IOD_REGS = 468,
    TABLE_SE_CPU_REGS = 470,
    TABLE_SE_IOD_REGS = 471,
    TABLE_UNCORRECTABLE_CPU_ERROR_ENTRY = 491,
    TABLE_UNCORRECTABLE_IOD_ERROR_ENTRY = 492,
    TABLE_CORRECTABLE_CPU_IOD_ERROR_ENTRY = 493,
};

// Entries of the error-flags packet.
enum : DWORD {
    ERR_FLGS_SW_ERR_FLAGS_ENTRY = 2,
    ERR_FLGS_PCI_BUS_ENTRY = 3,
};

// Entries of the frame header, which the correctable entry uses too.
enum : DWORD {
    FRAME_HDR_LOGOUT_FRAME_STATUS_ENTRY = 2,
    FRAME_HDR_MCHK_CODE_ENTRY = 5,
    FRAME_HDR_MCHK_FRAME_REV_ENTRY = 6,
    FRAME_HDR_IIC_ENVIRONMENTAL_2_ENTRY = 7,
};

// Registers every table this library defines, in registration order.
void RegisterDunmarrowTables();
