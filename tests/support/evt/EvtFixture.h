// Fixtures for NT event-log records and log files, built byte by byte from the layout and independent of
// the port layer's own writer: a record from its fields, a log whose records lie back to back, a log
// that wrapped around its end, and the damaged forms of both.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

#include <string>
#include <vector>

namespace evtfixture {

using Bytes = std::vector<BYTE>;

struct RecordBlueprint {
    DWORD number = 1;
    DWORD timeGenerated = 0;
    DWORD timeWritten = 0;
    DWORD eventId = 0;
    WORD type = EVENTLOG_INFORMATION_TYPE;
    WORD category = 0;
    std::string source = "Source";
    std::string computer = "COMPUTER";
    Bytes sid;
    std::vector<std::string> strings;
    Bytes data;
    bool utf16 = true;  // names and strings as logs store them; false: 8-bit, as ReadEventLogA hands them out
};

// A record: fixed part, names, padding to 4, SID, strings, data, padding to 4, trailing length.
Bytes BuildRecord(const RecordBlueprint& blueprint);
// A SID in its binary form: revision 1, the authority, the sub-authorities.
Bytes MakeSid(BYTE authority, const std::vector<DWORD>& subAuthorities);

struct LogOptions {
    bool dirty = false;             // header marked dirty, its offsets and numbers left as in an empty log
    std::size_t trailingSpace = 0;  // zero bytes after the end-of-file record
    bool withEof = true;            // false: no end-of-file record (a log cut short)
};

// Header, the records back to back from offset 0x30, the end-of-file record.
Bytes BuildLog(const std::vector<Bytes>& records, const LogOptions& options = {});

struct WrapOptions {
    DWORD fileSize = 0;     // the ring ends here and continues at 0x30
    DWORD startOffset = 0;  // where the oldest record lies
    bool dirty = false;
    BYTE junk = 0xA5;  // what lies in the ring between the end-of-file record and the oldest record
};

// A log that wrapped: the records from startOffset on, running past fileSize on at 0x30 (a record that
// crosses the end is split there); then the end-of-file record.
Bytes BuildWrappedLog(const std::vector<Bytes>& records, const WrapOptions& options);

// Overwrites the little-endian word at `at`, as a test damages a record or fills in a length.
void PutDword(Bytes& bytes, std::size_t at, DWORD value);

// Reading the fields of a record buffer, for checks.
DWORD RecordNumber(const BYTE* record);
DWORD RecordLength(const BYTE* record);
DWORD RecordEventId(const BYTE* record);
// Names and strings of a record in either form (the form told by the byte at offset 57, as the readers do).
std::string RecordSource(const BYTE* record);
std::string RecordComputer(const BYTE* record);
std::vector<std::string> RecordStrings(const BYTE* record);
Bytes RecordData(const BYTE* record);
Bytes RecordSid(const BYTE* record);

void WriteFile(const std::string& path, const Bytes& bytes);
Bytes ReadFile(const std::string& path);

}  // namespace evtfixture
