#include "layvex/ioerror/TLVMap.h"

#include "layvex/framework/FieldTable.h"

namespace {

using enum DataFieldType;
using enum Shown;
using enum MAP_TLV::FieldId;

constexpr FieldRow Item[] = {
    {idTag, "Tag", uint, 2, no},
    {idLength, "Length", uint, 2, no},
    {idValue, "Value", bytes, 0, chars, ParentFieldName},
    {idAligner, "(aligner)", filler, 0, no, nullptr, 4},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_TLV)

bool MAP_TLV::DefineFields()
{
    const bool ok = AddFields(*this, Item);
    SizeControl(idValue, idLength);
    SuppressHdrXlat();
    SuppressLastFld();
    return ok;
}

void ParentFieldName(Xlate* line, DataField* field)
{
    if (!line || !field)
        return;
    Layvex* owner = field->GetParent();
    DataField* carrier = owner ? owner->GetParentField() : nullptr;
    if (carrier)
        line->name = carrier->GetName();
}

void DecodeTlvValue(Xlate* line, DataField* field)
{
    ParentFieldName(line, field);
}
