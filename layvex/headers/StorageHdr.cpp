/*
 * Lays out a storage console event record in the order of its bytes: the fixed header, the counted
 * item list, then the event body. Each step needs the one before it, since the header gives the
 * record's size, the number of items and the classes, and the items decide where the body starts.
 * The classes, and for storage-controller events two bytes within the body, choose a map id, which
 * is then turned into a child map of the body field. A body without a known layout stays a plain
 * field, and that is not an error.
 */
#include "layvex/headers/StorageHdr.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageTemplates.h"
#include "layvex/headers/SwitchTrapMaps.h"
#include "layvex/ioerror/TLVMap.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "util/Bytes.h"

#include <optional>

namespace {

using enum DataFieldType;
using enum Shown;
using enum MAP_StorageHdr::FieldId;

// The 44-byte header, before the item list.
constexpr FieldRow Header[] = {
    {idEventLeader, "Event Leader", uint, 4, hex},
    {idHeaderLength, "Header Length", uint, 4, dflt},
    {idEventLength, "Event Length", uint, 4, dflt},
    {idMajorRevision, "Header Major Revision", uint, 2, dflt},
    {idMinorRevision, "Header Minor Revision", uint, 2, dflt},
    {idOsType, "O/S Type", uint, 4, dflt},
    {idMajorClass, "Major Class", uint, 2, dflt},
    {idMinorClass, "Minor Class", uint, 2, dflt},
    {idSequenceNumber, "Sequence Number", uint, 4, dflt},
    {idReserved1, "Reserved", uint, 4, no},
    {idReserved2, "Reserved", uint, 8, no},
    {idTlvCount, "Number of TLV's", uint, 4, dflt},
};

// The marker, the reserved fields and the item count get no tags. The event body is listed
// although it is not part of the fixed header, so AddTags has to run after the body has been
// added.
constexpr LineRow Tags[] = {
    {idHeaderLength, dflt},
    {idEventLength, dflt},
    {idMajorRevision, dflt},
    {idMinorRevision, dflt},
    {idOsType, dflt},
    {idMajorClass, dflt},
    {idMinorClass, dflt},
    {idSequenceNumber, dflt},
    {idEventBody, dflt},
};

// Where a storage-controller body keeps its template type and flags.
constexpr DWORD TemplateTypeOffset = 36;
constexpr DWORD TemplateFlagsOffset = 37;

struct TlvName {
    WORD type;
    const char* name;
};

// The keys are item types, not raw tags. Types 32 to 35 correspond to tags from 0x400 to 0x47F, as
// the low five bits of a tag are not part of the type.
constexpr TlvName TlvNames[] = {
    {2, "Time"},
    {3, "DSR"},
    {4, "O/S Version"},
    {5, "O/S Build Number"},
    {6, "System Serial Number"},
    {7, "DDR String"},
    {8, "Patch Level"},
    {9, "Computer Name"},
    {10, "Role Based Service Info"},
    {32, "Device Serial Number"},
    {33, "Device ID"},
    {34, "Device Revision Level"},
    {35, "System SCSI Bus Number"},
};

// The caller has already checked that the type byte lies within the buffer. A type without a case,
// 0 included, gives 0 and leaves the body without a child map.
WORD TemplateMapId(BYTE type, const BYTE* body, DWORD available)
{
    switch (type) {
    case 0x01:
        return MapIds::MAP_QZHTemplate01;
    case 0x04:
        return MapIds::MAP_QZHTemplate04;
    case 0x05:
        return MapIds::T05Failover;
    case 0x06:
        return MapIds::MAP_QZHTemplate06;
    case 0x11:
        return MapIds::MAP_QZHTemplate11;
    case 0x12:
        return MapIds::MAP_QZHTemplate12;
    case 0x13:
        return MapIds::MAP_QZHTemplate13;
    case 0x14: {
        // The flags are one byte further on than the type, so a body cut to 37 bytes has a type
        // but no flags, and the reading cannot be chosen.
        if (available <= TemplateFlagsOffset)
            return 0;
        const BYTE flags = body[TemplateFlagsOffset];
        // The order matters when both bits are set: flags of 0xC0 give the TM0 reading, 0x40 gives
        // TM1, and 0x3F gives the plain one.
        if (flags & 0x80)
            return MapIds::MAP_QZHTemplate14TM0;
        if (flags & 0x40)
            return MapIds::MAP_QZHTemplate14TM1;
        return MapIds::MAP_QZHTemplate14;
    }
    case 0x41:
        return MapIds::MAP_QZHTemplate41;
    case 0x51:
        return MapIds::MAP_QZHTemplate51;
    case 0x90:
        return MapIds::MAP_QZHTemplate90;
    default:
        return 0;
    }
}

// The map class of a body layout, built as the child of the body field.
Layvex* NewBodyMap(WORD layoutId, DataField* body, Layvex* parent)
{
    // A new layout needs a case here as well as in the choice of its id; with only the latter, the
    // body silently gets no child. T05Failover has no case, so the caller must replace it first.
    switch (layoutId) {
    case CVarrowEventHdrMap::MapId:
        return NewChildMap<CVarrowEventHdrMap>(body, parent);
    case MAP_Brocade::MapId:
        return NewChildMap<MAP_Brocade>(body, parent);
    case MAP_QZHTemplate01::MapId:
        return NewChildMap<MAP_QZHTemplate01>(body, parent);
    case MAP_QZHTemplate04::MapId:
        return NewChildMap<MAP_QZHTemplate04>(body, parent);
    case MAP_QZHTemplate06::MapId:
        return NewChildMap<MAP_QZHTemplate06>(body, parent);
    case MAP_QZHTemplate11::MapId:
        return NewChildMap<MAP_QZHTemplate11>(body, parent);
    case MAP_QZHTemplate12::MapId:
        return NewChildMap<MAP_QZHTemplate12>(body, parent);
    case MAP_QZHTemplate13::MapId:
        return NewChildMap<MAP_QZHTemplate13>(body, parent);
    case MAP_QZHTemplate14::MapId:
        return NewChildMap<MAP_QZHTemplate14>(body, parent);
    case MAP_QZHTemplate14TM0::MapId:
        return NewChildMap<MAP_QZHTemplate14TM0>(body, parent);
    case MAP_QZHTemplate14TM1::MapId:
        return NewChildMap<MAP_QZHTemplate14TM1>(body, parent);
    case MAP_QZHTemplate41::MapId:
        return NewChildMap<MAP_QZHTemplate41>(body, parent);
    case MAP_QZHTemplate51::MapId:
        return NewChildMap<MAP_QZHTemplate51>(body, parent);
    case MAP_QZHTemplate90::MapId:
        return NewChildMap<MAP_QZHTemplate90>(body, parent);
    default:
        return nullptr;
    }
}

}  // namespace

