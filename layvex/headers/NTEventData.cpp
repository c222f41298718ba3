/*
 * Decides which map explains the "Event Data" of an NT record, and lays out the test event. A
 * known source name settles the choice; the disk driver's events are further divided by event
 * code. Other sources are tried as a SCSI I/O error and then by the lengths, leaders and checksum
 * within the data. The content tests read through ReadableEventData, which limits them to bytes
 * inside the record's buffer. The answer is only an id and a status: building the map is left to
 * the caller.
 */
#include "layvex/headers/NTEventData.h"

#include <strings.h>
#include <cstdint>
#include <cstring>

#include "layvex/framework/FieldTable.h"
#include "layvex/headers/NTFieldText.h"
#include "layvex/headers/NTHdr.h"
#include "layvex/ioerror/IOErrorlogMap.h"
#include "util/Bytes.h"

namespace {

using enum MAP_NTHdr::FieldId;

constexpr DWORD StorageConsoleLeader = 0xFFFFFFFD;
constexpr DWORD CommonEventLeader = 0xFFFFFFFE;

bytes::Span SpanOf(const EventDataBytes& data)
{
    return {data.data, data.size};
}

bool SameName(const std::string& name, const char* wanted)
{
    return strcasecmp(name.c_str(), wanted) == 0;
}

// A system FRU frame: its length at 8, and at 0 the sum of the 64-bit words from 8 on.
bool IsFruFrame(const EventDataBytes& event, DWORD length)
{
    const bytes::Span data = SpanOf(event);
    if (bytes::Le32(data, 8) != length)
        return false;
    // Only whole 64-bit words are summed: a length of 45 gives an end of 40 and the words at 8,
    // 16, 24 and 32. The length is the record's claim and the readable bytes may be fewer, so the
    // end is checked before summing. The sum wraps modulo 2^64.
    const DWORD end = length & ~7u;
    if (end > data.size())
        return false;
    ULONGLONG sum = 0;
    for (DWORD at = 8; at + 8 <= end; at += 8)
        sum += bytes::Le64(data, at).value_or(0);
    return bytes::Le64(data, 0) == sum;
}

bool IsStorageConsoleData(const EventDataBytes& event, DWORD length)
{
    const bytes::Span data = SpanOf(event);
    return bytes::Le32(data, 8) == length && bytes::Le32(data, 0) == StorageConsoleLeader;
}

bool IsCommonEventHeader(const EventDataBytes& event, DWORD length)
{
    const bytes::Span data = SpanOf(event);
    return bytes::Le32(data, 8) == length && bytes::Le32(data, 0) == CommonEventLeader;
}

bool IsOldExtendedHeader(const EventDataBytes& event, DWORD length)
{
    // A single matching length is the weakest of the content tests, which is why ChooseByData
    // tries it last.
    return bytes::Le32(SpanOf(event), 4) == length;
}

EventDataChoice Chosen(WORD mapId, WORD renameId = 0)
{
    return EventDataChoice{mapId, renameId, true};
}

EventDataChoice Failed()
{
    // Differs from Chosen(0) only in the result: both build no map, but this one makes the
    // record's event-data step report failure.
    return EventDataChoice{0, 0, false};
}

// The storage driver's events by event code (low 16 bits of the event id).
EventDataChoice ChooseDiskDriverData(Layvex* record)
{
    DataField* eventId = record->GetField(idEventId);
    if (!eventId || !record->GetField(idEventData))
        return Failed();
    // The upper half of the event id is dropped, so 0xC004000B gives code 11. Several codes share
    // one map class and differ only in the row whose id and name the built map takes.
    const WORD code = static_cast<WORD>(eventId->GetInt());
    switch (code) {
    case 0:
        return Chosen(MapIds::MAP_QZHLoad);
    case 1:
        return Chosen(MapIds::MAP_QZHNotLoad);
    case 2:
        return Chosen(MapIds::MAP_QZHSCSIHdr);
    case 6:
        return Chosen(MapIds::MAP_QZHFailSafeLock, MapIds::IOSeekError);
    case 7:
        return Chosen(MapIds::MAP_QZHFailSafeLock, MapIds::IOBadBlock);
    case 11:
        return Chosen(MapIds::MAP_QZHFailSafeLock, MapIds::IOControllerError);
    case 15:
        return Chosen(MapIds::MAP_QZHFailSafeLock, MapIds::IONotReady);
    case 33:
        return Chosen(MapIds::MAP_QZHFailSafeLock, MapIds::IORecoveredViaECC);
    case 256:
        return Chosen(MapIds::MAP_QZHFailSafeLock);
    default:
        break;
    }
    DataField* dataLength = record->GetField(idDataLength);
    if (!dataLength)
        return Failed();
    // An unlisted code is accepted only with storage console data; this path does not go on to
    // ChooseByData.
    if (IsStorageConsoleData(ReadableEventData(record), static_cast<DWORD>(dataLength->GetInt())))
        return Chosen(MapIds::MAP_StorageHdr);
    return Failed();
}

// Without a choice by source: what the data's first bytes say.
EventDataChoice ChooseByData(Layvex* record)
{
    DataField* dataLength = record->GetField(idDataLength);
    if (!dataLength || !record->GetField(idEventData))
        return Failed();
    const DWORD length = static_cast<DWORD>(dataLength->GetInt());
    const EventDataBytes bytes = ReadableEventData(record);
    if (!bytes.data)
        return Failed();
    if (IsFruFrame(bytes, length))
        return Chosen(MapIds::MAP_FRU);
    if (IsCommonEventHeader(bytes, length))
        return Chosen(MapIds::MAP_NTCEH);
    if (IsOldExtendedHeader(bytes, length))
        return Chosen(MapIds::MAP_NTXHdr);
    return Failed();
}

}  // namespace

