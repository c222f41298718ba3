/*
 * Translates a map in three ways and runs strlen over every text of the resulting chains before
 * freeing them.
 */
#include "tests/layvex/support/TranslateAll.h"

#include <cstring>

namespace {

size_t ReadLines(const Xlate* head)
{
    size_t sum = 0;
    for (const Xlate* line = head; line; line = line->next) {
        sum += line->name ? std::strlen(line->name) : 0;
        for (INT i = 0; i < line->valueCount; ++i)
            sum += line->values[i] ? std::strlen(line->values[i]) : 0;
        for (INT i = 0; i < line->bitTextCount; ++i)
            sum += line->bitTexts[i] ? std::strlen(line->bitTexts[i]) : 0;
    }
    return sum;
}

}  // namespace

void TranslateAllModes(Layvex& map)
{
    map.ComputeMapOffset(0);
    // The list builds all three chains before the first is read, so a later translation that
    // spoils an earlier chain's texts can be noticed.
    for (Xlate* chain : {map.Translate(nullptr), map.BuildAnalysisTags(), map.TranslateBitToHex(nullptr)}) {
        ReadLines(chain);
        BitBucket(chain);
    }
}
