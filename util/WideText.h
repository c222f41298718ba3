// How a record tells 8-bit text from UTF-16: the text's second byte is 0. Each caller bounds the test by
// the part of its record the text may occupy (before the SID, before the data, inside the record).
#pragma once

#include "util/Bytes.h"

#include <algorithm>
#include <cstdint>

namespace bytes {

// Whether the text at `from` is UTF-16: its first unit lies wholly inside [from, limit) and the data,
// and its second byte is 0.
inline bool IsUtf16Text(Span data, std::uint64_t from, std::uint64_t limit)
{
    const std::uint64_t end = std::min<std::uint64_t>(limit, data.size());
    return from < end && end - from >= 2 && data[from + 1] == 0;
}

}  // namespace bytes
