/*
 * Lays the fixed 96-byte header from a table and then hands the remaining bytes to the platform
 * frame builder. The header's size and time fields are marked once the table is in place. The
 * length of the event data has to be set before BuildPlatformFrame is called with that field. An
 * earlier failure skips the platform frame, but the header fields that were added remain.
 */
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"

namespace {

// The sum of the table's lengths up to and including Machine Name; changing a row's length changes
// this value too.
constexpr DWORD FIXED_HEADER = 96;

using enum DataFieldType;
using enum Shown;
using enum MAP_NRVHdr::FieldId;

// In the header's order: "System Type" (5) before 3 and 4.
constexpr FieldRow Header[] = {
    {idSystemId, "System ID", uint, 4, hex},
    {idHeaderRevision, "Header Revision", uint, 2, hex},
    {idSystemType, "System Type", uint, 1, hex},
    {idCpuRevision, "CPU Revision", uint, 1, hex},
    {idReserved, "Reserved", uint, 2, no},
    {idCpuId, "CPU ID", uint, 4, no},
    {idDeviceClass, "Device Class", uint, 1, hex},
    {idDeviceType, "Device Type", uint, 1, hex},
    {idNodeNameLength, "SCS Node Name Length", uint, 1, hex},
    {idNodeName, "SCS Node Name", bytes, 15, hex},
    {idFlags, "Flags", uint, 2, hex},
    {idOsId, "OS ID", uint, 1, hex},
    {idHeaderSize, "Header Size", uint, 1, hex},
    {idEntryType, "Entry Type", uint, 2, hex},
    {idEntryTime, "Message Entry Time", uint, 8, hex},
    {idErrorSequence, "Error Sequence", uint, 2, hex},
    {idSoftwareVersion, "Software Version", uint, 8, hex},
    {idErrorMask, "Error Mask", uint, 4, hex},
    {idAbsoluteTime, "Absolute Time", uint, 4, hex},
    {idMachineNameLength, "Length of Machine Name", uint, 1, hex},
    {idMachineName, "Machine Name", bytes, 31, hex},
    {idEventData, "Event Data", map, 0, dflt},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_NRVHdr)

bool MAP_NRVHdr::DefineFields()
{
    bool ok = AddFields(*this, Header);
    DWORD headerSize = 0;
    if (DataField* size = GetField(idHeaderSize)) {
        headerSize = static_cast<DWORD>(size->GetInt());
        MapSizeField(size);
    } else {
        ok = false;
    }
    if (DataField* time = GetField(idEntryTime))
        TimeField(time);
    else
        ok = false;

    DataField* data = GetField(idEventData);
    if (data && ok) {
        // The data start at offset 96 whatever "Header Size" says; sized from it, they stay inside the buffer.
        const DWORD start = headerSize > FIXED_HEADER ? headerSize : FIXED_HEADER;
        // With a map of 200 bytes, a header size of 96 or less leaves 104 bytes and one of 120
        // leaves 80. The comparison keeps the unsigned subtraction from wrapping when the map is
        // shorter than the header, which leaves 0.
        SetFieldLength(data, GetMapSize() > start ? GetMapSize() - start : 0);
        if (!BuildPlatformFrame(this, data))
            ok = false;
    } else {
        ok = false;
    }
    return ok;
}
