/*
 * Lays out an NT event log record and builds the map of its event data. DefineFields adds the
 * fixed fields and names, places the SID, strings and data by the offsets stored in the record,
 * and supplies a missing signature where writing is allowed. BuildEventData then sets the record's
 * size, narrows UTF-16 text in a private copy, and only after that asks ChooseEventData for a
 * child map, because the choice compares 8-bit source names. The display lines are added last, in
 * an order of their own.
 */
#include "layvex/headers/NTHdr.h"

#include <cstddef>
#include <span>

#include "layvex/framework/FieldTable.h"
#include "layvex/headers/EventDescription.h"
#include "layvex/headers/NTEventData.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/headers/StorageHdr.h"
#include "layvex/ioerror/IOErrorlogMap.h"
#include "layvex/platform/ConfigFrame.h"
#include "port/win32/EventLogRecord.h"
#include "util/WideText.h"

namespace {

constexpr DWORD FIXED_PART = sizeof(EVENTLOGRECORD);
constexpr DWORD SOURCE_NAME_AT = FIXED_PART;

using enum DataFieldType;
using enum Shown;
using enum MAP_NTHdr::FieldId;

// The record in field order. Lines are listed apart, in the order the record shows them.
constexpr FieldRow RecordRows[] = {
    {idLength, "Length", uint, 4, no},
    {idReserved, "Reserved", uint, 4, no},
    {idRecordNumber, "Record Number", uint, 4, no},
    {idTimeGenerated, "Time Generated", uint, 4, no},
    {idTimeWritten, "Time Written", uint, 4, no},
    {idEventId, "Event ID", uint, 4, no},
    {idEventType, "Event Type", uint, 2, no},
    {idNumberOfStrings, "Number of Strings", uint, 2, no},
    {idEventCategory, "Event Category", uint, 2, no},
    {idReservedFlags, "Reserved Flags", uint, 2, no},
    {idClosingRecordNumber, "Closing Record Number", uint, 4, no},
    {idStringOffset, "String Offset", uint, 4, no},
    {idUserSidLength, "User SID Length", uint, 4, no},
    {idUserSidOffset, "User SID Offset", uint, 4, no},
    {idDataLength, "Data Length", uint, 4, no},
    {idDataOffset, "Data Offset", uint, 4, no},
    {idSourceName, "Source Name", string, 0, no},
    {idComputerName, "Computer Name", string, 0, no},
    {idUserSid, "User SID", bytes, 0, no, nullptr, 4},
    {idStrings, "Strings", string, 0, no},
    {idEventData, "Event Data", map, 0, no},
    {idTrailingLength, "Length", uint, 4, no, nullptr, 4},
};

constexpr LineRow Lines[] = {
    {idRecordNumber, dflt},
    {idComputerName, dflt},
    {idSourceName, dflt},
    {idUserSid, decoder, DecodeUserSid},
    {idEventId, dflt, DecodeEventId},
    {idEventType, decoder, DecodeEventType},
    {idEventCategory, dflt},
    {idTimeGenerated, decoder, DecodeEventTime},
    {idTimeWritten, decoder, DecodeEventTime},
    {idStrings, decoder, DecodeEventDescription},
    {idEventData, dflt},
};

// An NT record the map rewrites: its source name may be UTF-16, or it lacks its signature.
bool NeedsOwnRecord(const BYTE* data, DWORD length)
{
    if (!data)
        return false;
    const bytes::Span record(data, length);
    // A record too short to hold Reserved does not compare equal to 0, so it asks for no copy on
    // that ground.
    return bytes::IsUtf16Text(record, SOURCE_NAME_AT, length) ||
           bytes::Le32(record, offsetof(EVENTLOGRECORD, Reserved)) == 0u;
}

// The child map chosen for "Event Data".
Layvex* NewEventDataMap(WORD mapId, DataField* field, Layvex* record)
{
    switch (mapId) {
    case MAP_NTCEH::MapId:
        return NewChildMap<MAP_NTCEH>(field, record);
    case MapIds::MAP_NTXHdr:
        return NewChildMap<MAP_NTXHdr>(field, record);
    case MAP_FRU::MapId:
        return NewChildMap<MAP_FRU>(field, record);
    case MAP_StorageHdr::MapId:
        return NewChildMap<MAP_StorageHdr>(field, record);
    case MAP_QZTTest::MapId:
        return NewChildMap<MAP_QZTTest>(field, record);
    case CIOErrorlogMap::MapId:
        return NewChildMap<CIOErrorlogMap>(field, record);
    case MAP_QZHLoad::MapId:
        return NewChildMap<MAP_QZHLoad>(field, record);
    case MAP_QZHNotLoad::MapId:
        return NewChildMap<MAP_QZHNotLoad>(field, record);
    case MAP_QZHFailSafeLock::MapId:
        return NewChildMap<MAP_QZHFailSafeLock>(field, record);
    case MAP_QZHSCSIHdr::MapId:
        return NewChildMap<MAP_QZHSCSIHdr>(field, record);
    // An id that ChooseEventData can return needs a case here; without one no child is built, yet
    // the step still reports the choice's result.
    default:
        return nullptr;
    }
}

}  // namespace

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_NTHdr, NeedsOwnRecord)

