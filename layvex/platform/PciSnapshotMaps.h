// A PCI bus as the error frames carry it: the snapshot of one bus, its nodes (one device each, with
// the first 64 bytes of its configuration space), the standard 16-byte configuration header, and
// the rest of the 64 bytes for a device or a PCI-to-PCI bridge.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_PCISnapshot : public Layvex {
    LAYVEX_MAP(MAP_PCISnapshot)

public:
    enum FieldId : WORD {
        idFrameSize = 1,
        idNodeCount = 3,
        idFirstNode = 4,  // the n-th node (from 0) is field 4 + n
    };
};

class MAP_PCINode : public Layvex {
    LAYVEX_MAP(MAP_PCINode)

public:
    enum FieldId : WORD {
        idFrameSize = 2,
        idPciHeader = 3,
    };
};

class MAP_PCIHdr : public Layvex {
    LAYVEX_MAP(MAP_PCIHdr)

public:
    enum FieldId : WORD {
        idHeaderType = 9,
        idRegisters = 11,
    };
};

// Offsets 16-63 of a type 0 (device) configuration header.
class MAP_PCIDevice : public Layvex {
    LAYVEX_MAP(MAP_PCIDevice)
};

// Offsets 16-63 of a type 1 (PCI-to-PCI bridge) configuration header.
class MAP_PCIBridge : public Layvex {
    LAYVEX_MAP(MAP_PCIBridge)
};
