#include "layvex/framework/FieldTable.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"
#include "layvex/ioerror/TLVMap.h"

namespace {

using enum DataFieldType;
using enum Shown;
using enum MAP_NTXHdr::FieldId;

// The header up to the body. Of the three items that share id 15, a line shows the first.
constexpr FieldRow Header[] = {
    {idHeaderLength, "Header Length", uint, 4, no},
    {idTotalPacketSize, "Total Packet Size", uint, 4, no},
    {idHeaderRevision, "Header Revision", uint, 4, hex},
    {idOsType, "Operating System Type", uint, 4, hex},
    {idHwSysType, "Hardware System Type", uint, 4, hex},
    {idNumberOfStrings, "Number of Strings", uint, 4, hex},
    {idHardwareType, "Hardware Type", uint, 4, hex},
    {idLoggingCpu, "Logging CPU", uint, 4, hex},
    {idOsBuild, "Operating System Build", uint, 4, hex},
    {idMinorClass, "Minor Class", uint, 2, hex},
    {idMajorClass, "Major Class", uint, 2, hex},
    {idCpuCount, "Number of CPU's", uint, 4, hex},
    {idDsrNumber, "DSR Number", uint, 4, hex},
    {idReserved, "reserved", bytes, 40, no},
    {idTlv, "TLV", map, 0, dflt},
    {idTlv, "TLV", map, 0, no},
    {idReserved2, "reserved", bytes, 40, no},
    {idTlv, "TLV", map, 0, no},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_NTXHdr)

bool MAP_NTXHdr::DefineFields()
{
    bool ok = AddFields(*this, Header);
    if (DataField* headerLength = GetField(idHeaderLength))
        MapSizeField(headerLength);
    else
        ok = false;
    if (DataField* packetSize = GetField(idTotalPacketSize))
        GlobalSizeField(packetSize);
    else
        ok = false;

    for (DataField* tlv = FirstField(idTlv); tlv; tlv = NextField(idTlv))
        NewChildMap<MAP_TLV>(tlv, this);

    DataField* body = nullptr;
    AddField(idEventBody, "Event Body", map, &body);
    OffsetControl(idEventBody, idHeaderLength, 0);
    if (!body || !BuildPlatformFrame(this, body))
        ok = false;
    Protect(idHeaderLength, idTotalPacketSize);
    xlat(idEventBody, dtDefault, nullptr, nullptr);
    return ok;
}