const char* StorageTlvName(WORD tag)
{
    // A tag of 0x45 is 69, and 69 >> 5 is 2, which gives "Time".
    const WORD type = static_cast<WORD>(tag >> 5);
    for (const TlvName& row : TlvNames)
        if (row.type == type)
            return row.name;
    return nullptr;
}

bool AddStorageTlvItems(Layvex& map, WORD firstId, LONG count)
{
    // With a first id of 14, the ids 14 to 65535 are left, which is 65522 items. The sum is done
    // in LONG because a WORD cannot hold 0x10000.
    const LONG ids = 0x10000 - LONG{firstId};
    // A zero or negative count adds nothing and returns true.
    for (LONG i = 0; i < count; ++i) {
        if (i >= ids)
            return false;
        const WORD id = static_cast<WORD>(firstId + i);
        DataField* item = nullptr;
        if (!map.AddField(id, "TLV", DataFieldType::map, 0, &item) || !item)
            return false;
        map.xlat(id, Layvex::dtDefault, nullptr, nullptr);
        MAP_TLV* tlv = NewChildMap<MAP_TLV>(item, &map);
        DataField* tag = tlv ? tlv->GetField(static_cast<WORD>(MAP_TLV::idTag)) : nullptr;
        if (!tag)
            return false;
        // The name is set before the validity check, so an item that runs past the buffer can
        // still show what it is. Its field and line stay in the map even though the function then
        // returns false.
        if (const char* name = StorageTlvName(static_cast<WORD>(tag->GetInt())))
            item->SetName(name);
        if (!tlv->IsValid())
            return false;
    }
    return true;
}

