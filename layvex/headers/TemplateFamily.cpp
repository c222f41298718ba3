#include "layvex/headers/TemplateFamily.h"

#include "layvex/headers/StorageDriverMaps.h"

namespace templatefamily {

bool AddThroughType(Layvex& map, std::span<const FieldRow> rows, BYTE number)
{
    const bool ok = AddFields(map, rows);
    // Only a template being built gets its number: a record read from a log is never written, and
    // one whose type byte is 0 is no template.
    DataField* type = map.GetField(rows.back().id);
    if (type && type->IsValid() && (map.GetFlags() & LVX_BUILD_MODE) && type->GetInt() == 0)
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
