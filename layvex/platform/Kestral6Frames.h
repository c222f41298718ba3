// The error frames of Kestral servers with ZV6 processors (CPU types 8 and 11): the correctable and
// uncorrectable frames, and the ZV6 CPU-module node that their system-bus snapshot carries.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_QK6Unc : public Layvex {
    LAYVEX_MAP(MAP_QK6Unc)

public:
    enum FieldId : WORD {
        idQkepHeader = 5,
        idFirstSubpacket = 63,  // the later subpackets and the padding take the ids after it
    };
};

class MAP_QK6Cor : public Layvex {
    LAYVEX_MAP(MAP_QK6Cor)

public:
    enum FieldId : WORD {
        idQkepHeader = 5,
        idQksbSubpacket = 33,
    };
};

class MAP_QK6QKEP : public Layvex {
    LAYVEX_MAP(MAP_QK6QKEP)
};
