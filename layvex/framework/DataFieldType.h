// The kinds of field a map lays over its buffer.
#pragma once

#include "port/win32/WinTypes.h"

enum class DataFieldType : DWORD {
    bytes = 1,   // raw bytes, length bytes per element
    string = 2,  // NUL-terminated strings back to back, as many as the element count
    uint = 3,    // little-endian unsigned integer of 1, 2, 4 or 8 bytes
    map = 4,     // a sub-structure that may carry a child map
    filler = 5,  // declared padding, e.g. an item aligner of length 0
    bit = 6,     // a bit field cut out of another field; never in a map's field list
};