EventDataBytes ReadableEventData(Layvex* record)
{
    EventDataBytes bytes;
    DataField* data = record ? record->GetField(idEventData) : nullptr;
    DataField* dataLength = record ? record->GetField(idDataLength) : nullptr;
    const BYTE* buffer = record ? record->GetData() : nullptr;
    if (!data || !dataLength || !data->GetData() || !buffer)
        return bytes;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const auto at = reinterpret_cast<std::uintptr_t>(data->GetData());
    const DWORD length = record->GetMapSize();
    // The addresses are compared as integers because the field may point outside the buffer, where
    // ordering raw pointers is not defined. The first test must precede the subtraction, which
    // would otherwise wrap.
    if (at < start || at - start >= length)
        return bytes;
    const DWORD room = length - static_cast<DWORD>(at - start);
    const ULONGLONG wanted = dataLength->GetInt();
    bytes.data = data->GetData();
    // In a 300-byte buffer with data at offset 250, a Data Length of 80 is cut to the 50 bytes
    // that remain, while one of 20 is kept.
    bytes.size = wanted < room ? static_cast<DWORD>(wanted) : room;
    return bytes;
}

EventDataChoice ChooseEventData(Layvex* record)
{
    DataField* source = record->GetField(idSourceName);
    if (source) {
        // A source field without bytes has nothing to choose by, so the answer is no map and
        // success.
        if (!source->GetData())
            return Chosen(0);
        // Names have to be narrowed by now: in UTF-16 the zero high byte of the first letter would
        // end the string, and "qzhdisk" would read as "q".
        const std::string name = FirstStringOf(source);
        if (SameName(name, "qzhdisk"))
            return ChooseDiskDriverData(record);
        if (SameName(name, "qzhService") || SameName(name, "ZozorEveze") || SameName(name, "qzh22-1"))
            return record->GetField(idEventData) ? Chosen(MapIds::MAP_StorageHdr) : Failed();
        if (SameName(name, "QZTTest"))
            return record->GetField(idEventData) ? Chosen(MAP_QZTTest::MapId) : Failed();
        const EventDataBytes bytes = ReadableEventData(record);
        // Tried before the general content tests, so data that passes as a SCSI I/O error is not
        // considered for the FRU, common event or extended headers.
        if (bytes.data && CIOErrorlogMap::isScsiIOError(bytes.data, bytes.size))
            return Chosen(CIOErrorlogMap::MapId);
    }
    return ChooseByData(record);
}

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow TestEvent[] = {
    {1, "Sorvik NT Test", bytes, 0, decoder, DecodeTestEventText},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QZTTest)

bool MAP_QZTTest::DefineFields()
{
    const bool added = AddFields(*this, TestEvent);
    SuppressHdrXlat();
    atag("QZTTEST", "QZTTest");
    return added;
}

void DecodeTestEventText(Xlate* line, DataField*)
{
    if (!line)
        return;
    line->name = "";
    // When the array cannot be allocated, the line keeps its empty label and gets no text.
    if (!line->AllocValueArray(3))
        return;
    line->values[0] = "This is a test event to test the Auto Analysis & Notification";
    line->values[1] = "features.  It was generated from the 'Test' button of the";
    line->values[2] = "Automatic Analysis & Notification Manager control panel applet.";
}
