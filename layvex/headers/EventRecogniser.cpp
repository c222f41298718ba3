#include "layvex/headers/EventRecogniser.h"

#include <ctime>

#include "layvex/headers/NTHdr.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/StorageHdr.h"

namespace {

constexpr WORD MAP_ID_DATA = 1;

DWORD Read32(const BYTE* p)
{
    return DWORD{p[0]} | DWORD{p[1]} << 8 | DWORD{p[2]} << 16 | DWORD{p[3]} << 24;
}

WORD Read16(const BYTE* p)
{
    return static_cast<WORD>(p[0] | p[1] << 8);
}

bool IsStorageConsoleRecord(const BYTE* data, DWORD length)
{
    return length >= 4 && Read32(data) == 0xFFFFFFFD;
}

bool IsNtEventLogRecord(const BYTE* data, DWORD length)
{
    return length >= 8 && Read32(data + 4) == 0x654C664C && Read32(data) == length &&
           Read32(data + length - 4) == length;
}

bool IsNrvHeader(const BYTE* data, DWORD length)
{
    return length >= 36 && Read16(data + 34) == 0x6003 && Read16(data + 4) == 0xFFF9;
}

// A time of 1980 or later, in local time; negative counts do not convert.
bool IsPlausibleUnixTime(DWORD value)
{
    const auto seconds = static_cast<int32_t>(value);
    if (seconds < 0)
        return false;
    const std::time_t t = seconds;
    std::tm local{};
    return localtime_r(&t, &local) && local.tm_year + 1900 >= 1980;
}

bool IsUnixHeader(const BYTE* data, DWORD length)
{
    return length >= 32 && Read16(data) == length && length <= 0xFFF0 && Read32(data + 28) == 0 && data[8] <= 1 &&
           Read16(data + 10) <= 6 && IsPlausibleUnixTime(Read32(data + 12));
}

bool IsCommonEventHeader(const BYTE* data, DWORD length)
{
    return length >= 12 && Read32(data) == 0xFFFFFFFE && Read32(data + 8) == length;
}

// An NT record whose source name may be UTF-16: its second byte is 0.
bool MayHoldWideNames(const BYTE* data, DWORD length)
{
    return RecogniseRawEvent(data, length) == RawEventKind::NtEventLog && length > 57 && data[57] == 0;
}

const char* FieldLabel(RawEventKind kind)
{
    switch (kind) {
    case RawEventKind::StorageConsole:
        return "VSTC Header";
    case RawEventKind::NtEventLog:
        return "NT Header";
    case RawEventKind::NrvHeader:
        return "NRV Header";
    case RawEventKind::UnixHeader:
        return "UNIX Header";
    case RawEventKind::CommonEventHeader:
        return "Common Event Header";
    default:
        return "Unrecognized Data";
    }
}

// The header map of a recognised kind over its field.
void BuildHeaderMap(RawEventKind kind, DataField* field, Layvex* parent)
{
    switch (kind) {
    case RawEventKind::StorageConsole:
        NewChildMap<MAP_StorageHdr>(field, parent);
        break;
    case RawEventKind::NtEventLog:
        NewChildMap<MAP_NTHdr>(field, parent);
        break;
    case RawEventKind::NrvHeader:
        NewChildMap<MAP_NRVHdr>(field, parent);
        break;
    case RawEventKind::UnixHeader:
        NewChildMap<MAP_UNIXHdr>(field, parent);
        break;
    case RawEventKind::CommonEventHeader:
        NewChildMap<MAP_NTCEH>(field, parent);
        break;
    default:
        break;
    }
}

}  // namespace

RawEventKind RecogniseRawEvent(const BYTE* data, DWORD length)
{
    if (!data)
        return RawEventKind::Unrecognized;
    if (IsStorageConsoleRecord(data, length))
        return RawEventKind::StorageConsole;
    if (IsNtEventLogRecord(data, length))
        return RawEventKind::NtEventLog;
    if (IsNrvHeader(data, length))
        return RawEventKind::NrvHeader;
    if (IsUnixHeader(data, length))
        return RawEventKind::UnixHeader;
    if (IsCommonEventHeader(data, length))
        return RawEventKind::CommonEventHeader;
    return RawEventKind::Unrecognized;
}

MAP_Data::MAP_Data(BYTE* data, DWORD length)
    : PrivateRecord(data, length, MayHoldWideNames(data, length)), Layvex(MAP_ID_DATA, Record(data), length)
{
    BuildLayvex(this);
}

MAP_Data::MAP_Data(DataField* parentField, Layvex* parent)
    : PrivateRecord(nullptr, 0, false), Layvex(MAP_ID_DATA, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_Data::DefineFields()
{
    SuppressHdrXlat();
    const RawEventKind kind = RecogniseRawEvent(GetData(), GetMapSize());
    const WORD id = static_cast<WORD>(kind);
    DataField* field = nullptr;
    if (kind == RawEventKind::Unrecognized)
        return AddField(id, FieldLabel(kind), DataFieldType::map, GetMapSize(), 0, &field) && field;

    const bool added = AddField(id, FieldLabel(kind), DataFieldType::map, &field);
    xlat(id, dtDefault, nullptr, nullptr);
    if (field)
        BuildHeaderMap(kind, field, this);
    return added && field;
}
