/*
 * Sorts a raw event into a record kind by comparing values at fixed offsets with constants and
 * with the buffer's length, then lays one field over the whole event. The tests run in a fixed
 * order and the first match wins. MAP_Data::DefineFields turns the kind into the field's id and
 * label and hangs the matching header map beneath it, while unmatched bytes get a plain field
 * without a child. The same recognition also serves the constructors, where it helps decide
 * whether an NT record may hold UTF-16 names.
 */
#include "layvex/headers/EventRecogniser.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "layvex/headers/NTHdr.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/StorageHdr.h"
#include "port/win32/EventLogRecord.h"
#include "util/WideText.h"

namespace {

constexpr DWORD StorageConsoleLeader = 0xFFFFFFFD;
constexpr DWORD CommonEventLeader = 0xFFFFFFFE;
constexpr DWORD NtSourceNameAt = sizeof(EVENTLOGRECORD);

bool IsStorageConsoleRecord(bytes::Span data)
{
    return bytes::Le32(data, 0) == StorageConsoleLeader;
}

bool IsNtEventLogRecord(bytes::Span data)
{
    const std::size_t length = data.size();
    // Reserved lies at offset 4, so a match there proves at least eight bytes and `length - 4`
    // cannot wrap as long as this comparison stays first. A 200-byte record must hold 200 at
    // offset 0 and again at offset 196.
    return bytes::Le32(data, offsetof(EVENTLOGRECORD, Reserved)) == ELF_LOG_SIGNATURE &&
           bytes::Le32(data, offsetof(EVENTLOGRECORD, Length)) == length && bytes::Le32(data, length - 4) == length;
}

bool IsNrvHeader(bytes::Span data)
{
    // In MAP_NRVHdr's layout offset 4 is Header Revision and offsets 34 and 35 are OS ID and
    // Header Size, so 0x6003 asks for OS ID 3 and a header size of 0x60, which is 96.
    return data.size() >= 36 && bytes::Le16(data, 34) == 0x6003 && bytes::Le16(data, 4) == 0xFFF9;
}

// A time of 1980 or later, in local time; negative counts do not convert.
bool IsPlausibleUnixTime(DWORD value)
{
    const auto seconds = static_cast<int32_t>(value);
    if (seconds < 0)
        return false;
    // 315532800 is the start of 1980 in UTC; in a zone west of it the same count still falls in
    // 1979 and is refused.
    const std::time_t t = seconds;
    std::tm local{};
    return localtime_r(&t, &local) && local.tm_year + 1900 >= 1980;
}

bool IsUnixHeader(bytes::Span data)
{
    const std::size_t length = data.size();
    // The lower limit makes the dereferences below valid, the furthest reading offsets 28 to 31.
    // The upper limit also keeps out events that begin with either leader, whose low words are
    // 0xFFFD and 0xFFFE.
    if (length < 32 || length > 0xFFF0)
        return false;
    return *bytes::Le16(data, 0) == length && *bytes::Le32(data, 28) == 0 && data[8] <= 1 &&
           *bytes::Le16(data, 10) <= 6 && IsPlausibleUnixTime(*bytes::Le32(data, 12));
}

bool IsCommonEventHeader(bytes::Span data)
{
    return bytes::Le32(data, 0) == CommonEventLeader && bytes::Le32(data, 8) == data.size();
}

// An NT record whose source name may be UTF-16.
bool MayHoldWideNames(const BYTE* data, DWORD length)
{
    return RecogniseRawEvent(data, length) == RawEventKind::NtEventLog &&
           bytes::IsUtf16Text({data, length}, NtSourceNameAt, length);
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
    const bytes::Span event(data, length);
    if (IsStorageConsoleRecord(event))
        return RawEventKind::StorageConsole;
    if (IsNtEventLogRecord(event))
        return RawEventKind::NtEventLog;
    if (IsNrvHeader(event))
        return RawEventKind::NrvHeader;
    if (IsUnixHeader(event))
        return RawEventKind::UnixHeader;
    if (IsCommonEventHeader(event))
        return RawEventKind::CommonEventHeader;
    return RawEventKind::Unrecognized;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_Data, MayHoldWideNames)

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
