// Building a record in the UTF-16 form that logs store, and the 8-bit form that ReadEventLogA hands out.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct EvtRecordFields {
    DWORD recordNumber = 0;
    DWORD timeGenerated = 0;
    DWORD timeWritten = 0;
    DWORD eventId = 0;
    WORD eventType = 0;
    WORD eventCategory = 0;
    std::u16string source;
    std::u16string computer;
    std::vector<BYTE> sid;
    std::vector<std::u16string> strings;
    std::vector<BYTE> data;
};

// The stored record: fixed part, source and computer names, padding to 4, SID, strings, data,
// padding to 4, and the trailing copy of the length.
std::vector<BYTE> BuildEvtRecord(const EvtRecordFields& fields);

// 8-bit text is Latin-1: each byte is one character.
std::u16string WidenLatin1(std::string_view text);

// The 8-bit form of a stored record (length checked, signature and trailer valid): names and strings
// narrowed to Latin-1 (other characters become '?'), the SID and data moved, offsets and lengths fixed.
// False when the record's own parts do not lie inside it (a name or string without its terminator,
// a SID or data outside the record).
bool NarrowEvtRecord(const BYTE* record, DWORD length, std::vector<BYTE>& narrowed);
// The most bytes the 8-bit form of a stored record (length checked, signature and trailer valid) can
// take; 0 when its SID, data or strings do not lie inside it.
std::size_t NarrowedRoom(const BYTE* record, DWORD length);
// NarrowEvtRecord into out, which has NarrowedRoom bytes; returns the 8-bit form's length, 0 for a
// record that NarrowEvtRecord refuses.
DWORD NarrowEvtRecordInto(const BYTE* record, DWORD length, BYTE* out);

// Length of a SID in its binary form (revision 1, at most 15 sub-authorities); 0 for anything else.
DWORD EvtSidLength(const void* sid);
