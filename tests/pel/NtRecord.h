// NT event-log records in the 8-bit form for the portable-log tests, and the pieces of portable files.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "tests/support/evt/EvtFixture.h"

#include <cstring>
#include <string>
#include <vector>

struct NtRecordParts {
    DWORD recordNumber = 1;
    DWORD timeGenerated = 0x386D4380;
    DWORD timeWritten = 0x386D4381;
    DWORD eventId = 0xC0000007;
    WORD eventType = EVENTLOG_ERROR_TYPE;
    WORD category = 3;
    std::string source = "Disk";
    std::string computer = "SERVER01";
    std::vector<BYTE> sid;
    std::vector<std::string> strings;
    std::vector<BYTE> data;
};

struct NtRecordLayout {
    DWORD sidOffset, stringOffset, dataOffset, length;
};

inline void PutDword(std::vector<BYTE>& bytes, size_t at, DWORD value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

inline DWORD GetDword(const BYTE* at)
{
    DWORD value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The record in the 8-bit form, built by the event-log fixture.
inline std::vector<BYTE> BuildNtRecord(const NtRecordParts& parts, NtRecordLayout* layout = nullptr)
{
    evtfixture::RecordSpec blueprint;
    blueprint.number = parts.recordNumber;
    blueprint.timeGenerated = parts.timeGenerated;
    blueprint.timeWritten = parts.timeWritten;
    blueprint.eventId = parts.eventId;
    blueprint.type = parts.eventType;
    blueprint.category = parts.category;
    blueprint.source = parts.source;
    blueprint.computer = parts.computer;
    blueprint.sid = parts.sid;
    blueprint.strings = parts.strings;
    blueprint.data = parts.data;
    blueprint.utf16 = false;
    std::vector<BYTE> bytes = evtfixture::BuildRecord(blueprint);
    const auto* fixed = reinterpret_cast<const EVENTLOGRECORD*>(bytes.data());
    if (layout)
        *layout = {fixed->UserSidOffset, fixed->StringOffset, fixed->DataOffset, fixed->Length};
    return bytes;
}

inline EVENTLOGRECORD* AsRecord(std::vector<BYTE>& bytes)
{
    return reinterpret_cast<EVENTLOGRECORD*>(bytes.data());
}

// Big-endian pieces of a portable event-log file.
struct PelFileBytes {
    std::vector<BYTE> bytes;

    PelFileBytes& Raw(const void* from, size_t count)
    {
        const BYTE* b = static_cast<const BYTE*>(from);
        bytes.insert(bytes.end(), b, b + count);
        return *this;
    }
    PelFileBytes& Text(const char* text) { return Raw(text, std::strlen(text)); }
    PelFileBytes& BE32(DWORD v)
    {
        const BYTE b[4] = {BYTE(v >> 24), BYTE(v >> 16), BYTE(v >> 8), BYTE(v)};
        return Raw(b, 4);
    }
    PelFileBytes& BE16(WORD v)
    {
        const BYTE b[2] = {BYTE(v >> 8), BYTE(v)};
        return Raw(b, 2);
    }
    PelFileBytes& Magic() { return Text("Orsival PEL File"); }
    PelFileBytes& Chunk(const char* tag, DWORD length) { return Text(tag).BE32(length); }
};
