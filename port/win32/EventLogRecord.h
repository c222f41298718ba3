// The NT event-log record as it lies in a log file or a read buffer (little-endian, packed).
// Variable parts follow the fixed part: source name and computer name (NUL-terminated),
// padding, user SID at UserSidOffset, strings at StringOffset, data at DataOffset,
// padding to a multiple of 4, and a trailing copy of Length.
#pragma once

#include "port/win32/WinTypes.h"

#pragma pack(push, 1)
struct EVENTLOGRECORD {
    DWORD Length;
    DWORD Reserved;  // "LfLe"
    DWORD RecordNumber;
    DWORD TimeGenerated;
    DWORD TimeWritten;
    DWORD EventID;
    WORD EventType;
    WORD NumStrings;
    WORD EventCategory;
    WORD ReservedFlags;
    DWORD ClosingRecordNumber;
    DWORD StringOffset;
    DWORD UserSidLength;
    DWORD UserSidOffset;
    DWORD DataLength;
    DWORD DataOffset;
};
#pragma pack(pop)
using PEVENTLOGRECORD = EVENTLOGRECORD*;

static_assert(sizeof(EVENTLOGRECORD) == 56);

constexpr DWORD ELF_LOG_SIGNATURE = 0x654c664c;  // "LfLe"

constexpr WORD EVENTLOG_SUCCESS = 0x0000;
constexpr WORD EVENTLOG_ERROR_TYPE = 0x0001;
constexpr WORD EVENTLOG_WARNING_TYPE = 0x0002;
constexpr WORD EVENTLOG_INFORMATION_TYPE = 0x0004;
constexpr WORD EVENTLOG_AUDIT_SUCCESS = 0x0008;
constexpr WORD EVENTLOG_AUDIT_FAILURE = 0x0010;
