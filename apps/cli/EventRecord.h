// Reading the fields of an NT event record as Marlet's sources hand them out: a heap block whose
// length word (offset 0) is its size, checked by the source before it is handed out.
#pragma once

#include "port/win32/WinTypes.h"

#include <memory>
#include <string>

namespace marlet {

using RecordPtr = std::unique_ptr<BYTE[]>;

// The fixed part of a record.
constexpr DWORD RecordFixedBytes = 56;
constexpr DWORD NamesOffset = 56;

DWORD RecordLength(const BYTE* record);
DWORD RecordNumber(const BYTE* record);
DWORD RecordTimeGenerated(const BYTE* record);
DWORD RecordEventId(const BYTE* record);
WORD RecordEventType(const BYTE* record);

// The event data, or an empty span when the record has none or its data lie outside the record.
struct DataSpan {
    const BYTE* data = nullptr;
    DWORD length = 0;
    bool outside = false;  // offset and length point beyond the record
};
DataSpan RecordData(const BYTE* record);

// The source and computer names, 8-bit or UTF-16 (told apart as NarrowNames does), read within the
// part of the record before its data.
std::string SourceNameText(const BYTE* record);
std::string ComputerNameText(const BYTE* record);
// Both names, read in one pass.
struct RecordNames {
    std::string source;
    std::string computer;
};
RecordNames NameTexts(const BYTE* record);

// Makes the names 8-bit in place: when the second byte of the source name is 0, both names are
// UTF-16 and each character becomes its low byte, packed from offset 56 on.
void NarrowNames(BYTE* record);

}  // namespace marlet
