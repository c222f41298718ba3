// String ids of the IOD bridge translators. Every library that compiles TamselBridges in holds these
// texts under these ids in its own string table (BridgeTexts.cpp), so they must meet none of its own.
#pragma once

#include "port/win32/WinTypes.h"

enum : UINT {
    IDS_BRIDGE_PHY_ADDR = 10650,
    IDS_BRIDGE_IOD_0 = 10651,  // 10651-10654: "IOD# 0" to "IOD# 3"
    IDS_HAE_MEM = 10655,
    IDS_HAE_SPARSE_MEM_ADR = 10656,
    IDS_HAE_IO = 10657,
    IDS_PCI_UPPER_ADR_BITS = 10658,
    IDS_INT_CTL = 10659,
    IDS_INT_CTL_CODE_0 = 10660,  // 10660-10663: codes 0-3
    IDS_INT_MASK0 = 10664,
    IDS_INT_MASK1 = 10665,
    IDS_BRIDGE_BAR2 = 10666,
};
