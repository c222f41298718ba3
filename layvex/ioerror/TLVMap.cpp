#include "layvex/ioerror/TLVMap.h"

namespace {

enum TlvFieldId : WORD { idTag = 1, idLength = 2, idValue = 3, idAligner = 4 };

}  // namespace

MAP_TLV::MAP_TLV(BYTE* data, DWORD length) : Layvex(MapId, data, length)
{
    BuildLayvex(this);
}

MAP_TLV::MAP_TLV(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_TLV::DefineFields()
{
    bool ok = AddField(idTag, "Tag", DataFieldType::uint, 2, nullptr);
    ok &= AddField(idLength, "Length", DataFieldType::uint, 2, nullptr);
    ok &= AddField(idValue, "Value", DataFieldType::bytes, 0, nullptr);
    SizeControl(idValue, idLength);
    ok &= AddField(idAligner, "(aligner)", DataFieldType::filler, 0, 4, nullptr);
    SuppressHdrXlat();
    SuppressLastFld();
    xlat(idValue, dtChars, ParentFieldName, nullptr);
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
