// The configuration frame (system FRU frame): a 32-byte header, then subpackets of an 8-byte header
// (length, class, type, revision) and a body whose map the class, type and revision choose.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_FRU : public Layvex {
    LAYVEX_MAP(MAP_FRU)

public:
    enum FieldId : WORD {
        idChecksum = 1,
        idTotalLength = 2,
        idFirstSubpacket = 6,  // the n-th subpacket (from 0) is field 6 + n
    };
};

class MAP_FRUSubPkt : public Layvex {
    LAYVEX_MAP(MAP_FRUSubPkt)

public:
    enum FieldId : WORD {
        idLength = 1,
        idClass = 2,
        idType = 3,
        idRevision = 4,
        idBody = 5,
    };

    // Builds the body map that class, type and revision name over `body`, as this map's child. False
    // when they name none; true when they do, even when the map could not be had.
    bool BuildConfigPktMap(DataField* body, WORD cls, WORD type, WORD revision);
};
