#include "apps/cli/EventRecord.h"

#include "port/win32/EventLogRecord.h"
#include "util/Bytes.h"
#include "util/WideText.h"

#include <cstddef>
#include <cstring>

namespace marlet {

namespace {

static_assert(RecordFixedBytes == sizeof(EVENTLOGRECORD) && NamesOffset == sizeof(EVENTLOGRECORD));

// The fixed part, which the source checked lies inside the record.
DWORD FixedDword(const BYTE* record, std::size_t offset)
{
    return bytes::Le32({record, RecordFixedBytes}, offset).value_or(0);
}

// The record as far as its length word says, which the source checked.
bytes::Span Whole(const BYTE* record)
{
    return {record, RecordLength(record)};
}

// Where the names end: the start of the data when it lies inside the record after the fixed part,
// else the end of the record.
DWORD NamesEnd(const BYTE* record)
{
    const DWORD length = RecordLength(record);
    const DWORD dataOffset = FixedDword(record, offsetof(EVENTLOGRECORD, DataOffset));
    return dataOffset >= NamesOffset && dataOffset <= length ? dataOffset : length;
}

bool IsWide(const BYTE* record, DWORD end)
{
    return bytes::IsUtf16Text(Whole(record), NamesOffset, end);
}

// The string that starts at `at` (8-bit or UTF-16) and the offset behind its terminator.
std::string ReadName(const BYTE* record, DWORD end, bool wide, DWORD& at)
{
    const bytes::Span names = Whole(record).first(end);
    if (!wide) {
        if (at >= end) {
            at = end;
            return {};
        }
        const auto* from = names.data() + at;
        const auto* terminator = static_cast<const BYTE*>(std::memchr(from, 0, end - at));
        const std::size_t length = terminator ? static_cast<std::size_t>(terminator - from) : end - at;
        at = terminator ? at + static_cast<DWORD>(length) + 1 : end;
        return std::string(reinterpret_cast<const char*>(from), length);
    }
    std::string name;
    const DWORD unit = 2;
    while (at + unit <= end) {
        const std::uint64_t code = bytes::LeN(names, at, unit).value_or(0);
        at += unit;
        if (code == 0)
            return name;
        name.push_back(static_cast<char>(code & 0xFF));
    }
    at = end;
    return name;
}

}  // namespace

DWORD RecordLength(const BYTE* record)
{
    return FixedDword(record, offsetof(EVENTLOGRECORD, Length));
}

DWORD RecordNumber(const BYTE* record)
{
    return FixedDword(record, offsetof(EVENTLOGRECORD, RecordNumber));
}

DWORD RecordTimeGenerated(const BYTE* record)
{
    return FixedDword(record, offsetof(EVENTLOGRECORD, TimeGenerated));
}

DWORD RecordEventId(const BYTE* record)
{
    return FixedDword(record, offsetof(EVENTLOGRECORD, EventID));
}

WORD RecordEventType(const BYTE* record)
{
    return bytes::Le16({record, RecordFixedBytes}, offsetof(EVENTLOGRECORD, EventType)).value_or(0);
}

DataSpan RecordData(const BYTE* record)
{
    const DWORD length = RecordLength(record);
    const DWORD dataLength = FixedDword(record, offsetof(EVENTLOGRECORD, DataLength));
    const DWORD dataOffset = FixedDword(record, offsetof(EVENTLOGRECORD, DataOffset));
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
    return NameTexts(record).computer;
}

RecordNames NameTexts(const BYTE* record)
{
    const DWORD end = NamesEnd(record);
    const bool wide = IsWide(record, end);
    DWORD at = NamesOffset;
    RecordNames names;
    names.source = ReadName(record, end, wide, at);
    names.computer = ReadName(record, end, wide, at);
    return names;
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
