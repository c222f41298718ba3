// The machine-check frames of the Tamsel servers behind an OS error-log header: the uncorrectable
// frame with its IOD, IIC-environment and PCI subpackets, the correctable frame with its IOD
// register blocks, and the double-error halt, a chain of log headers each followed by its group.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_TZUnc : public Layvex {
    LAYVEX_MAP(MAP_TZUnc)

public:
    enum FieldId : WORD {
        idErrorFlags = 3,
        idCudHeader = 4,
        idFirstSubpacket = 32,  // the later subpackets count up from 33
    };
};

class MAP_TZUncIOD : public Layvex {
    LAYVEX_MAP(MAP_TZUncIOD)
};

class MAP_TZCor : public Layvex {
    LAYVEX_MAP(MAP_TZCor)

public:
    enum FieldId : WORD {
        idErrorFlags = 3,
        idCudHeader = 4,
        idFirstIodBlock = 17,  // the later blocks count up from 18
    };
};

class MAP_TZCorIOD : public Layvex {
    LAYVEX_MAP(MAP_TZCorIOD)
};

// Every field has an id of its own, counted up from the first "Log Header" (1) in the order added.
class MAP_TZDEH : public Layvex {
    LAYVEX_MAP(MAP_TZDEH)
};

class MAP_TZDEHLogHdr : public Layvex {
    LAYVEX_MAP(MAP_TZDEHLogHdr)

public:
    enum FieldId : WORD { idLength = 1, idClass = 2, idType = 3, idRevision = 4 };
    static constexpr DWORD Size = 8;
};

class MAP_TZDEHTimeStamp : public Layvex {
    LAYVEX_MAP(MAP_TZDEHTimeStamp)
};
