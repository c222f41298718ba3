#include "layvex/storage/RedundantControllerEventMaps.h"

#include <iterator>
#include <span>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/ChildBuilder.h"
#include "layvex/storage/RctrBindFailureMaps.h"
#include "layvex/storage/RedundantControllerDecoders.h"
#include "layvex/storage/VarrowRaidHdrMap.h"

namespace {

using enum DataFieldType;
using enum Shown;

// Status change. "Status " keeps its blank, as the controller prints it; the lines of status and
// reason follow the body's own.
constexpr FieldRow StatusChangeRows[] = {
    {1, "Status ", uint, 1, no},
    {2, "Reason", uint, 1, no},
};
constexpr FieldRow StatusChangePad[] = {{4, "Pad", uint, 4, no}};
constexpr LineRow StatusChangeLines[] = {
    {1, decoder, DecodeBindState},
    {2, decoder, DecodeSwitchOverReason},
};

// Field 3 by status (the index). A map body's default line comes after the status and reason lines.
struct StatusRow {
    std::span<const FieldRow> body;
    ChildBuilder child = nullptr;
};

constexpr FieldRow UnboundBody[] = {{3, "Unbound", bytes, 22, no}};
constexpr FieldRow AttemptingBindBody[] = {{3, "Attempting Bind", bytes, 22, no}};
constexpr FieldRow BindAbortedBody[] = {{3, "Bind Aborted", map, 0, no}};
constexpr FieldRow BindCompletedBody[] = {{3, "Bind Successfully Completed", bytes, 22, no}};
constexpr FieldRow ControllerFailedBody[] = {{3, "Controller Failed", bytes, 22, no}};
constexpr FieldRow SwitchoverInProgressBody[] = {{3, "Switchover in Progress", bytes, 22, no}};
constexpr FieldRow SwitchoverFailedBody[] = {{3, "SwitchoverFailed", map, 0, no}};
constexpr FieldRow SwitchoverSuccessfulBody[] = {{3, "Switchover Successful", map, 0, no}};

constexpr WORD ControllerFailedStatus = 4;  // its body is chosen by the reason
constexpr StatusRow StatusRows[] = {
    {UnboundBody},
    {AttemptingBindBody},
    {BindAbortedBody, Child<CVarrowRCTR_BindFailedMap>},
    {BindCompletedBody},
    {ControllerFailedBody},
    {ControllerFailedBody},
    {SwitchoverInProgressBody},
    {SwitchoverFailedBody, Child<CVarrowRCTR_SwitchOverMap>},
    {SwitchoverSuccessfulBody, Child<CVarrowRCTR_SwitchOverMap>},
};

// Status 4's body by reason (the index): 22 bytes in all, so "Pad" always starts at offset 24. A reason
// after these, or none to read, keeps the "Controller Failed" body. The labels keep the controller's
// clipped texts ("uery", "ommunication").
constexpr FieldRow IncorrectHeartbeatBody[] = {{3, "Incorrect Heartbeat", bytes, 22, no}};
constexpr FieldRow RestartBody[] = {{3, "System Restart Command Received", bytes, 22, no}};
constexpr FieldRow ShutdownBody[] = {{3, "System Shutdown Command Received", bytes, 22, no}};
constexpr FieldRow RaidsetErrorBody[] = {
    {3, "Raidset Error", uint, 1, dflt},
    {5, "Pad", bytes, 21, no},
};
constexpr FieldRow QueryDuringBindBody[] = {{3, "uery Message Received During Bind", bytes, 22, no}};
constexpr FieldRow CommunicationBody[] = {{3, "ommunication Problems", bytes, 22, no}};

constexpr std::span<const FieldRow> ControllerFailedBodies[] = {
    IncorrectHeartbeatBody,
    RestartBody,
    ShutdownBody,
    RaidsetErrorBody,
    QueryDuringBindBody,
    CommunicationBody,
};

// The row that the field's first byte indexes; none for a field without data or a code past the rows.
template <class Row, std::size_t N>
const Row* RowAt(std::span<const BYTE> code, const Row (&rows)[N])
{
    if (code.empty() || code.front() >= N)
        return nullptr;
    return &rows[code.front()];
}

// Parity-error action: the fields that follow by action (the index); none after these.
constexpr FieldRow ParityErrorRows[] = {
    {1, "Type", uint, 4, decoder, DecodePeaError},
    {2, "Where", uint, 4, hex},
    {3, "Address", uint, 4, hex},
    {4, "Action", uint, 4, decoder, DecodeForcedErrorAction},
};
constexpr FieldRow ValueBody[] = {{5, "Value", uint, 4, hex}};
constexpr FieldRow RedundancyGroupBody[] = {{5, "Redundancy Group", uint, 4, hex}};
constexpr FieldRow HostBody[] = {{5, "Host ID", uint, 4, hex}};
constexpr FieldRow HostLunBody[] = {
    {5, "Host ID", uint, 2, hex},
    {6, "LUN", uint, 2, hex},
};
constexpr std::span<const FieldRow> ActionBodies[] = {
    ValueBody,
    RedundancyGroupBody,
    RedundancyGroupBody,
    RedundancyGroupBody,
    RedundancyGroupBody,
    HostBody,
    ValueBody,
    ValueBody,
    ValueBody,
    HostLunBody,
};

constexpr FieldRow DriveValidationRows[] = {
    {1, "Raidset", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI ID", uint, 1, dflt},
    {4, "Drive Status", uint, 1, decoder, DecodeRaidsetState},
    {5, "Validation Status", uint, 1, decoder, DecodeDriveValidation},
};

constexpr FieldRow SwapLRows[] = {
    {1, "Channel", uint, 1, dflt},
    {2, "Pad", uint, 1, no},
};

constexpr FieldRow RaidSetRow[] = {{1, "Raidset", map, 0, dflt}};
constexpr int DegradedMembers = 56;

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCSCEventMap)

// A status above 8, or none to read, has no body; "Pad" then follows the reason.
bool CVarrowRCSCEventMap::DefineFields()
{
    bool ok = AddFields(*this, StatusChangeRows);
    const std::span<const BYTE> status = FieldSpan(GetField(idStatus));
    const StatusRow* row = RowAt(status, StatusRows);
    if (row) {
        std::span<const FieldRow> body = row->body;
        if (status.front() == ControllerFailedStatus) {
            const auto* reasonBody = RowAt(FieldSpan(GetField(idReason)), ControllerFailedBodies);
            if (reasonBody)
                body = *reasonBody;
        }
        ok &= AddFields(*this, body);
        if (row->child)
            row->child(GetField(idStatusBody), this);
    }
    ok &= AddFields(*this, StatusChangePad);
    AddLines(*this, StatusChangeLines);
    if (row && row->child)
        xlat(idStatusBody, dtDefault, nullptr, nullptr);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowRCPEAEventMap)

bool CVarrowRCPEAEventMap::DefineFields()
{
    bool ok = AddFields(*this, ParityErrorRows);
    DWORD action = 0;
    if (FieldValue32(GetField(idAction), action) && action < std::size(ActionBodies))
        ok &= AddFields(*this, ActionBodies[action]);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowDriveValidationEventMap)

bool CVarrowDriveValidationEventMap::DefineFields()
{
    bool ok = true;
    AddRaidSetRows(*this, DriveValidationRows, ok);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowSwapLEventMap)

bool CVarrowSwapLEventMap::DefineFields()
{
    return AddFields(*this, SwapLRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowValidationDegradedEventMap)

bool CVarrowValidationDegradedEventMap::DefineFields()
{
    bool ok = true;
    AddRaidSetRows(*this, RaidSetRow, ok);
    for (int i = 0; i < DegradedMembers; ++i) {
        const auto channel = static_cast<WORD>(2 + 2 * i);
        const FieldRow member[] = {
            {channel, m_labels.Add("Member %d SCSI Channel", i), DataFieldType::uint, 1, hex},
            {static_cast<WORD>(channel + 1), m_labels.Add("Member %d SCSI Id", i), DataFieldType::uint, 1, hex},
        };
        ok &= AddFields(*this, member);
    }
    return ok;
}
