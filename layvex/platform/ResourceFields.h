// What every resource body begins with, and the order its parts are added in.
#pragma once

#include <span>

#include "layvex/framework/FieldTable.h"
#include "layvex/platform/ItemFields.h"

inline constexpr FieldRow ResourceHeadRows[] = {
    {1, "FRU Count", DataFieldType::uint, 4, Shown::hex},
    {2, "FRU Offset", DataFieldType::uint, 4, Shown::hex},
};

// Adds the two leading fields, the body's own rows, then its text items; false when any field could
// not be added.
inline bool AddResourceFields(Layvex& map, std::span<const FieldRow> rows, std::span<const FieldRow> items = {})
{
    bool ok = AddFields(map, ResourceHeadRows);
    ok &= AddFields(map, rows);
    ok &= AddTextItems(map, items);
    return ok;
}
