// Bit-field extraction and its inverse, as the decoders and the pattern passes use them.
#include "rules/toolkit/AmbrithInternal.h"

#include <bit>

ULONGLONG bitslam(ULONGLONG value, ULONGLONG mask, int& bytes)
{
    ULONGLONG result = 0;
    int gathered = 0;
    // Only the mask's set bits are visited, lowest first: a register's fields are a few bits each.
    for (ULONGLONG rest = mask; rest != 0; rest &= rest - 1, ++gathered)
        result |= ((value >> std::countr_zero(rest)) & 1) << gathered;
    // (n - 1) / 8 + 1, truncated toward zero (so no bits give 1), then rounded up to a storage size.
    bytes = (gathered - 1) / 8 + 1;
    if (bytes == 3)
        bytes = 4;
    if (bytes > 4)
        bytes = 8;
    return result;
}

ULONGLONG bitunslam(ULONGLONG mask, ULONGLONG value)
{
    ULONGLONG result = 0;
    int taken = 0;
    for (ULONGLONG rest = mask; rest != 0; rest &= rest - 1, ++taken)
        result |= ((value >> taken) & 1) << std::countr_zero(rest);
    return result;
}
