// The system-bus snapshot of the Kestral error frames: a header with the mask of the nodes present,
// then one subpacket per node holding its bus registers, laid by the map of its module type (CPU
// module, memory module or I/O port).
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_QKQKSB : public Layvex {
    LAYVEX_MAP(MAP_QKQKSB)

public:
    enum FieldId : WORD {
        idSnapshotSize = 1,
        idNodesPresent = 2,
        idFirstNode = 4,  // the n-th node present (from 0) is field 4 + n
    };
};

// A ZV5-generation CPU module, and the map every node is first laid with: every node subpacket begins
// with the same three fields, so QKDEV lies at byte 16 whatever the module.
class MAP_QKQKEP : public Layvex {
    LAYVEX_MAP(MAP_QKQKEP)

public:
    enum FieldId : WORD {
        idQkdev = 3,
    };
};

class MAP_QKQKMEM : public Layvex {
    LAYVEX_MAP(MAP_QKQKMEM)
};

// An I/O port node; also the "QKIOP Subpacket" of every I/O port error frame.
class MAP_QKQKIOP : public Layvex {
    LAYVEX_MAP(MAP_QKQKIOP)
};