bool MAP_NTHdr::DefineFields()
{
    // Each placed field is added with its controls, while it is the last: set after the whole record,
    // every control would lay the rest of the record out again.
    const std::span<const FieldRow> rows(RecordRows);
    // Index of the first field placed by an offset. Rows 0 to 17 are laid one after another, rows
    // 18 to 20 get controls, and row 21 is the trailing length. The assertion stops the build if a
    // row is inserted before them without adjusting this number.
    constexpr std::size_t sidAt = 18;
    static_assert(RecordRows[sidAt].id == idUserSid && RecordRows[sidAt + 1].id == idStrings &&
                  RecordRows[sidAt + 2].id == idEventData);
    bool ok = AddFields(*this, rows.first(sidAt));
    ok &= AddControlledField(*this, rows[sidAt], {.offset = idUserSidOffset, .size = idUserSidLength});
    ok &= AddControlledField(*this, rows[sidAt + 1], {.offset = idStringOffset, .elements = idNumberOfStrings});
    ok &= AddControlledField(*this, rows[sidAt + 2], {.offset = idDataOffset, .size = idDataLength});
    ok &= AddFields(*this, rows.subspan(sidAt + 3));
    for (WORD id : {idLength, idTrailingLength})
        if (DataField* length = GetField(id))
            GlobalSizeField(length);
        else
            ok = false;
    // A record without its signature gets it, in a template or in the map's own copy of the record.
    DataField* reserved = GetField(idReserved);
    if (reserved && reserved->GetData() && reserved->GetInt() == 0 && MayWrite(*this))
        reserved->ModifyIntValue(ELF_LOG_SIGNATURE);
    for (WORD id : {idTimeGenerated, idTimeWritten})
        if (DataField* time = GetField(id))
            TimeField(time);
        else
            ok = false;

    // Has to follow the controls above, since the choice reads the data at the place and length
    // they give it.
    if (!BuildEventData())
        ok = false;

    AddLines(*this, Lines);
    Protect(idLength, idTrailingLength);
    return ok;
}

bool MAP_NTHdr::BuildEventData()
{
    DataField* length = GetField(idLength);
    if (!length)
        return false;
    if (length->GetData()) {
        const DWORD recordLength = static_cast<DWORD>(length->GetInt());
        SetAbsSize(recordLength);
        // The trailing length is taken from the record's end only when that end lies in the buffer.
        if (GetData() && recordLength >= FIXED_PART && recordLength <= GetMapSize())
            SetFieldData(idTrailingLength, GetData() + recordLength - 4);
    }

    DataField* source = GetField(idSourceName);
    // A layout without a buffer has no source bytes; it is complete without a child and counts as
    // success.
    if (source && !source->GetData())
        return true;
    // Narrowing overwrites the record, so it is limited to a private copy and to one run.
    if (source && !m_namesNarrowed && IsPrivate(*this))
        NarrowNames();

    const EventDataChoice choice = ChooseEventData(this);
    DataField* data = GetField(idEventData);
    if (choice.mapId && ReadableEventData(this).data) {
        Layvex* child = NewEventDataMap(choice.mapId, data, this);
        // The renamed child keeps its class: a disk driver event with code 11 builds
        // MAP_QZHFailSafeLock under the id and name of IOControllerError.
        if (child && choice.renameId) {
            child->SetName(GetMapName(choice.renameId));
            child->SetID(choice.renameId);
        }
    }
    // The result comes from the choice alone, so a child that could not be built does not turn it
    // into a failure.
    return choice.result;
}

