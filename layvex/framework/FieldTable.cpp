#include "layvex/framework/FieldTable.h"

bool AddFields(Layvex& map, std::span<const FieldRow> rows)
{
    bool ok = true;
    for (const FieldRow& row : rows) {
        ok &= map.AddField(row.id, row.name, row.type, row.bytes, row.align, nullptr);
        if (row.shown != Shown::no)
            map.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
    }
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
