/*
 * Lays out two small child maps from field tables. The CUD header is a fixed run of fields, while
 * the packed item takes the size of its value from its own length field and its label from the
 * field that carries it.
 */
#include "layvex/headers/FrameItemMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/ioerror/TLVMap.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow CudHeader[] = {
    {1, "Active CPU's", uint, 4, hex},
    {2, "Hardware Revision", uint, 4, hex},
    {3, "System Serial Number", bytes, 10, hex},
    {4, "reserved", bytes, 6, hex},
    {5, "Module Serial Number", bytes, 10, hex},
    {6, "Module Type", uint, 2, hex},
    {7, "reserved", bytes, 4, hex},
    {8, "Disable Resources", uint, 4, hex},
    {9, "System Revision", uint, 4, hex},
};

// The value's line is registered apart: its label is the carrying field's name.
constexpr FieldRow PackedItem[] = {
    {MAP_PackedTLV::idTag, "Tag", uint, 2, hex},
    {MAP_PackedTLV::idLength, "Length", uint, 2, hex},
    {MAP_PackedTLV::idValue, "Value", bytes, 0, no},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_CUDHdr)

bool MAP_CUDHdr::DefineFields()
{
    return AddFields(*this, CudHeader);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_PackedTLV)

bool MAP_PackedTLV::DefineFields()
{
    const bool ok = AddFields(*this, PackedItem);
    // The table gives the value a length of 0; this ties it to Length, so a Length of 5 gives five
    // value bytes and an item of nine bytes.
    SizeControl(idValue, idLength);
    Protect(idLength);
    SuppressHdrXlat();
    SuppressLastFld();
    DataField* carrier = GetParentField();
    // Without a carrying field the line is registered with a null label.
    xlat(idValue, dtChars, DecodeTlvValue, carrier ? carrier->GetName() : nullptr);
    return ok;
}
