#include "layvex/framework/FieldTable.h"

bool AddFields(Layvex& map, std::span<const FieldRow> rows)
{
    // A field laid out never moves the ones before it, so the rows are laid out in one pass once all
    // are added, as if each had been laid out as it came. Not in build mode: there laying out a
    // template spreads its new storage over the fields after it.
    const bool onePass = !(map.GetFlags() & LVX_BUILD_MODE);
    bool ok = true;
    for (const FieldRow& row : rows) {
        if (onePass)
            ok &= map.AppendField(row.id, row.name, row.type, row.bytes, row.align) != nullptr;
        else
            ok &= map.AddField(row.id, row.name, row.type, row.bytes, row.align, nullptr);
        if (row.shown != Shown::no)
            map.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
    }
    if (onePass && !rows.empty())
        map.ComputeFields();
    return ok;
}

void AddLines(Layvex& map, std::span<const LineRow> rows)
{
    for (const LineRow& row : rows)
        map.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
}

void AddTags(Layvex& map, std::span<const LineRow> rows)
{
    for (const LineRow& row : rows)
        map.atag(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
}
