// Small maps that the platform frame maps build as children: the Tamsel frames' common CUD header and
// the packed text item of the configuration frames.
#pragma once

#include "layvex/framework/MapClass.h"

// The 48-byte header of the Tamsel error frames.
class MAP_CUDHdr : public Layvex {
    LAYVEX_MAP(MAP_CUDHdr)
};

// One text item without padding: tag, length and that many bytes of value. Its value line is named
// after the field that carries the item.
class MAP_PackedTLV : public Layvex {
    LAYVEX_MAP(MAP_PackedTLV)

public:
    enum FieldId : WORD { idTag = 1, idLength = 2, idValue = 3 };
};
