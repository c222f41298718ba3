// The portable-log tests' starting record (built by the event-log fixture) and the pieces of portable files.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "tests/support/evt/EvtFixture.h"

#include <cstring>
#include <string>
#include <vector>

using evtfixture::PutDword;

// The record the portable-log tests start from, in the 8-bit form CPEL is given.
inline evtfixture::RecordBlueprint DiskRecord()
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.timeGenerated = 0x386D4380;
    blueprint.timeWritten = 0x386D4381;
    blueprint.eventId = 0xC0000007;
    blueprint.type = EVENTLOG_ERROR_TYPE;
    blueprint.category = 3;
    blueprint.source = "Disk";
    blueprint.computer = "SERVER01";
    blueprint.utf16 = false;
    return blueprint;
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
