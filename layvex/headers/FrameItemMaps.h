// Small maps that the platform frame maps build as children: the Tamsel frames' common CUD header and
// the packed text item of the configuration frames.
#pragma once

#include "layvex/framework/Layvex.h"

// The 48-byte header of the Tamsel error frames (map id 35).
class MAP_CUDHdr : public Layvex {
public:
    MAP_CUDHdr(BYTE* data, DWORD length);
    MAP_CUDHdr(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

// One text item without padding (map id 63): tag, length and that many bytes of value. Its value line
// is named after the field that carries the item.
class MAP_PackedTLV : public Layvex {
public:
    MAP_PackedTLV(BYTE* data, DWORD length);
    MAP_PackedTLV(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};
