#include "layvex/headers/NTEventData.h"

#include <strings.h>
#include <cstdint>
#include <cstring>

#include "layvex/headers/NTFieldText.h"
#include "layvex/ioerror/IOErrorlogMap.h"

namespace {

constexpr WORD MAP_ID_NTCEH = 3;
constexpr WORD MAP_ID_NTXHDR = 4;
constexpr WORD MAP_ID_FRU = 7;
constexpr WORD MAP_ID_QZH_LOAD = 69;
constexpr WORD MAP_ID_QZH_NOT_LOAD = 70;
constexpr WORD MAP_ID_QZH_FAILSAFE_LOCK = 71;
constexpr WORD MAP_ID_STORAGE_HDR = 72;
constexpr WORD MAP_ID_QZH_SCSI_HDR = 73;
constexpr WORD MAP_ID_QZTTEST = 102;

DWORD Read32(const BYTE* p)
{
    return DWORD{p[0]} | DWORD{p[1]} << 8 | DWORD{p[2]} << 16 | DWORD{p[3]} << 24;
}

ULONGLONG Read64(const BYTE* p)
{
    return ULONGLONG{Read32(p)} | ULONGLONG{Read32(p + 4)} << 32;
}

bool SameName(const std::string& name, const char* wanted)
{
    return strcasecmp(name.c_str(), wanted) == 0;
}

// A system FRU frame: its length at 8, and at 0 the sum of the 64-bit words from 8 on.
bool IsFruFrame(const EventDataBytes& bytes, DWORD length)
{
    if (bytes.size < 12 || Read32(bytes.data + 8) != length)
        return false;
    const DWORD end = length & ~7u;
    if (end > bytes.size)
        return false;
    ULONGLONG sum = 0;
    for (DWORD at = 8; at + 8 <= end; at += 8)
        sum += Read64(bytes.data + at);
    return Read64(bytes.data) == sum;
}

bool IsStorageConsoleData(const EventDataBytes& bytes, DWORD length)
{
    return bytes.size >= 12 && Read32(bytes.data) == 0xFFFFFFFD && Read32(bytes.data + 8) == length;
}

bool IsCommonEventHeader(const EventDataBytes& bytes, DWORD length)
{
    return bytes.size >= 12 && Read32(bytes.data) == 0xFFFFFFFE && Read32(bytes.data + 8) == length;
}

bool IsOldExtendedHeader(const EventDataBytes& bytes, DWORD length)
{
    return bytes.size >= 8 && Read32(bytes.data + 4) == length;
}

EventDataChoice Chosen(WORD mapId, WORD renameId = 0)
{
    return EventDataChoice{mapId, renameId, true};
}

EventDataChoice Failed()
{
    return EventDataChoice{0, 0, false};
}

// The storage driver's events by event code (low 16 bits of the event id).
EventDataChoice ChooseDiskDriverData(Layvex* record)
{
    DataField* eventId = record->GetField(6);
    if (!eventId || !record->GetField(20))
        return Failed();
    const WORD code = static_cast<WORD>(eventId->GetInt());
    switch (code) {
    case 0:
        return Chosen(MAP_ID_QZH_LOAD);
    case 1:
        return Chosen(MAP_ID_QZH_NOT_LOAD);
    case 2:
        return Chosen(MAP_ID_QZH_SCSI_HDR);
    case 6:
        return Chosen(MAP_ID_QZH_FAILSAFE_LOCK, 74);
    case 7:
        return Chosen(MAP_ID_QZH_FAILSAFE_LOCK, 75);
    case 11:
        return Chosen(MAP_ID_QZH_FAILSAFE_LOCK, 76);
    case 15:
        return Chosen(MAP_ID_QZH_FAILSAFE_LOCK, 77);
    case 33:
        return Chosen(MAP_ID_QZH_FAILSAFE_LOCK, 78);
    case 256:
        return Chosen(MAP_ID_QZH_FAILSAFE_LOCK);
    default:
        break;
    }
    DataField* dataLength = record->GetField(14);
    if (!dataLength)
        return Failed();
    if (IsStorageConsoleData(ReadableEventData(record), static_cast<DWORD>(dataLength->GetInt())))
        return Chosen(MAP_ID_STORAGE_HDR);
    return Failed();
}

// Without a choice by source: what the data's first bytes say.
EventDataChoice ChooseByData(Layvex* record)
{
    DataField* dataLength = record->GetField(14);
    if (!dataLength || !record->GetField(20))
        return Failed();
    const DWORD length = static_cast<DWORD>(dataLength->GetInt());
    const EventDataBytes bytes = ReadableEventData(record);
    if (!bytes.data)
        return Failed();
    if (IsFruFrame(bytes, length))
        return Chosen(MAP_ID_FRU);
    if (IsCommonEventHeader(bytes, length))
        return Chosen(MAP_ID_NTCEH);
    if (IsOldExtendedHeader(bytes, length))
        return Chosen(MAP_ID_NTXHDR);
    return Failed();
}

}  // namespace

EventDataBytes ReadableEventData(Layvex* record)
{
    EventDataBytes bytes;
    DataField* data = record ? record->GetField(20) : nullptr;
    DataField* dataLength = record ? record->GetField(14) : nullptr;
    const BYTE* buffer = record ? record->GetData() : nullptr;
    if (!data || !dataLength || !data->GetData() || !buffer)
        return bytes;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const auto at = reinterpret_cast<std::uintptr_t>(data->GetData());
    const DWORD length = record->GetMapSize();
    if (at < start || at - start >= length)
        return bytes;
    const DWORD room = length - static_cast<DWORD>(at - start);
    const ULONGLONG wanted = dataLength->GetInt();
    bytes.data = data->GetData();
    bytes.size = wanted < room ? static_cast<DWORD>(wanted) : room;
    return bytes;
}

EventDataChoice ChooseEventData(Layvex* record)
{
    DataField* source = record->GetField(16);
    if (source) {
        if (!source->GetData())
            return Chosen(0);
        const std::string name = FirstStringOf(source);
        if (SameName(name, "qzhdisk"))
            return ChooseDiskDriverData(record);
        if (SameName(name, "qzhService") || SameName(name, "ZozorEveze") || SameName(name, "qzh22-1"))
            return record->GetField(20) ? Chosen(MAP_ID_STORAGE_HDR) : Failed();
        if (SameName(name, "QZTTest"))
            return record->GetField(20) ? Chosen(MAP_ID_QZTTEST) : Failed();
        const EventDataBytes bytes = ReadableEventData(record);
        if (bytes.data && CIOErrorlogMap::isScsiIOError(bytes.data, bytes.size))
            return Chosen(CIOErrorlogMap::MapId);
    }
    return ChooseByData(record);
}
