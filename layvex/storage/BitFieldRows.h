// Bit fields as rows beside a map's field rows: which field a bit field is cut from, its id, name,
// width and lowest bit, in the order of definition.
#pragma once

#include <span>

#include "layvex/framework/Layvex.h"

struct BitRow {
    WORD field;
    WORD id;
    const char* name;
    BYTE width;
    BYTE position;
};

// Defines each row's bit field on its field, when the map has that field; false when a definition
// failed (the rest are still defined).
bool DefineBitFields(Layvex& map, std::span<const BitRow> rows);
