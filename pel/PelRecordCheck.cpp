#include "pel/PelRecordCheck.h"

#include "port/win32/EventLogRecord.h"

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
    EVENTLOGRECORD fixed;
    std::memcpy(&fixed, record, sizeof fixed);
    DWORD trailer = 0;
    std::memcpy(&trailer, record + size - sizeof trailer, sizeof trailer);
    if (fixed.Length != size || trailer != size)
        return false;

    const DWORD limit = size - sizeof trailer;
    DWORD end = 0;
    if (!StringsEndBefore(record, limit, sizeof(EVENTLOGRECORD), 2, end))
        return false;
    if (fixed.StringOffset > limit || !StringsEndBefore(record, limit, fixed.StringOffset, fixed.NumStrings, end))
        return false;
    return Inside(fixed.UserSidOffset, fixed.UserSidLength, limit) && Inside(fixed.DataOffset, fixed.DataLength, limit);
}
