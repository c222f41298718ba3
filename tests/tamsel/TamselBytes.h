// Byte images of Tamsel structures: the little-endian words the tests and the seed writer lay out.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamseltest {

using Bytes = std::vector<BYTE>;

inline void PutLe(Bytes& data, std::size_t offset, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

inline Bytes Le(std::uint64_t value, int width)
{
    Bytes data(width, 0);
    PutLe(data, 0, value, width);
    return data;
}

}  // namespace tamseltest
