/*
 * Lays out the header of a UNIX event and the event data behind it. DefineFields adds the rows,
 * takes the map's size from the event length and marks the time field, and only when all of that
 * has worked does it let BuildPlatformFrame fill in the event data.
 */
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"

namespace {

using enum DataFieldType;
using enum Shown;
using enum MAP_UNIXHdr::FieldId;

// The fields lie one behind the other, so each size here moves all that follows: the host name
// covers bytes 16 to 27, and the event data start at byte 56.
constexpr FieldRow Header[] = {
    {idEventLength, "Event Length", uint, 2, hex},
    {idSequenceNumber, "Sequence Number", uint, 2, hex},
    {idSystemId, "System ID", uint, 4, hex},
    {idValidityCheck, "Validity Check", uint, 1, hex},
    {idPriority, "Priority", uint, 1, hex},
    {idErrorLogVersion, "Error Log Version", uint, 2, hex},
    {idTimeOfEvent, "Time of Event", uint, 4, hex},
    {idHostName, "Host Name", bytes, 12, hex},
    {idSystemType, "System Type", uint, 4, hex},
    {idCpuCount, "Number of CPUs", uint, 4, hex},
    {idLoggingCpu, "Logging CPU", uint, 4, hex},
    {idSubIdClass, "SubID - Class", uint, 2, hex},
    {idSubIdType, "SubID - Type", uint, 1, hex},
    {idSubIdDeviceType, "SubID - Ctrl/Dev Type", uint, 1, hex},
    {idSubIdNumber, "SubID - Number", uint, 2, hex},
    {idSubIdUnitNumber, "SubID - Unit Number", uint, 2, hex},
    {idSubIdErrorCode, "SubID - Error Code", uint, 4, hex},
    {idSubIdReserved, "SubID - Reserved", uint, 4, no},
    {idEventData, "Event Data", map, 0, hex},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_UNIXHdr)

bool MAP_UNIXHdr::DefineFields()
{
    bool ok = AddFields(*this, Header);
    if (DataField* eventLength = GetField(idEventLength)) {
        GlobalSizeField(eventLength);
        // The size comes from the event's own length field, so the rows must be added before this.
        SetAbsSize(static_cast<DWORD>(eventLength->GetInt()));
    } else {
        ok = false;
    }
    if (DataField* time = GetField(idTimeOfEvent))
        TimeField(time);
    else
        ok = false;

    DataField* data = GetField(idEventData);
    // After a failed step the short circuit skips the frame; the registration below still runs,
    // and the caller gets false.
    if (!data || !ok || !BuildPlatformFrame(this, data))
        ok = false;
    // The event data are registered a second time, last: a frame's lines, or the data in hex, show twice.
    xlat(idEventData, dtDefault, nullptr, nullptr);
    return ok;
}
