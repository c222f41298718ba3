#include "layvex/headers/TemplateFamily.h"

#include "layvex/headers/PrivateRecord.h"
#include "layvex/headers/StorageDriverMaps.h"

namespace templatefamily {

bool LacksTemplateType(const BYTE* data, DWORD length)
{
    return data && length > TemplateTypeOffset && data[TemplateTypeOffset] == 0;
}

bool AddThroughType(Layvex& map, std::span<const FieldRow> rows, BYTE number)
{
    const bool ok = AddFields(map, rows);
    // A template without its number gets it, in a template being built or in the map's own copy of the
    // body; a record read from a log is never written.
    DataField* type = map.GetField(rows.back().id);
    if (type && type->IsValid() && type->GetInt() == 0 && PrivateRecord::MayWrite(&map))
        type->ModifyIntValue(number);
    return ok;
}

bool AddFamily(Layvex& map, BYTE number)
{
    bool ok = AddSenseData<MAP_QZHSenseData1>(map, SenseData[0]);
    ok &= AddThroughType(map, ThroughType, number);
    ok &= AddFields(map, BehindType);
    return ok;
}

}  // namespace templatefamily
