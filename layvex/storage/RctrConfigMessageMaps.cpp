/*
 * Lays out the configuration messages that paired controllers exchange: unit, system, host and
 * redundancy group. The unit and system bodies are plain field tables, and the host body also lays
 * a child map over its mode pages. The group body varies in length: its member count is worked out
 * from the byte count in the parent message, so the parent must have defined that field first.
 */
#include "layvex/storage/RctrConfigMessageMaps.h"

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/RedundantControllerDecoders.h"
#include "layvex/storage/RedundantControllerEventMaps.h"
#include "layvex/storage/ScsiModePageMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

// The host LUN map labels begin and end with a blank, as the controller prints them.
constexpr FieldRow UnitConfigRows[] = {
    {1, "Flags", uint, 1, decoder, DecodeControllerMode},
    {2, "UnitName", bytes, 10, chars},
    {3, "Host 0 Status", uint, 1, decoder, DecodeControllerMode},
    {4, "Host 1 Status", uint, 1, decoder, DecodeControllerMode},
    {5, "Host 2 Status", uint, 1, decoder, DecodeControllerMode},
    {6, "Host 3 Status", uint, 1, decoder, DecodeControllerMode},
    {7, " Host 0 Lun Map ", bytes, 32, decoder, DecodeHostLunMap},
    {8, " Host 1 Lun Map ", bytes, 32, decoder, DecodeHostLunMap},
    {9, " Host 2 Lun Map ", bytes, 32, decoder, DecodeHostLunMap},
    {10, " Host 3 Lun Map ", bytes, 32, decoder, DecodeHostLunMap},
    {11, "pad", bytes, 13, no},
};

// Module n has id n + 5. The lengths add up to 156 bytes: 30 for the size, version, vendor and
// model, 10 for the modules and 116 for the pad.
constexpr FieldRow SysConfigRows[] = {
    {1, "Cache Size", uint, 2, dflt},
    {2, "Firmware Version", bytes, 4, chars},
    {3, "Vendor", bytes, 8, chars},
    {4, "Model", bytes, 16, chars},
    {5, "Module 0 Status", uint, 1, decoder, DecodeModuleStatus},
    {6, "Module 1 Status", uint, 1, decoder, DecodeModuleStatus},
    {7, "Module 2 Status", uint, 1, decoder, DecodeModuleStatus},
    {8, "Module 3 Status", uint, 1, decoder, DecodeModuleStatus},
    {9, "Module 4 Status", uint, 1, decoder, DecodeModuleStatus},
    {10, "Module 5 Status", uint, 1, decoder, DecodeModuleStatus},
    {11, "Module 6 Status", uint, 1, decoder, DecodeModuleStatus},
    {12, "Module 7 Status", uint, 1, decoder, DecodeModuleStatus},
    {13, "Module 8 Status", uint, 1, decoder, DecodeModuleStatus},
    {14, "Module 9 Status", uint, 1, decoder, DecodeModuleStatus},
    {15, "pad", bytes, 116, no},
};

// Five single bytes come before the mode pages, whose field is only a place for the child map
// added in DefineFields.
constexpr FieldRow HostConfigRows[] = {
    {1, "Port ID", uint, 1, hex},
    {2, "SCSI ID", uint, 1, dflt},
    {3, "Flags", uint, 1, decoder, DecodeHostTransferMode},
    {4, "Bus Width", uint, 1, decoder, DecodeBusWidth},
    {5, "Synchronous Data Rate MB/sec", uint, 1, hex},
    {6, "Mode Pages", map, 0, dflt},
};

// The group's lines come after its members'.
constexpr FieldRow RedGrpInfoRows[] = {
    {1, "Redundant Group Number", uint, 1, no},
    {2, "Raidset Status", uint, 1, no},
};
// Kept apart from the field rows, which are marked as not shown, so that the lines can be added
// once the members have theirs.
constexpr LineRow RedGrpInfoLines[] = {
    {1, dflt},
    {2, decoder, DecodeVarrowRaidState},
};

constexpr int RedGrpInfoBytes = 156;
constexpr int RedGrpInfoFixedBytes = 4;  // the message header's byte count includes it
// One byte each for SCSI ID, channel and status; it is also the step between the field ids of two
// members.
constexpr int RedGrpMemberBytes = 3;

// The message's byte count, from field 1 of the parent; nothing without a parent or that field's data.
std::optional<int> ByteCount(Layvex* parent)
{
    const std::span<const BYTE> count =
        FieldSpan(parent ? parent->GetField(static_cast<WORD>(CVarrowRCTREventMap::idByteCount)) : nullptr);
    // Keeps a missing count apart from a count of 0, which still lays out a pad.
    if (count.empty())
        return std::nullopt;
    return count.front();
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTRUnitConfigMap)

bool CVarrowRCTRUnitConfigMap::DefineFields()
{
    return AddFields(*this, UnitConfigRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTRSysConfigMap)

bool CVarrowRCTRSysConfigMap::DefineFields()
{
    return AddFields(*this, SysConfigRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTRHostConfigMap)

bool CVarrowRCTRHostConfigMap::DefineFields()
{
    const bool ok = AddFields(*this, HostConfigRows);
    // Must follow AddFields, since the mode pages field is looked up by its id.
    NewChildMap<CVarrowSCSIModePagesMap>(GetField(idModePages), this);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTRRedGrpInfoMap)

// The counts stand as the message gives them: a byte count of 255 lays out 83 members, those past the
// body's end under the bounds rules. Without a byte count there are neither members nor pad.
bool CVarrowRCTRRedGrpInfoMap::DefineFields()
{
    bool ok = AddFields(*this, RedGrpInfoRows);
    const std::optional<int> count = ByteCount(GetParent());
    if (count) {
        // A count of 16 gives (16 - 4) / 3 = 4 members. A count of 0 gives -1, and the loop does
        // not run.
        const int members = (*count - RedGrpInfoFixedBytes) / RedGrpMemberBytes;
        for (int i = 0; i < members; ++i) {
            // Ids 1 and 2 are the group's own, so member 0 has 3 to 5 and member 2 has 9 to 11.
            const auto first = static_cast<WORD>(3 + RedGrpMemberBytes * i);
            // This array lasts for one pass only, so the label texts are kept in m_labels, which
            // lives as long as the map.
            const FieldRow member[] = {
                {first, m_labels.Add("Member %d SCSI ID", i), DataFieldType::uint, 1, dflt},
                {static_cast<WORD>(first + 1), m_labels.Add("Member %d Channel", i), DataFieldType::uint, 1, dflt},
                {static_cast<WORD>(first + 2),
                 m_labels.Add("Member %d Status", i),
                 DataFieldType::uint,
                 1,
                 decoder,
                 DecodeRaidsetState},
            };
            ok &= AddFields(*this, member);
        }
        // A count of 16 leaves a pad of 140. From 156 up there is none, and the test also keeps a
        // negative length from turning into a huge DWORD.
        const int pad = RedGrpInfoBytes - *count;
        if (pad > 0) {
            // The pad takes the id after the last member: 15 with four members. Without max, a
            // count of 0 would give id 0 instead of 3.
            const auto id = static_cast<WORD>(3 + RedGrpMemberBytes * std::max(members, 0));
            ok &= AddField(id, "pad", DataFieldType::uint, static_cast<DWORD>(pad), nullptr);
        }
    }
    // Runs even without a byte count, so the group's number and status get their lines either way.
    AddLines(*this, RedGrpInfoLines);
    return ok;
}
