#include "layvex/headers/NTHdr.h"

#include "layvex/headers/EventDescription.h"
#include "layvex/headers/NTEventData.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/StorageHdr.h"
#include "layvex/ioerror/IOErrorlogMap.h"

namespace {

constexpr WORD MAP_ID_NTHDR = 2;
constexpr DWORD RECORD_SIGNATURE = 0x654C664C;  // "LfLe"
constexpr DWORD FIXED_PART = 56;

// An NT record whose source name may be UTF-16: the name's second byte is 0.
bool MayHoldWideNames(const BYTE* data, DWORD length)
{
    return data && length > FIXED_PART + 1 && data[FIXED_PART + 1] == 0;
}

WORD UnitAt(const BYTE* p)
{
    return static_cast<WORD>(p[0] | p[1] << 8);
}

// The child map chosen for "Event Data". The classes of the storage driver's events and the system
// FRU frame are built here as they are added to the library; until then their data stay without a
// child, shown as hexadecimal.
Layvex* NewEventDataMap(WORD mapId, DataField* field, Layvex* record)
{
    switch (mapId) {
    case 3:
        return NewChildMap<MAP_NTCEH>(field, record);
    case 4:
        return NewChildMap<MAP_NTXHdr>(field, record);
    case MAP_StorageHdr::MapId:
        return NewChildMap<MAP_StorageHdr>(field, record);
    case 102:
        return NewChildMap<MAP_QZTTest>(field, record);
    case CIOErrorlogMap::MapId:
        return NewChildMap<CIOErrorlogMap>(field, record);
    default:
        return nullptr;
    }
}

}  // namespace

MAP_NTHdr::MAP_NTHdr(BYTE* data, DWORD length)
    : PrivateRecord(data, length, MayHoldWideNames(data, length)), Layvex(MAP_ID_NTHDR, Record(data), length)
{
    BuildLayvex(this);
}

