#include "port/afx/Map.h"

// The home platform's string hash (times 33 plus each character as a signed char), which fixes the
// order in which a map of strings is walked.
UINT HashKey(const char* key)
{
    UINT hash = 0;
    if (key == nullptr)
        return hash;
    for (; *key != '\0'; ++key)
        hash = (hash << 5) + hash + static_cast<UINT>(static_cast<int>(*key));
    return hash;
}