// Narrows UTF-16 names and strings to 8 bits where they lie. Only ever called on a private copy, which a
// child has too when its field's bytes needed one.
void MAP_NTHdr::NarrowNames()
{
    DataField* source = GetField(idSourceName);
    BYTE* const start = GetData();
    BYTE* const end = start + GetMapSize();
    BYTE* const name = source->GetData();
    const bytes::Span record(start, GetMapSize());
    // The caller has already checked that the source field exists and has bytes. A name before the
    // buffer is refused first, because the offset passed on would wrap.
    if (name < start || !bytes::IsUtf16Text(record, name - start, record.size()))
        return;

    // Both names must end before the user SID (and inside the buffer), or nothing is narrowed.
    DataField* sid = GetField(idUserSid);
    // Without a SID position the bound is the name itself, which makes the limit 0 and leaves the
    // record untouched.
    BYTE* bound = sid && sid->GetData() ? sid->GetData() : name;
    if (bound > end)
        bound = end;
    const DWORD limit = bound > name ? static_cast<DWORD>(bound - name) / 2 : 0;
    const std::size_t nameAt = static_cast<std::size_t>(name - start);
    auto unitAt = [&](DWORD unit) {
        return bytes::Le16(record, nameAt + 2ull * unit).value_or(0);
    };
    DWORD unit = 0;
    while (unit < limit && unitAt(unit) != 0)
        ++unit;
    // Steps over the terminator to the computer name. For "AB" and "CD" the units are A, B, 0, C,
    // D, 0: sourceUnits is 2, the second scan runs from 3 to 5, and computerUnits becomes 5 - 2 -
    // 1 = 2.
    const DWORD sourceUnits = unit++;
    while (unit < limit && unitAt(unit) != 0)
        ++unit;
    // Reaching the limit means that one of the terminators was not found. This is the last exit
    // before bytes are changed.
    if (unit >= limit)
        return;
    const DWORD computerUnits = unit - sourceUnits - 1;

    m_namesNarrowed = true;
    // Ascending order is required: each byte is read at or beyond the place it is written to, so
    // nothing is overwritten before it is read. Only the low byte of each unit is kept.
    for (DWORD k = 0; k < sourceUnits; ++k)
        name[k] = name[2 * k];
    name[sourceUnits] = 0;
    SetFieldLength(source, sourceUnits + 1);

    // Both positions count the source's terminator. With a source of two units the wide computer
    // name starts at byte 6 and its narrow form at byte 3, so the field needs a new address as
    // well as a new length.
    BYTE* const wideComputer = name + 2 * (sourceUnits + 1);
    BYTE* const computer = name + sourceUnits + 1;
    for (DWORD k = 0; k < computerUnits; ++k)
        computer[k] = wideComputer[2 * k];
    computer[computerUnits] = 0;
    SetFieldData(idComputerName, computer);
    SetFieldLength(idComputerName, computerUnits + 1);

    DataField* strings = GetField(idStrings);
    if (!strings || strings->GetSize() == 0)
        return;
    BYTE* const first = strings->GetData();
    if (first && first >= start && bytes::IsUtf16Text(record, first - start, record.size())) {
        // Reading never reaches "Event Data": a string that would cross it is cut there.
        DataField* data = GetField(idEventData);
        BYTE* stop = end;
        // Event data that starts before the strings pulls the stop back to their first byte, so
        // the first read fails and nothing is written.
        if (data && data->GetData() && data->GetData() <= end)
            stop = data->GetData() < first ? first : data->GetData();
        const bytes::Span readable(start, static_cast<std::size_t>(stop - start));
        std::size_t read = static_cast<std::size_t>(first - start);
        BYTE* write = first;
        // The strings are packed one behind the other: "Hi" with its terminator shrinks from six
        // bytes to three, and the next string is written directly after it. Writing does not
        // overtake reading, as each unit read yields at most one byte.
        for (DWORD k = 0; k < strings->GetElements(); ++k) {
            bool cut = false;
            for (;;) {
                const std::optional<WORD> u = bytes::Le16(readable, read);
                if (!u) {
                    cut = true;
                    break;
                }
                read += 2;
                if (*u == 0)
                    break;
                *write++ = static_cast<BYTE>(*u);
            }
            // A cut string is still terminated if there is room before the stop; the loop then
            // ends and later elements are not read.
            if (write < stop)
                *write++ = 0;
            if (cut)
                break;
        }
    }
    // Also reached when the strings were already 8-bit and nothing was rewritten.
    SetFieldLength(strings, strings->GetSize());
}
