// For the robustness tests: map classes by name, built over any buffer, and a translation of a map tree
// in all three modes that reads every text of every line, so that the sanitizers see a line pointing at
// freed or foreign bytes.
#pragma once

#include <functional>

#include "layvex/framework/Layvex.h"

struct NamedMaker {
    const char* name;
    std::function<Layvex*(BYTE* data, DWORD length)> make;
};

template <class MapClass>
NamedMaker Maker(const char* name)
{
    return {name, [](BYTE* data, DWORD length) -> Layvex* {
                return new MapClass(data, length);
            }};
}

// The chains are freed.
void TranslateAllModes(Layvex& map);
