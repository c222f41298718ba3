// What the storage controller's templates share: the sense data they open with, the fields of the
// family up to and behind the template type, and the type a new template fills in.
#pragma once

#include <span>

#include "layvex/framework/FieldTable.h"

namespace templatefamily {

using enum DataFieldType;
using enum Shown;

constexpr WORD SenseDataId = 1;
constexpr WORD TemplateTypeId = 4;
constexpr DWORD TemplateTypeOffset = 36;

constexpr FieldRow SenseData[] = {
    {SenseDataId, "Sense Data", map, 0, dflt},
};

// Offsets 14 to 36, ending with the template type.
constexpr FieldRow ThroughType[] = {
    {2, "Reserved", bytes, 18, no},
    {3, "Instance Code", uint, 4, hex},
    {TemplateTypeId, "Template Type", uint, 1, hex},
};

// Offsets 37 to 76.
constexpr FieldRow BehindType[] = {
    {5, "Template Flags", uint, 1, hex},
    {6, "Reserved", bytes, 16, no},
    {7, "Controller Serial Number", bytes, 16, chars},
    {8, "Controller Software Revision", uint, 4, chars},
    {9, "Reserved", uint, 2, no},
    {10, "LUN Status", uint, 1, hex},
};

// Adds the sense-data row's field with its child, built at once: the fields behind it follow its size.
template <class Sense>
bool AddSenseData(Layvex& map, const FieldRow& row)
{
    const bool ok = AddFields(map, {&row, 1});
    NewChildMap<Sense>(map.GetField(row.id), &map);
    return ok;
}

// Whether the body's template type (byte 36) is 0, so that the map fills its number in: in its own copy
// of the body, never in the caller's.
bool LacksTemplateType(const BYTE* data, DWORD length);

// Adds the rows, the last of which is the template type, and fills the type in.
bool AddThroughType(Layvex& map, std::span<const FieldRow> rows, BYTE number);

// The family's fields 1 to 10, over the 14-byte sense data, with the type filled in.
bool AddFamily(Layvex& map, BYTE number);

}  // namespace templatefamily
