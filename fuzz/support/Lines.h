// Reads every text of a chain of translated lines, so that the sanitizer sees one that runs past its
// allocation, then frees the chain.
#pragma once

#include <cstring>

#include "fuzz/support/Require.h"
#include "layvex/framework/Xlate.h"

namespace fuzzcheck {

inline void TouchLines(Xlate* lines)
{
    for (const Xlate* line = lines; line != nullptr; line = line->next) {
        if (line->name != nullptr)
            Touch(line->name, std::strlen(line->name));
        for (INT i = 0; i < line->valueCount; ++i)
            if (line->values[i] != nullptr)
                Touch(line->values[i], std::strlen(line->values[i]));
        for (INT i = 0; i < line->bitTextCount; ++i)
            if (line->bitTexts[i] != nullptr)
                Touch(line->bitTexts[i], std::strlen(line->bitTexts[i]));
    }
    BitBucket(lines);
}

}  // namespace fuzzcheck
