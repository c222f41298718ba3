// Register fields and their bit layouts: a map lists, beside its field rows, which of its fields carry
// which layout, and lays them once the fields are added.
#pragma once

#include <span>

#include "layvex/framework/Layvex.h"
#include "layvex/platform/BitLayouts.h"

struct RegisterLayout {
    WORD id;
    void (*lay)(DataField* field);
};

template <class Bits>
void Lay(DataField* field)
{
    [[maybe_unused]] const Bits bits(field);
}

// Lays each row's layout on the map's field of that id; a field that was not added gets none.
inline void LayRegisters(Layvex& map, std::span<const RegisterLayout> rows)
{
    for (const RegisterLayout& row : rows)
        if (DataField* field = map.GetField(row.id))
            row.lay(field);
}
