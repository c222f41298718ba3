#include "layvex/storage/VarrowEventHdrMap.h"

#include <algorithm>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageHdr.h"
#include "layvex/storage/ChildBuilder.h"
#include "layvex/storage/RedundantControllerEventMaps.h"
#include "layvex/storage/VarrowEnvironmentEventMaps.h"
#include "layvex/storage/VarrowEventDecoders.h"
#include "layvex/storage/VarrowRaidSetEventMaps.h"
#include "layvex/storage/VarrowScsiEventMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow EventRows[] = {
    {1, "VSTC Hdr", map, 0, dflt},
};

// Labels as the controller's tools print them ("Sequence Number ", "Month " with their blanks).
constexpr FieldRow HeaderRows[] = {
    {1, "Event Log Version", uint, 1, dflt},
    {2, "Event Type", uint, 1, decoder, DecodeVarrowEventType},
    {3, "Sequence Number ", uint, 2, dflt},
    {4, "Month ", uint, 1, dflt},
    {5, "Date", uint, 1, dflt},
    {6, "Year", uint, 1, dflt},
    {7, "Hours", uint, 1, dflt},
    {8, "Minutes", uint, 1, dflt},
    {9, "Seconds", uint, 1, dflt},
};

// Field 10 by event type. The labels keep the controller's spelling ("Valication", the double blanks).
struct EventDataRow {
    BYTE type;
    const char* label;
    DataFieldType kind;
    DWORD bytes;
    ChildBuilder child;
    bool hexLineFirst = false;  // shown in hex before every other line of the header, and last as usual
};

constexpr EventDataRow EventDataRows[] = {
    {0, "Unknown Event", map, 0, Child<CVarrowUnknownEventMap>},
    {1, "Scsi Event", map, 0, Child<CVarrowScsiEventMap>},
    {2, "Port Event", map, 0, Child<CVarrowPortEventMap>},
    {3, "Parity Error Event", map, 0, Child<CVarrowParityErrorEventMap>},
    {4, "Create Started Event", map, 0, Child<CVarrowCreateStartedEventMap>},
    {5, "Rebuild Started Event", map, 0, Child<CVarrowRebuildStartedEventMap>},
    {6, "Create Completed Event", map, 0, Child<CVarrowCreateCompletedEventMap>},
    {7, "Rebuild Completed Event", map, 0, Child<CVarrowCreateCompletedEventMap>},
    {8, "Drop Drive Event", map, 0, Child<CVarrowDroppedDriveEventMap>},
    {9, "Temperature Event", map, 0, Child<CVarrowTemperatureEventMap>},
    {13, "Valication Conflict Event", map, 0, Child<CVarrowValidationConflictEventMap>},
    {14, "ScsiHost Event", map, 0, Child<CVarrowSCSIHostEventMap>},
    {15, "Reassign Block Event", map, 0, Child<CVarrowReassignBlockEventMap>},
    {16, "Internal environmental system  Event", map, 0, Child<CVarrowIntEnvSysEventMap>},
    {21, "Forced error written Event", map, 0, Child<CVarrowForcedErrorWrittenEventMap>},
    {22, "Unexpected Port Interrupt Event", map, 0, Child<CVarrowUnPortIntEventMap>},
    {23, "Add Spare Started Event", map, 0, Child<CVarrowAddSpareStartedEventMap>},
    {24, "Add spare completed Event", map, 0, Child<CVarrowCreateCompletedEventMap>},
    {25, "System Power up Event", map, 0, Child<CVarrowPowerUpEventMap>},
    {26, "System Shutdown Event", map, 0, Child<CVarrowSystemShutdownEventMap>},
    {27, "Redundant Controller Transmit Message Event", map, 0, Child<CVarrowRCTREventMap>},
    {28, "Redundant Controller Receive Message Event", map, 0, Child<CVarrowRCTREventMap>},
    {29, "Redundant Controller Status Change Error Event", map, 0, Child<CVarrowRCSCEventMap>},
    {30, "Redundant Controller Parity Error Event", uint, 4, nullptr, true},
    {31, "Redundant Controller Parity Error Action  Event", map, 0, Child<CVarrowRCPEAEventMap>},
    {34, "Drive Validate Event", map, 0, Child<CVarrowDriveValidationEventMap>},
    {35, "SWAP_LE Event", map, 0, Child<CVarrowSwapLEventMap>},
    {36, "ValidationDegraded Event", map, 0, Child<CVarrowValidationDegradedEventMap>},
    {0xFF, "Reserved Event", bytes, 1, nullptr},
};

const EventDataRow* EventDataRowOf(BYTE type)
{
    const auto* row = std::ranges::find(EventDataRows, type, &EventDataRow::type);
    return row != std::end(EventDataRows) ? row : nullptr;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowEventMap)

bool CVarrowEventMap::DefineFields()
{
    const bool ok = AddFields(*this, EventRows);
    NewChildMap<MAP_StorageHdr>(GetField(idVstcHdr), this);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowEventHdrMap)

// The header's lines are registered after field 10 is chosen: the parity-error event shows its data
// before them.
bool CVarrowEventHdrMap::DefineFields()
{
    bool ok = true;
    for (const FieldRow& row : HeaderRows)
        ok &= AddField(row.id, row.name, row.type, row.bytes, row.align, nullptr);
    ok &= AddEventData();
    for (const FieldRow& row : HeaderRows)
        xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
    xlat(idEventData, dtDefault, nullptr, nullptr);
    return ok;
}

// Field 10 as its event type's row says; none for a type without a row or a header that ends before
// its type.
bool CVarrowEventHdrMap::AddEventData()
{
    const std::span<const BYTE> type = FieldSpan(GetField(idEventType));
    const EventDataRow* row = type.empty() ? nullptr : EventDataRowOf(type.front());
    if (!row)
        return true;
    DataField* data = nullptr;
    const bool ok = AddField(idEventData, row->label, row->kind, row->bytes, &data);
    if (row->hexLineFirst)
        xlat(idEventData, dtHex, nullptr, nullptr);
    if (row->child && data)
        row->child(data, this);
    return ok;
}
