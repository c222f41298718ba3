// Bit-field extraction and its inverse, as the decoders and the pattern passes use them.
#include "rules/toolkit/AmbrithInternal.h"

ULONGLONG bitslam(ULONGLONG value, ULONGLONG mask, int& bytes)
{
    ULONGLONG result = 0;
    int gathered = 0;
    for (int bit = 0; bit < 64; ++bit) {
        if ((mask >> bit) & 1) {
            result |= ((value >> bit) & 1) << gathered;
            ++gathered;
        }
    }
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
    for (int bit = 0; bit < 64; ++bit) {
        if ((mask >> bit) & 1) {
            result |= ((value >> taken) & 1) << bit;
            ++taken;
        }
    }
    return result;
}
