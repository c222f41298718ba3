// The NT event-log file layout: a 48-byte header, the records, and a 40-byte end-of-file record.
// All words are little-endian; the structures are packed, read through util/Bytes.h and written whole.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "the event-log layout is read in place");

#pragma pack(push, 1)
struct EvtFileHeader {
    DWORD HeaderSize;  // 0x30
    DWORD Signature;   // "LfLe"
    DWORD MajorVersion;
    DWORD MinorVersion;
    DWORD StartOffset;          // the oldest record
    DWORD EndOffset;            // the end-of-file record
    DWORD CurrentRecordNumber;  // the number the next record gets
    DWORD OldestRecordNumber;   // 0 in an empty log
    DWORD MaxSize;
    DWORD Flags;
    DWORD Retention;
    DWORD EndHeaderSize;  // 0x30
};

struct EvtEofRecord {
    DWORD RecordSizeBeginning;  // 0x28
    DWORD One;                  // 0x11111111
    DWORD Two;                  // 0x22222222
    DWORD Three;                // 0x33333333
    DWORD Four;                 // 0x44444444
    DWORD BeginRecord;
    DWORD EndRecord;
    DWORD CurrentRecordNumber;
    DWORD OldestRecordNumber;
    DWORD RecordSizeEnd;  // 0x28
};
#pragma pack(pop)

static_assert(sizeof(EvtFileHeader) == 0x30);
static_assert(sizeof(EvtEofRecord) == 0x28);

constexpr DWORD EVT_HEADER_SIZE = 0x30;
constexpr DWORD EVT_EOF_SIZE = 0x28;
constexpr DWORD EVT_MIN_RECORD_SIZE = sizeof(EVENTLOGRECORD);

constexpr DWORD EVT_FLAG_DIRTY = 0x1;
constexpr DWORD EVT_FLAG_WRAPPED = 0x2;

// Fresh header and end-of-file record; the caller fills in the offsets and numbers.
EvtFileHeader MakeEvtHeader();
EvtEofRecord MakeEvtEofRecord();

// Whether the 48 bytes are a header of the layout (sizes, signature, version 1.1).
bool IsEvtHeader(const EvtFileHeader& header);
// Whether the 40 bytes are an end-of-file record (sizes and the four marker words).
bool IsEvtEofRecord(const EvtEofRecord& eof);
