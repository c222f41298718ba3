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
};
