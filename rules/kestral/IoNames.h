// The field-name tables of Brannock's I/O-port, PCI-adapter, HPC, EISA, I/O-database and PCI
// configuration structures (IoNames.cpp), and the entries that translators hand out as field ids.
#pragma once

#include "port/win32/WinTypes.h"

enum : DWORD {
    TABLE_QKIOP_ERROR_ENTRY = 70,
    TABLE_PCIA_ERROR_ENTRY = 72,
    TABLE_PCIA_SUBPACKET = 73,
    TABLE_HPC_STATUS = 74,
    TABLE_HPCWMASK_A = 75,  // 75-83: mask, base and translated base of windows A, B and C
    TABLE_CHANNEL_SUBPACKET_HEADER = 87,
    TABLE_PCI_BUS_SNAP = 88,
    TABLE_PCI_NODE_REGISTERS = 89,
    TABLE_PCI_COMMON_HEADER = 90,
    TABLE_PCI_COMMON_HEADER_U = 91,
    TABLE_U_TYPE0 = 92,
    TABLE_U_TYPE1 = 93,
    TABLE_ESC_SUBPACKET = 94,
    TABLE_FNC_AND_DEV = 95,
    TABLE_IODB_QKIOP_INFO = 96,
    TABLE_IODB_PCIA_INFO = 97,
};
