// What every reader promises of an 8-bit event-log record it hands out: the record lies inside what was
// handed out, and its names, SID, strings and data lie inside the record, so that a caller may walk it by
// its own fields.
#pragma once

#include "fuzz/support/Require.h"
#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"
#include "util/Bytes.h"

#include <cstdint>
#include <cstring>

namespace fuzzcheck {

// The end of count NUL-terminated strings from start, all before limit; false when one runs over.
inline bool SkipStrings(const BYTE* record, DWORD limit, DWORD start, DWORD count, DWORD& end)
{
    DWORD at = start;
    for (DWORD i = 0; i < count; ++i) {
        if (at >= limit)
            return false;
        const void* nul = std::memchr(record + at, 0, limit - at);
        if (nul == nullptr)
            return false;
        at = static_cast<DWORD>(static_cast<const BYTE*>(nul) - record) + 1;
    }
    end = at;
    return true;
}

inline bool Inside(DWORD offset, DWORD length, DWORD limit)
{
    return std::uint64_t{offset} + length <= limit;
}

// One 8-bit record of exactly length bytes.
inline void RequireWholeRecord(const BYTE* record, DWORD length)
{
    FUZZ_REQUIRE(length >= sizeof(EVENTLOGRECORD) + sizeof(DWORD));
    Touch(record, length);
    const bytes::Span whole(record, length);
    const EVENTLOGRECORD fixed = bytes::LoadLayout<EVENTLOGRECORD>(whole, 0).value_or(EVENTLOGRECORD{});
    const DWORD limit = length - sizeof(DWORD);
    FUZZ_REQUIRE(fixed.Length == length && bytes::Le32(whole, limit) == length);
    DWORD end = 0;
    FUZZ_REQUIRE(SkipStrings(record, limit, sizeof(EVENTLOGRECORD), 2, end));
    if (fixed.NumStrings != 0)
        FUZZ_REQUIRE(fixed.StringOffset <= limit &&
                     SkipStrings(record, limit, fixed.StringOffset, fixed.NumStrings, end));
    if (fixed.UserSidLength != 0)
        FUZZ_REQUIRE(Inside(fixed.UserSidOffset, fixed.UserSidLength, limit));
    if (fixed.DataLength != 0)
        FUZZ_REQUIRE(Inside(fixed.DataOffset, fixed.DataLength, limit));
}

}  // namespace fuzzcheck
