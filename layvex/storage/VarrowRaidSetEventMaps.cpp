#include "layvex/storage/VarrowRaidSetEventMaps.h"

#include <algorithm>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/VarrowEventDecoders.h"
#include "layvex/storage/VarrowRaidHdrMap.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow RaidSetRows[] = {
    {1, "RaidSet", map, 0, dflt},
};

constexpr FieldRow RebuildStartedRows[] = {
    {1, "RaidSet", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI Id", uint, 1, dflt},
    {4, "Pad", bytes, 2, no},
};

constexpr FieldRow CreateCompletedRows[] = {
    {1, "RaidSet", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI Id", uint, 1, dflt},
    {4, "Status", uint, 1, decoder, DecodeSuccessFailure},
    {5, "Pad", bytes, 1, no},
};

constexpr FieldRow DroppedDriveRows[] = {
    {1, "RaidSet", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI Id", uint, 1, dflt},
    {4, "Reason", uint, 1, decoder, DecodeDriveDropReason},
    {5, "Pad", bytes, 1, no},
};

constexpr FieldRow ReassignBlockRows[] = {
    {1, "RaidSet", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI Id", uint, 1, dflt},
    {4, "Status", uint, 1, decoder, DecodeSuccessFailure},
    {5, "Pad", uint, 1, no},
    {6, "SCDRP debug ptr", uint, 4, hex},
    {7, "CDRP debug ptr", uint, 4, hex},
    {8, "Reassigned Virtual Block Number", uint, 4, hex},
    {9, "Reassigned Physical Block Number", uint, 4, hex},
};

constexpr FieldRow AddSpareStartedRows[] = {
    {1, "Channel", uint, 1, dflt},
    {2, "SCSI Id", uint, 1, dflt},
    {3, "Type", uint, 1, decoder, DecodeSpareKind},
    {4, "Pad", bytes, 1, no},
};

// A count of the raid set header read as a signed byte; 0 without the header or the field, or when
// the field lies beyond the data.
int RaidSetCount(CVarrowRaidHdrMap* raidSet, WORD id)
{
    const std::span<const BYTE> count = FieldSpan(raidSet ? raidSet->GetField(id) : nullptr);
    return count.empty() ? 0 : static_cast<signed char>(count.front());
}

// The (channel, SCSI id) pair of each member drive, from field `first` on.
bool AddMembers(Layvex& map, WORD first, int members)
{
    bool ok = true;
    for (int i = 0; i < members; ++i) {
        const auto channel = static_cast<WORD>(first + 2 * i);
        const FieldRow member[] = {
            {channel, "Channel", uint, 1, dflt},
            {static_cast<WORD>(channel + 1), "SCSI Id", uint, 1, dflt},
        };
        ok &= AddFields(map, member);
    }
    return ok;
}

// One "Redundant group" per redundancy group, from field `first` on.
bool AddGroups(Layvex& map, WORD first, int groups)
{
    bool ok = true;
    for (int j = 0; j < groups; ++j) {
        const FieldRow group[] = {{static_cast<WORD>(first + j), "Redundant group", uint, 1, dflt}};
        ok &= AddFields(map, group);
    }
    return ok;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowCreateStartedEventMap)

bool CVarrowCreateStartedEventMap::DefineFields()
{
    bool ok = true;
    CVarrowRaidHdrMap* raidSet = AddRaidSetRows(*this, RaidSetRows, ok);
    ok &= AddMembers(*this, 2, RaidSetCount(raidSet, CVarrowRaidHdrMap::idNumberOfMembers));
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRebuildStartedEventMap)

bool CVarrowRebuildStartedEventMap::DefineFields()
{
    bool ok = true;
    AddRaidSetRows(*this, RebuildStartedRows, ok);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowCreateCompletedEventMap)

bool CVarrowCreateCompletedEventMap::DefineFields()
{
    bool ok = true;
    AddRaidSetRows(*this, CreateCompletedRows, ok);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowDroppedDriveEventMap)

bool CVarrowDroppedDriveEventMap::DefineFields()
{
    bool ok = true;
    AddRaidSetRows(*this, DroppedDriveRows, ok);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowValidationConflictEventMap)

// One "Redundant group" per group, then the member pairs from the first id after them.
bool CVarrowValidationConflictEventMap::DefineFields()
{
    bool ok = true;
    CVarrowRaidHdrMap* raidSet = AddRaidSetRows(*this, RaidSetRows, ok);
    const int groups = std::max(RaidSetCount(raidSet, CVarrowRaidHdrMap::idNumberOfRedundancyGroups), 0);
    ok &= AddGroups(*this, 2, groups);
    ok &= AddMembers(*this, static_cast<WORD>(2 + groups), RaidSetCount(raidSet, CVarrowRaidHdrMap::idNumberOfMembers));
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowReassignBlockEventMap)

CVarrowReassignBlockEventMap::CVarrowReassignBlockEventMap(BYTE* data, DWORD length, Unbuilt)
    : Layvex(MapId, data, length)
{
}

CVarrowReassignBlockEventMap::CVarrowReassignBlockEventMap(DataField* parentField, Layvex* parent, Unbuilt)
    : Layvex(MapId, parentField, parent)
{
}

bool CVarrowReassignBlockEventMap::DefineFields()
{
    bool ok = true;
    AddRaidSetRows(*this, ReassignBlockRows, ok);
    return ok;
}

CVarrowForcedErrorWrittenEventMap::CVarrowForcedErrorWrittenEventMap(BYTE* data, DWORD length)
    : CVarrowReassignBlockEventMap(data, length, Unbuilt{})
{
    BuildLayvex(this);
}

CVarrowForcedErrorWrittenEventMap::CVarrowForcedErrorWrittenEventMap(DataField* parentField, Layvex* parent)
    : CVarrowReassignBlockEventMap(parentField, parent, Unbuilt{})
{
    BuildChildMap(this);
}

bool CVarrowForcedErrorWrittenEventMap::DefineFields()
{
    const bool ok = CVarrowReassignBlockEventMap::DefineFields();
    DataField* block = GetField(idVirtualBlockNumber);
    if (!block)
        return false;
    block->SetName("Forced Error Virtual Block Number");
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowAddSpareStartedEventMap)

bool CVarrowAddSpareStartedEventMap::DefineFields()
{
    return AddFields(*this, AddSpareStartedRows);
}
