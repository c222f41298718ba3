#include "layvex/headers/FrameItemMaps.h"

#include "layvex/headers/HeaderFields.h"
#include "layvex/ioerror/TLVMap.h"

namespace {

constexpr WORD MAP_ID_CUDHDR = 35;
constexpr WORD MAP_ID_PACKED_TLV = 63;

constexpr auto uint = DataFieldType::uint;
constexpr auto bytes = DataFieldType::bytes;

}  // namespace

MAP_CUDHdr::MAP_CUDHdr(BYTE* data, DWORD length) : Layvex(MAP_ID_CUDHDR, data, length)
{
    BuildLayvex(this);
}

MAP_CUDHdr::MAP_CUDHdr(DataField* parentField, Layvex* parent) : Layvex(MAP_ID_CUDHDR, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_CUDHdr::DefineFields()
{
    const bool ok = AddHeaderFields(*this,
                                    {
                                        {1, "Active CPU's", uint, 4},
                                        {2, "Hardware Revision", uint, 4},
                                        {3, "System Serial Number", bytes, 10},
                                        {4, "reserved", bytes, 6},
                                        {5, "Module Serial Number", bytes, 10},
                                        {6, "Module Type", uint, 2},
                                        {7, "reserved", bytes, 4},
                                        {8, "Disable Resources", uint, 4},
                                        {9, "System Revision", uint, 4},
                                    });
    XlateHex(*this, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    return ok;
}

MAP_PackedTLV::MAP_PackedTLV(BYTE* data, DWORD length) : Layvex(MAP_ID_PACKED_TLV, data, length)
{
    BuildLayvex(this);
}

MAP_PackedTLV::MAP_PackedTLV(DataField* parentField, Layvex* parent) : Layvex(MAP_ID_PACKED_TLV, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_PackedTLV::DefineFields()
{
    const bool ok = AddHeaderFields(*this, {{1, "Tag", uint, 2}, {2, "Length", uint, 2}, {3, "Value", bytes, 0}});
    SizeControl(3, 2);
    Protect(2);
    SuppressHdrXlat();
    SuppressLastFld();
    XlateHex(*this, {1, 2});
    DataField* carrier = GetParentField();
    xlat(3, dtChars, DecodeTlvValue, carrier ? carrier->GetName() : nullptr);
    return ok;
}
