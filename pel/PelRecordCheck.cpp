#include "pel/PelRecordCheck.h"

#include "port/win32/EventLogRecord.h"
#include "util/Bytes.h"

#include <cstring>

namespace {

// The end of `count` NUL-terminated strings from `start`, all before `limit`; false when one runs over.
bool StringsEndBefore(const BYTE* record, DWORD limit, DWORD start, DWORD count, DWORD& end)
{
    DWORD pos = start;
    for (DWORD i = 0; i < count; ++i) {
        if (pos >= limit)
            return false;
        const void* nul = std::memchr(record + pos, 0, limit - pos);
        if (!nul)
            return false;
        pos = static_cast<DWORD>(static_cast<const BYTE*>(nul) - record) + 1;
    }
    end = pos;
    return true;
}

bool Inside(DWORD offset, DWORD length, DWORD limit)
{
    return ULONGLONG{offset} + length <= limit;
}

}  // namespace

bool PelRecordIsWhole(const BYTE* record, DWORD size)
{
    if (size < sizeof(EVENTLOGRECORD) + sizeof(DWORD))
        return false;
    const bytes::Span whole(record, size);
    const EVENTLOGRECORD fixed = bytes::LoadLayout<EVENTLOGRECORD>(whole, 0).value_or(EVENTLOGRECORD{});
    const DWORD limit = size - sizeof(DWORD);
    if (fixed.Length != size || bytes::Le32(whole, limit) != size)
        return false;

    DWORD end = 0;
    if (!StringsEndBefore(record, limit, sizeof(EVENTLOGRECORD), 2, end))
        return false;
    if (fixed.StringOffset > limit || !StringsEndBefore(record, limit, fixed.StringOffset, fixed.NumStrings, end))
        return false;
    return Inside(fixed.UserSidOffset, fixed.UserSidLength, limit) && Inside(fixed.DataOffset, fixed.DataLength, limit);
}
