// The redundant-controller message: its header, the body by message type, and its trailer.
#include <algorithm>
#include <span>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/ChildBuilder.h"
#include "layvex/storage/RctrBindFailureMaps.h"
#include "layvex/storage/RctrConfigMessageMaps.h"
#include "layvex/storage/RctrRaidsetMessageMaps.h"
#include "layvex/storage/RedundantControllerDecoders.h"
#include "layvex/storage/RedundantControllerEventMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

// The header's lines follow the body's own.
constexpr FieldRow HeaderRows[] = {
    {1, "ByteCount", uint, 1, no},
    {2, "Tag", uint, 1, no},
    {3, "MessageType", uint, 1, no},
    {4, "Reason/Flag/Pad", uint, 1, no},
};
constexpr LineRow HeaderLines[] = {
    {1, hex},
    {2, hex},
    {3, decoder, DecodeRctrOpcode},
    {4, decoder, DecodeRctrReason},
};

// Bodies. A body whose field 5 row is not shown gets a default line for field 5 after the header's.
constexpr FieldRow UnitConfigBody[] = {{5, "Unit Configuration", map, 0, no}};
constexpr FieldRow SysConfigBody[] = {{5, "System Configuration", map, 0, no}};
constexpr FieldRow HostConfigBody[] = {{5, "Host Configuration", map, 0, no}};
constexpr FieldRow RedGrpInfoBody[] = {{5, "Redundant Group Information", map, 0, no}};
constexpr FieldRow BindFailedBody[] = {{5, "Bind Failed", map, 0, no}};
constexpr FieldRow BindDoneBody[] = {{5, "Bind Done", bytes, 156, no}};
constexpr FieldRow SetBrokenBody[] = {{5, "Redundancy Controller set Broken", bytes, 156, no}};
constexpr FieldRow SwitchOverBody[] = {{5, "Switch Over", map, 0, no}};
constexpr FieldRow RaidsetChangeBody[] = {{5, "Raidset Change", map, 0, no}};
constexpr FieldRow ErrorOnRaidsetBody[] = {{5, "Error on Raidset", uint, 1, dflt}};
constexpr FieldRow DriveRequestBody[] = {{5, "Drive Request", map, 0, no}};
constexpr FieldRow DriveRequestRejectedBody[] = {{5, "Drive Request Rejected", map, 0, no}};
constexpr FieldRow WriteCacheBody[] = {{5, "Write Cache Enable Status", map, 0, no}};
constexpr FieldRow AcknowledgeBody[] = {{5, "Acknowledge with status", bytes, 156, hex}};
constexpr FieldRow SessionRequestBody[] = {
    {5, "Session Request Debug Data", bytes, 132, hex},
    {6, "Pad", bytes, 24, no},
};
constexpr FieldRow UpdateParametersBody[] = {
    {5, "Update System Parameters Debug Data", bytes, 1, hex},
    {6, "Pad", bytes, 155, no},
};
constexpr FieldRow RebuildConfigurationBody[] = {
    {5, "Rebuild configuration Debug Data", bytes, 45, hex},
    {6, "Pad", bytes, 111, no},
};
constexpr FieldRow DownloadCacheBody[] = {
    {5, "Download Cache Channel", uint, 1, hex},
    {6, "Pad", bytes, 155, no},
};
constexpr FieldRow DownloadDoneBody[] = {
    {5, "Download Done Status", uint, 1, decoder, DecodeRctrStatus},
    {6, "Pad", bytes, 155, no},
};
constexpr FieldRow DownloadConfigurationBody[] = {
    {5, "Download Configuration Debug Data", bytes, 29, hex},
    {6, "Pad", bytes, 127, no},
};
constexpr FieldRow LockSubsystemBody[] = {
    {5, "Lock Subsystem Operation", uint, 1, decoder, DecodeLockAction},
    {6, "Key", uint, 1, dflt},
    {7, "Debug Data", uint, 8, hex},
    {8, "Pad", bytes, 146, no},
};
constexpr FieldRow QuiesceBody[] = {
    {5, "Quiesce Operation", uint, 1, decoder, DecodeRctrCommand},
    {6, "Debug Data", bytes, 9, hex},
    {7, "Pad", bytes, 146, hex},
};
constexpr FieldRow UpdateFirmwareBody[] = {
    {5, "Update Firmware Status", uint, 1, decoder, DecodeControllerState},
    {6, "Debug Data", bytes, 9, hex},
    {7, "Pad", bytes, 146, hex},
};
constexpr FieldRow InstallFirmwareBody[] = {
    {5, "Install Firmware Debug Data", bytes, 135, hex},
    {6, "Pad", bytes, 121, no},
};
constexpr FieldRow FaultBusBody[] = {
    {5, "Fault Bus Opcode", uint, 1, decoder, DecodeDriveRequest},
    {6, "Debug Data", bytes, 16, hex},
    {7, "Pad", bytes, 139, no},
};
constexpr FieldRow HostLunMapBody[] = {{5, "Host LUN Map", map, 0, no}};
constexpr FieldRow UnmapHostLunBody[] = {{5, "Unmap Host LUN", bytes, 156, no}};
constexpr FieldRow AlarmOffBody[] = {{5, "Alarm Off", bytes, 156, no}};
constexpr FieldRow AckBody[] = {{5, "Ack", bytes, 156, no}};
constexpr FieldRow NakBody[] = {{5, "Nak", bytes, 156, no}};
constexpr FieldRow UnknownBody[] = {{5, "Unknown", bytes, 156, no}};

