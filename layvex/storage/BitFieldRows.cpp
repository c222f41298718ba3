/*
 * Cuts named bit fields from a map's fields; a row whose field is absent is no failure.
 */
#include "layvex/storage/BitFieldRows.h"

bool DefineBitFields(Layvex& map, std::span<const BitRow> rows)
{
    bool ok = true;
    for (const BitRow& row : rows)
        if (DataField* field = map.GetField(row.field))
            ok &= field->DefineBitField(row.id, row.name, row.width, row.position);
    return ok;
}