namespace {

// A record the map fills its marker into.
bool LacksLeader(const BYTE* data, DWORD length)
{
    // Data that is null, or from which the marker cannot be read, does not count as lacking it;
    // only a marker that was read and differs does.
    const auto leader = data ? bytes::Le32({data, length}, 0) : std::nullopt;
    return leader && *leader != MAP_StorageHdr::EventLeader;
}

}  // namespace

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_StorageHdr, LacksLeader)

WORD MAP_StorageHdr::ClassValue(WORD id)
{
    // A missing class field reads as 0, which as a major class matches no body layout.
    DataField* field = GetField(id);
    return field ? static_cast<WORD>(field->GetInt()) : 0;
}

bool MAP_StorageHdr::DefineFields()
{
    bool ok = AddFields(*this, Header);
    // A record without its marker gets it, in a template or in the map's own copy of the record; a
    // record read from a log is never written.
    DataField* leader = GetField(idEventLeader);
    if (leader && leader->IsValid() && leader->GetInt() != EventLeader && MayWrite(*this))
        leader->ModifyIntValue(EventLeader);
    // The size has to be set before the body is built, because BuildEventBody uses GetMapSize() to
    // work out how many bytes the body has.
    if (DataField* eventLength = GetField(idEventLength))
        SetAbsSize(static_cast<DWORD>(eventLength->GetInt()));
    else
        ok = false;

    if (DataField* tlvCount = GetField(idTlvCount))
        ok &= AddStorageTlvItems(*this, idFirstTlv, static_cast<LONG>(tlvCount->GetInt()));
    else
        ok = false;

    // The body's alignment depends on the record's classes.
    const WORD major = ClassValue(idMajorClass);
    const WORD minor = ClassValue(idMinorClass);
    // With no items the header ends at 44, a multiple of 4 but not of 8, so the two alignments can
    // place the body differently. Major class 4 takes 8.
    const WORD align = (minor == 0 && (major == 1 || major == 2)) ? 4 : 8;
    DataField* body = nullptr;
    if (AddField(idEventBody, "Event Body", DataFieldType::map, 0, align, &body) && body)
        ok &= BuildEventBody(body);
    else
        ok = false;
    xlat(idEventBody, dtDefault, nullptr, nullptr);

    AddTags(*this, Tags);
    return ok;
}

// Only major class 4 looks at the body, so other callers may pass null and 0. Byte 36 needs more
// than 36 available bytes.
WORD MAP_StorageHdr::ChooseEventBody(WORD major, WORD minor, const BYTE* body, DWORD available)
{
    if (minor != 0)
        return 0;
    switch (major) {
    case 2:
        return MapIds::MAP_Brocade;
    case 1:
        return MapIds::CVarrowEventHdrMap;
    case 4:
        if (!body || available <= TemplateTypeOffset)
            return 0;
        return TemplateMapId(body[TemplateTypeOffset], body, available);
    default:
        return 0;
    }
}

bool MAP_StorageHdr::BuildEventBody(DataField* body)
{
    const WORD major = ClassValue(idMajorClass);
    const WORD minor = ClassValue(idMinorClass);
    DWORD available = 0;
    if (major == 4 && minor == 0) {
        if (!body->GetData())
            return false;
        // The comparison comes first because both values are unsigned, and a body starting past
        // the end would otherwise wrap to a huge size. With a map size of 208 and a body at 48,
        // 160 bytes are available.
        if (body->IsValid() && body->GetFieldOffset() < GetMapSize())
            available = GetMapSize() - body->GetFieldOffset();
    }
    const WORD chosen = ChooseEventBody(major, minor, body->GetData(), available);
    if (!chosen)
        return true;
    // The failover template has the same fields as T01, so it is built as that class and then
    // given its own name and id. Without the renaming, the child would appear as T01.
    const WORD layout = chosen == MapIds::T05Failover ? MapIds::MAP_QZHTemplate01 : chosen;
    Layvex* child = NewBodyMap(layout, body, this);
    if (child && layout != chosen) {
        child->SetName(GetMapName(chosen));
        child->SetID(chosen);
    }
    return true;
}