struct MessageRow {
    BYTE type;
    std::span<const FieldRow> body;
    ChildBuilder child = nullptr;  // the class of a map body (field 5 alone)
};

// By message type; a type without a row has the "Unknown" body. Query (2) has none.
constexpr MessageRow MessageRows[] = {
    {2, {}},
    {4, UnitConfigBody, Child<CVarrowRCTRUnitConfigMap>},
    {5, SysConfigBody, Child<CVarrowRCTRSysConfigMap>},
    {6, HostConfigBody, Child<CVarrowRCTRHostConfigMap>},
    {7, RedGrpInfoBody, Child<CVarrowRCTRRedGrpInfoMap>},
    {8, BindFailedBody, Child<CVarrowRCTR_BindFailedMap>},
    {9, BindDoneBody},
    {10, SetBrokenBody},
    {11, SwitchOverBody, Child<CVarrowRCTR_SwitchOverMap>},
    {12, RaidsetChangeBody, Child<CVarrowRCTR_RaidsetChangeMap>},
    {13, ErrorOnRaidsetBody},
    {14, DriveRequestBody, Child<CVarrowRCTR_DriveRequestMap>},
    {15, DriveRequestRejectedBody, Child<CVarrowRCTR_DriveRequestRejectedMap>},
    {16, WriteCacheBody, Child<CVarrowRCTR_WrtCacheEnStatusMap>},
    {17, AcknowledgeBody},
    {18, SessionRequestBody},
    {19, UpdateParametersBody},
    {20, RebuildConfigurationBody},
    {21, DownloadCacheBody},
    {22, DownloadDoneBody},
    {23, DownloadConfigurationBody},
    {24, LockSubsystemBody},
    {25, QuiesceBody},
    {26, UpdateFirmwareBody},
    {27, InstallFirmwareBody},
    {28, FaultBusBody},
    {29, HostLunMapBody, Child<CVarrowRCTR_HostLunMap>},
    {30, UnmapHostLunBody},
    {31, AlarmOffBody},
    {0x80, AckBody},
    {0x81, NakBody},
};
constexpr MessageRow UnknownMessage = {0, UnknownBody};

const MessageRow& MessageRowOf(BYTE type)
{
    const auto* row = std::ranges::find(MessageRows, type, &MessageRow::type);
    return row != std::end(MessageRows) ? *row : UnknownMessage;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCTREventMap)

// The trailer's "Channel" and "Pad" take the two ids after the body's last (6 and 7 after a body of
// field 5 alone or none), so that they never share an id with a body field and "Channel" always has
// its line.
bool CVarrowRCTREventMap::DefineFields()
{
    bool ok = AddFields(*this, HeaderRows);
    const std::span<const BYTE> type = FieldSpan(GetField(idMessageType));
    WORD last = idBody;
    bool bodyShown = false;
    if (!type.empty()) {
        const MessageRow& row = MessageRowOf(type.front());
        ok &= AddFields(*this, row.body);
        if (row.child)
            row.child(GetField(idBody), this);
        if (!row.body.empty()) {
            last = std::max(last, row.body.back().id);
            bodyShown = row.body.front().shown != no;
        }
    }
    const auto channel = static_cast<WORD>(last + 1);
    ok &= AddField(channel, "Channel", DataFieldType::uint, 1, nullptr);
    ok &= AddField(static_cast<WORD>(channel + 1), "Pad", DataFieldType::bytes, 2, nullptr);
    AddLines(*this, HeaderLines);
    if (!bodyShown)
        xlat(idBody, dtDefault, nullptr, nullptr);
    xlat(channel, dtDefault, nullptr, nullptr);
    return ok;
}
