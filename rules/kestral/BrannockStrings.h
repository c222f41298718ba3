// Numbers of Brannock's string table. The ids below 8200 are the library's numbered texts; a library that
// carries a KestralShared decoder adds that decoder's texts to its own table at its text base plus these
// ids (rules/kestral/shared/KestralTexts.h). From 8201 on: Brannock's own texts, grouped by structure.
#pragma once

#include "port/win32/WinTypes.h"

enum : UINT {
    // PAL temporaries block: shadow registers 0-7, then temporaries 0-23, in register order.
    IDS_PAL_SHADOW_REG_0 = 6842,
    IDS_PALTEMP_0 = 6850,
    IDS_PALTEMP_23 = 6873,

    // Software error flags.
    IDS_SOFTWARE_FLAGS = 8201,
    IDS_SW_FLAG_QKSB_SNAPSHOT = 8202,
    IDS_SW_FLAG_630_OFF = 8203,
    IDS_SW_FLAG_620_OFF = 8204,
    IDS_SW_FLAG_DLIST = 8205,
    IDS_SW_FLAG_CHANNEL = 8206,
    IDS_SW_FLAG_VRB = 8207,
    IDS_SW_FLAG_CRD_620 = 8208,
    IDS_SW_FLAG_TOVA = 8209,
    IDS_SW_FLAG_PCIA = 8210,
    IDS_SW_FLAG_EISA = 8211,
    IDS_SW_FLAG_PCI_BUS = 8212,
    IDS_SW_FLAG_EISA_BRIDGE_NMI = 8213,
    IDS_SW_FLAG_BUGCHECK = 8214,
    IDS_SW_FLAG_ICACHE_DATA = 8215,
    IDS_SW_FLAG_ICACHE_TAG = 8216,
    IDS_SW_FLAG_MEM_CRD = 8217,
    IDS_SW_FLAG_620_CONTENTION = 8218,

    // System identity header.
    IDS_ACTIVE_CPUS = 8231,
    IDS_HARDWARE_REV = 8232,
    IDS_SYSTEM_REVISION = 8233,
    IDS_SYSTEM_SERIAL_NUMBER = 8234,
    IDS_MODULE_SERIAL_NUMBER = 8235,
    IDS_PRESENT_NODES = 8236,
};
