#include "apps/cli/EventRecord.h"

#include "port/eventlog/EvtLayout.h"

namespace marlet {

namespace {

// Where the names end: the start of the data when it lies inside the record after the fixed part,
// else the end of the record.
DWORD NamesEnd(const BYTE* record)
{
    const DWORD length = RecordLength(record);
    const DWORD dataOffset = LoadDword(record + 52);
    return dataOffset >= NamesOffset && dataOffset <= length ? dataOffset : length;
}

bool IsWide(const BYTE* record, DWORD end)
{
    return end > NamesOffset + 1 && record[NamesOffset + 1] == 0;
}

// The string that starts at `at` (8-bit or UTF-16) and the offset behind its terminator.
std::string ReadName(const BYTE* record, DWORD end, bool wide, DWORD& at)
{
    std::string name;
    const DWORD unit = wide ? 2 : 1;
    while (at + unit <= end) {
        const BYTE low = record[at];
        const bool terminator = wide ? (low == 0 && record[at + 1] == 0) : low == 0;
        at += unit;
        if (terminator)
            return name;
        name.push_back(static_cast<char>(low));
    }
    at = end;
    return name;
}

}  // namespace

DWORD RecordLength(const BYTE* record)
{
    return LoadDword(record);
}

DWORD RecordNumber(const BYTE* record)
{
    return LoadDword(record + 8);
}

DWORD RecordTimeGenerated(const BYTE* record)
{
    return LoadDword(record + 12);
}

DWORD RecordEventId(const BYTE* record)
{
    return LoadDword(record + 20);
}

WORD RecordEventType(const BYTE* record)
{
    return static_cast<WORD>(record[24] | record[25] << 8);
}

DataSpan RecordData(const BYTE* record)
{
    const DWORD length = RecordLength(record);
    const DWORD dataLength = LoadDword(record + 48);
    const DWORD dataOffset = LoadDword(record + 52);
    if (dataLength == 0)
        return {};
    if (dataOffset < RecordFixedBytes || dataOffset > length || dataLength > length - dataOffset)
        return {nullptr, 0, true};
    return {record + dataOffset, dataLength, false};
}

std::string SourceNameText(const BYTE* record)
{
    const DWORD end = NamesEnd(record);
    DWORD at = NamesOffset;
    return ReadName(record, end, IsWide(record, end), at);
}

std::string ComputerNameText(const BYTE* record)
{
    const DWORD end = NamesEnd(record);
    const bool wide = IsWide(record, end);
    DWORD at = NamesOffset;
    ReadName(record, end, wide, at);
    return ReadName(record, end, wide, at);
}

void NarrowNames(BYTE* record)
{
    const DWORD end = NamesEnd(record);
    if (!IsWide(record, end))
        return;
    DWORD at = NamesOffset;
    const std::string source = ReadName(record, end, true, at);
    const std::string computer = ReadName(record, end, true, at);
    // The 8-bit form is never longer than the UTF-16 form it replaces, so it stays inside the names.
    DWORD to = NamesOffset;
    for (const std::string* name : {&source, &computer}) {
        for (char c : *name)
            record[to++] = static_cast<BYTE>(c);
        if (to < end)
            record[to++] = 0;
    }
}

}  // namespace marlet
