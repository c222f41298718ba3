// Tessaly's own string numbers. Its texts keep the numbers of the halt-frame layouts (6500-9001), which
// the register descriptions carry beside each text; these are the texts the layouts leave unnumbered,
// from 9100 on. The ZV6 decoders' copies lie at 30000 and the shared Kestral decoders' at 40000.
#pragma once

#include "port/win32/WinTypes.h"

enum : UINT {
    IDS_TCC_CHIP_REVISION = 9100,
    IDS_QKESR1_DATA_VALID_CHECK = 9101,
    IDS_QKESR0_UNDECODED = 9102,    // 9102-9105: QKESR0-QKESR3 of the undecoded block
    IDS_QKESR0_DATA_SOURCE = 9106,  // 9106-9109: QKESR0-QKESR3 of the data-source block
    IDS_CPU0_DATA_SOURCE = 9110,
    IDS_CPU1_DATA_SOURCE = 9111,

    // Halt frames and their areas.
    IDS_HALT_CODE = 9200,
    IDS_WATCH = 9201,
    IDS_CPU_REGISTERS_HEADING = 9202,
    IDS_SYSTEM_REGISTERS_HEADING = 9203,
    IDS_NODE_HEADING = 9204,
    IDS_PCI_HEADING = 9205,
    IDS_PCIERR0 = 9206,  // 9206-9208: PCIERR 0-2
    IDS_KESTRAL_HALT_HEADING = 9209,
    IDS_QKSB_SUBPACKET = 9210,
    IDS_QK6_HALT_HEADING = 9211,
};