MAP_NTHdr::MAP_NTHdr(DataField* parentField, Layvex* parent)
    : PrivateRecord(nullptr, 0, false), Layvex(MAP_ID_NTHDR, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_NTHdr::DefineFields()
{
    bool ok = true;
    auto add = [&](WORD id, const char* name, DataFieldType type, DWORD length, WORD align = 0) {
        DataField* field = nullptr;
        if (!AddField(id, name, type, length, align, &field))
            ok = false;
        return field;
    };
    constexpr auto uint = DataFieldType::uint;

    if (DataField* length = add(1, "Length", uint, 4))
        GlobalSizeField(length);
    else
        ok = false;
    DataField* reserved = add(2, "Reserved", uint, 4);
    // A record built from templates gets its signature; a record read is never written.
    if (reserved && (GetFlags() & LVX_BUILD_MODE) && reserved->GetData() && reserved->GetInt() == 0)
        reserved->ModifyIntValue(RECORD_SIGNATURE);
    add(3, "Record Number", uint, 4);
    if (DataField* generated = add(4, "Time Generated", uint, 4))
        TimeField(generated);
    else
        ok = false;
    if (DataField* written = add(5, "Time Written", uint, 4))
        TimeField(written);
    else
        ok = false;
    add(6, "Event ID", uint, 4);
    add(7, "Event Type", uint, 2);
    add(8, "Number of Strings", uint, 2);
    add(9, "Event Category", uint, 2);
    add(2, "Reserved Flags", uint, 2);
    add(10, "Closing Record Number", uint, 4);
    add(11, "String Offset", uint, 4);
    add(12, "User SID Length", uint, 4);
    add(13, "User SID Offset", uint, 4);
    add(14, "Data Length", uint, 4);
    add(15, "Data Offset", uint, 4);
    add(16, "Source Name", DataFieldType::string, 0);
    add(17, "Computer Name", DataFieldType::string, 0);
    add(18, "User SID", DataFieldType::bytes, 0, 4);
    OffsetControl(18, 13, 0);
    SizeControl(18, 12);
    add(19, "Strings", DataFieldType::string, 0);
    OffsetControl(19, 11, 0);
    ElementControl(19, 8);
    add(20, "Event Data", DataFieldType::map, 0);
    OffsetControl(20, 15, 0);
    SizeControl(20, 14);
    if (DataField* trailer = add(21, "Length", uint, 4, 4))
        GlobalSizeField(trailer);
    else
        ok = false;

    if (!BuildEventData())
        ok = false;

    xlat(3, dtDefault, nullptr, nullptr);
    xlat(17, dtDefault, nullptr, nullptr);
    xlat(16, dtDefault, nullptr, nullptr);
    xlat(18, dtCallback, DecodeUserSid, nullptr);
    xlat(6, dtDefault, DecodeEventId, nullptr);
    xlat(7, dtCallback, DecodeEventType, nullptr);
    xlat(9, dtDefault, nullptr, nullptr);
    xlat(4, dtCallback, DecodeEventTime, nullptr);
    xlat(5, dtCallback, DecodeEventTime, nullptr);
    xlat(19, dtCallback, DecodeEventDescription, nullptr);
    xlat(20, dtDefault, nullptr, nullptr);
    Protect(1, 21);
    return ok;
}

bool MAP_NTHdr::BuildEventData()
{
    DataField* length = GetField(1);
    if (!length)
        return false;
    if (length->GetData()) {
        const DWORD recordLength = static_cast<DWORD>(length->GetInt());
        SetAbsSize(recordLength);
        // The trailing length is taken from the record's end only when that end lies in the buffer.
        if (GetData() && recordLength >= FIXED_PART && recordLength <= GetMapSize())
            SetFieldData(21, GetData() + recordLength - 4);
    }

    DataField* source = GetField(16);
    if (source && !source->GetData())
        return true;
    if (source && !m_namesNarrowed && PrivateRecord::IsPrivate(this))
        NarrowNames();

    const EventDataChoice choice = ChooseEventData(this);
    DataField* data = GetField(20);
    if (choice.mapId && ReadableEventData(this).data) {
        Layvex* child = NewEventDataMap(choice.mapId, data, this);
        if (child && choice.renameId) {
            child->SetName(GetMapName(choice.renameId));
            child->SetID(choice.renameId);
        }
    }
    return choice.result;
}

// Narrows UTF-16 names and strings to 8 bits where they lie. Only ever called on a private copy.
void MAP_NTHdr::NarrowNames()
{
    DataField* source = GetField(16);
    BYTE* const start = GetData();
    BYTE* const end = start + GetMapSize();
    BYTE* const name = source->GetData();
    if (name < start || name + 1 >= end || name[1] != 0)
        return;

    // Both names must end before the user SID (and inside the buffer), or nothing is narrowed.
    DataField* sid = GetField(18);
    BYTE* bound = sid && sid->GetData() ? sid->GetData() : name;
    if (bound > end)
        bound = end;
    const DWORD limit = bound > name ? static_cast<DWORD>(bound - name) / 2 : 0;
    DWORD unit = 0;
    while (unit < limit && UnitAt(name + 2 * unit) != 0)
        ++unit;
    const DWORD sourceUnits = unit++;
    while (unit < limit && UnitAt(name + 2 * unit) != 0)
        ++unit;
    if (unit >= limit)
        return;
    const DWORD computerUnits = unit - sourceUnits - 1;

    m_namesNarrowed = true;
    for (DWORD k = 0; k < sourceUnits; ++k)
        name[k] = name[2 * k];
    name[sourceUnits] = 0;
    SetFieldLength(source, sourceUnits + 1);

    BYTE* const wideComputer = name + 2 * (sourceUnits + 1);
    BYTE* const computer = name + sourceUnits + 1;
    for (DWORD k = 0; k < computerUnits; ++k)
        computer[k] = wideComputer[2 * k];
    computer[computerUnits] = 0;
    SetFieldData(17, computer);
    SetFieldLength(17, computerUnits + 1);

    DataField* strings = GetField(19);
    if (!strings || strings->GetSize() == 0)
        return;
    BYTE* const first = strings->GetData();
    if (first && first >= start && first + 1 < end && first[1] == 0) {
        // Reading never reaches "Event Data": a string that would cross it is cut there.
        DataField* data = GetField(20);
        BYTE* stop = end;
        if (data && data->GetData() && data->GetData() <= end)
            stop = data->GetData() < first ? first : data->GetData();
        const BYTE* read = first;
        BYTE* write = first;
        for (DWORD k = 0; k < strings->GetElements(); ++k) {
            bool cut = false;
            for (;;) {
                if (read + 2 > stop) {
                    cut = true;
                    break;
                }
                const WORD u = UnitAt(read);
                read += 2;
                if (u == 0)
                    break;
                *write++ = static_cast<BYTE>(u);
            }
            if (write < stop)
                *write++ = 0;
            if (cut)
                break;
        }
    }
    SetFieldLength(strings, strings->GetSize());
}

MAP_QZTTest::MAP_QZTTest(BYTE* data, DWORD length) : Layvex(102, data, length)
{
    BuildLayvex(this);
}

MAP_QZTTest::MAP_QZTTest(DataField* parentField, Layvex* parent) : Layvex(102, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_QZTTest::DefineFields()
{
    const bool added = AddField(1, "Sorvik NT Test", DataFieldType::bytes, nullptr);
    SuppressHdrXlat();
    xlat(1, dtCallback, DecodeTestEventText, nullptr);
    atag("QZTTEST", "QZTTest");
    return added;
}
