// The I/O side of the Kestral error frames: the PCI adapter (PCIA) subpacket with its three register
// banks, one per PCI bus, the EISA system component, and the channel subpacket of an I/O port error,
// whose channels are each laid by the map of their kind (PCIA, VRB or FB+).
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_QKPCIA : public Layvex {
    LAYVEX_MAP(MAP_QKPCIA)

public:
    enum FieldId : WORD {
        idBank0 = 9,
        idBank1 = 10,
        idBank2 = 11,
    };
};

class MAP_QKPCIARegs : public Layvex {
    LAYVEX_MAP(MAP_QKPCIARegs)
};

class MAP_QKESC : public Layvex {
    LAYVEX_MAP(MAP_QKESC)

public:
    enum FieldId : WORD {
        idByteCount = 2,
    };
};

class MAP_QKChan : public Layvex {
    LAYVEX_MAP(MAP_QKChan)

public:
    enum FieldId : WORD {
        idChannelCount = 3,
        idFirstChannel = 4,  // channel i (from 0) is field 4 + i
    };
};

// A PCIA as one channel of a channel subpacket: the adapter without the base address, and the map every
// channel is first laid with.
class MAP_QKPCIAChan : public Layvex {
    LAYVEX_MAP(MAP_QKPCIAChan)

public:
    enum FieldId : WORD {
        idSubpacketType = 2,
        idBank0 = 8,
        idBank1 = 9,
        idBank2 = 10,
    };
};

class MAP_QKVRBSub : public Layvex {
    LAYVEX_MAP(MAP_QKVRBSub)
};

class MAP_QKFBPlus : public Layvex {
    LAYVEX_MAP(MAP_QKFBPlus)
};
