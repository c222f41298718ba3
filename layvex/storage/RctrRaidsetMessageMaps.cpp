#include "layvex/storage/RctrRaidsetMessageMaps.h"

#include <algorithm>
#include <iterator>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/ChildBuilder.h"
#include "layvex/storage/RedundantControllerDecoders.h"

namespace {

using enum DataFieldType;
using enum Shown;

// Field 3 by type of change (the index); the types after these have no field 3.
struct ChangeRow {
    const char* label;
    ChildBuilder child;
};

constexpr ChangeRow ChangeRows[] = {
    {"New Raidset", Child<CVarrowRCTR_RC_NewRaidsetMap>},
    {"Rebuild", Child<CVarrowRCTR_RC_RebuildRaidsetMap>},
    {"Drive Failures", Child<CVarrowRCTR_RC_DrvFailureRaidsetMap>},
    {"Raidset Offline", Child<CVarrowRCTR_RC_DrvFailureRaidsetMap>},
    {"Spare Added", Child<CVarrowRCTR_RC_SpareAddedRaidsetMap>},
};

// Labels with their trailing blanks, as the controller prints them.
constexpr FieldRow RaidsetChangeRows[] = {
    {1, "Raidset Number ", uint, 1, dflt},
    {2, "Type of Change", uint, 1, decoder, DecodeRaidsetChange},
};

constexpr FieldRow NewRaidsetRows[] = {
    {1, "Member Status", uint, 1, decoder, DecodeRaidsetState},
    {2, "Number of Members", uint, 1, dflt},
};
constexpr int NewRaidsetMaxMembers = 77;  // 2 + 2 * 77 = the 156 bytes of the body
constexpr int NewRaidsetMemberBytes = 2;

constexpr FieldRow RebuildRows[] = {
    {1, "Member", uint, 1, dflt},
    {2, "SCSI Id", uint, 1, dflt},
    {3, "Channel", uint, 1, no},
    {4, "Status", uint, 1, decoder, DecodeRaidsetState},
    {5, "Logical unit number", uint, 1, dflt},
    {6, "pad", uint, 149, no},
};

constexpr FieldRow DrvFailureRows[] = {
    {1, "Member", uint, 1, dflt},
    {2, "SCSI Id", uint, 1, dflt},
    {3, "Channel", uint, 1, dflt},
    {4, "pad", uint, 151, no},
};

constexpr FieldRow SpareAddedRows[] = {
    {1, "Status", uint, 1, decoder, DecodeRaidsetState},
    {2, "SCSI Id", uint, 1, dflt},
    {3, "Channel", uint, 1, dflt},
    {4, "pad", uint, 151, no},
};

// Each drive map is a mask of the SCSI ids present on its channel.
constexpr FieldRow DriveRequestRows[] = {
    {1, "Drive Map for Channel 0", uint, 4, decoder, DecodeScsiIdMask},
    {2, "Drive Map for Channel 1", uint, 4, decoder, DecodeScsiIdMask},
    {3, "Drive Map for Channel 2", uint, 4, decoder, DecodeScsiIdMask},
    {4, "Drive Map for Channel 3", uint, 4, decoder, DecodeScsiIdMask},
    {5, "Drive Map for Channel 4", uint, 4, decoder, DecodeScsiIdMask},
    {6, "Drive Map for Channel 5", uint, 4, decoder, DecodeScsiIdMask},
    {7, "Drive Map for Channel 6", uint, 4, decoder, DecodeScsiIdMask},
    {8, "Drive Map for Channel 7", uint, 4, decoder, DecodeScsiIdMask},
    {9, "Drive Map for Channel 8", uint, 4, decoder, DecodeScsiIdMask},
    {10, "New drive status", uint, 1, no},
    {11, "Raid set number", uint, 1, no},
    {12, "pad", uint, 118, no},
};

constexpr FieldRow DriveRequestRejectedRows[] = {
    {1, "Drive Channel ", uint, 1, dflt},
    {2, "Drive ID", uint, 1, dflt},
    {3, "Pad", bytes, 154, no},
};

// Each channel field is a mask of the LUNs whose write cache is enabled.
constexpr FieldRow WrtCacheEnStatusRows[] = {
    {1, "Channel 0 Write Cache enable status ", uint, 4, decoder, DecodeWriteCacheMask},
    {2, "Channel 1 Write Cache enable status ", uint, 4, decoder, DecodeWriteCacheMask},
    {3, "Channel 2 Write Cache enable status ", uint, 4, decoder, DecodeWriteCacheMask},
    {4, "Channel 3 Write Cache enable status ", uint, 4, decoder, DecodeWriteCacheMask},
    {5, "Pad", bytes, 140, no},
};

// The second entry's "Channel" has no trailing blank, as the controller prints it.
constexpr FieldRow HostLunRows[] = {
    {1, "Channel ", uint, 1, dflt},  {2, "LUN ", uint, 1, dflt},  {3, "Redundancy Group ", uint, 1, dflt},
    {4, "Channel", uint, 1, dflt},   {5, "LUN ", uint, 1, dflt},  {6, "Redundancy Group ", uint, 1, dflt},
    {7, "Channel ", uint, 1, dflt},  {8, "LUN ", uint, 1, dflt},  {9, "Redundancy Group ", uint, 1, dflt},
    {10, "Channel ", uint, 1, dflt}, {11, "LUN ", uint, 1, dflt}, {12, "Redundancy Group ", uint, 1, dflt},
    {13, "Channel ", uint, 1, dflt}, {14, "LUN ", uint, 1, dflt}, {15, "Redundancy Group ", uint, 1, dflt},
    {16, "Channel ", uint, 1, dflt}, {17, "LUN ", uint, 1, dflt}, {18, "Redundancy Group ", uint, 1, dflt},
    {19, "Pad", bytes, 139, no},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_RaidsetChangeMap)

// A change type without a layout gets no field 3 and no line for it; one that cannot be read (the
// body ends before it) keeps the line, which then shows nothing.
bool CVarrowRCTR_RaidsetChangeMap::DefineFields()
{
    bool ok = AddFields(*this, RaidsetChangeRows);
    const std::span<const BYTE> type = FieldSpan(GetField(idTypeOfChange));
    if (!type.empty() && type.front() >= std::size(ChangeRows))
        return ok;
    if (!type.empty()) {
        const ChangeRow& row = ChangeRows[type.front()];
        DataField* change = nullptr;
        ok &= AddField(idChange, row.label, map, 0, &change);
        if (change)
            row.child(change, this);
    }
    xlat(idChange, dtDefault, nullptr, nullptr);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_RC_NewRaidsetMap)

// The member count is a signed byte: 0x80 and above lay out no members. Members past the body's end
// are laid out under the bounds rules and never read.
bool CVarrowRCTR_RC_NewRaidsetMap::DefineFields()
{
    bool ok = AddFields(*this, NewRaidsetRows);
    const std::span<const BYTE> count = FieldSpan(GetField(idNumberOfMembers));
    if (count.empty())
        return ok;
    const int members = std::max<int>(static_cast<signed char>(count.front()), 0);
    for (int i = 0; i < members; ++i) {
        const auto first = static_cast<WORD>(3 + NewRaidsetMemberBytes * i);
        const FieldRow member[] = {
            {first, m_labels.Add("Member %d SCSI id", i), DataFieldType::uint, 1, dflt},
            {static_cast<WORD>(first + 1), m_labels.Add("Member %d Channel", i), DataFieldType::uint, 1, dflt},
        };
        ok &= AddFields(*this, member);
    }
    const int pad = (NewRaidsetMaxMembers - members) * NewRaidsetMemberBytes;
    if (pad > 0)
        ok &= AddField(static_cast<WORD>(3 + NewRaidsetMemberBytes * members),
                       "pad",
                       DataFieldType::uint,
                       static_cast<DWORD>(pad),
                       nullptr);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_RC_RebuildRaidsetMap)

bool CVarrowRCTR_RC_RebuildRaidsetMap::DefineFields()
{
    return AddFields(*this, RebuildRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_RC_DrvFailureRaidsetMap)

bool CVarrowRCTR_RC_DrvFailureRaidsetMap::DefineFields()
{
    return AddFields(*this, DrvFailureRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_RC_SpareAddedRaidsetMap)

bool CVarrowRCTR_RC_SpareAddedRaidsetMap::DefineFields()
{
    return AddFields(*this, SpareAddedRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_DriveRequestMap)

bool CVarrowRCTR_DriveRequestMap::DefineFields()
{
    return AddFields(*this, DriveRequestRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_DriveRequestRejectedMap)

bool CVarrowRCTR_DriveRequestRejectedMap::DefineFields()
{
    return AddFields(*this, DriveRequestRejectedRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_WrtCacheEnStatusMap)

bool CVarrowRCTR_WrtCacheEnStatusMap::DefineFields()
{
    return AddFields(*this, WrtCacheEnStatusRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTR_HostLunMap)

bool CVarrowRCTR_HostLunMap::DefineFields()
{
    return AddFields(*this, HostLunRows);
}
