#include "layvex/ioerror/ScsiDumpMaps.h"

#include <string_view>

#include "layvex/framework/FieldTable.h"
#include "layvex/ioerror/PacketTexts.h"
#include "layvex/ioerror/ScsiDumpDecoders.h"

namespace {

using enum DataFieldType;
using enum Shown;

enum FieldId : WORD {
    idPathId = 1,
    idTargetId = 2,
    idLun = 3,
    idErrorCode = 4,  // port driver record
    idSrb15 = 4,      // time-out record
    idTimeout = 5,
    idUnused = 4,  // class driver record
    idSrb = 5,
    idSense = 6,
};

// The address every SCSI driver record begins with; every field of a record is tagged in hex unless
// its tags say otherwise.
constexpr FieldRow Address[] = {
    {idPathId, "PathId", uint, 4, decoder, DecodeScsiAddress},
    {idTargetId, "TargetId", uint, 4, hex},
    {idLun, "Logical Unit Number", uint, 4, hex},
};
constexpr LineRow AddressTags[] = {{idPathId, hex}, {idTargetId, hex}, {idLun, hex}};

// Its line's decoder depends on the driver that logged the packet.
constexpr FieldRow PortError[] = {{idErrorCode, "Error code", uint, 4, no}};
constexpr LineRow PortErrorTags[] = {{idErrorCode, hex}};

constexpr FieldRow Timeout[] = {
    {idSrb15, "SRB ", uint, 4, decoder, DecodeSrbStatus},
    {idTimeout, "Timeout Value", uint, 4, hex},
};
constexpr LineRow TimeoutTags[] = {{idSrb15, hex}, {idTimeout, hex}};

constexpr FieldRow ClassStatus[] = {
    {idUnused, "Unused", uint, 4, no},
    {idSrb, "SRB", uint, 4, decoder, DecodeSrbStatus},
    {idSense, "SenseKey", uint, 4, decoder, DecodeSenseData},
};
constexpr LineRow ClassStatusTags[] = {{idSrb, hex}, {idSense, decoder, TagSenseData}};

// The port driver's error codes are named, not described, for the one driver that logs names.
XlateCallback PortErrorDecoder(Layvex& map)
{
    Layvex* packet = map.GetParent();
    const std::string_view source = EventSourceName(packet ? packet->GetParent() : nullptr);
    return source == "ptl32fs2" || source == "Ptl32fs2" ? DecodePortErrorName : DecodePortErrorCode;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CSCSIPortDrvMap)

bool CSCSIPortDrvMap::DefineFields()
{
    bool ok = AddFields(*this, Address);
    ok &= AddFields(*this, PortError);
    xlat(idErrorCode, dtCallback, PortErrorDecoder(*this), nullptr);
    AddTags(*this, AddressTags);
    AddTags(*this, PortErrorTags);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CSCSIPortDrvEvt15Map)

bool CSCSIPortDrvEvt15Map::DefineFields()
{
    bool ok = AddFields(*this, Address);
    ok &= AddFields(*this, Timeout);
    AddTags(*this, AddressTags);
    AddTags(*this, TimeoutTags);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(CSCSIClassDrvMap)

bool CSCSIClassDrvMap::DefineFields()
{
    bool ok = AddFields(*this, Address);
    ok &= AddFields(*this, ClassStatus);
    if (DataField* srb = GetField(idSrb)) {
        ok &= srb->DefineBitField(1, "ScsiStatus", 8, 0);
        ok &= srb->DefineBitField(2, "SrbStatus", 8, 8);
    }
    if (DataField* sense = GetField(idSense)) {
        ok &= sense->DefineBitField(1, "ASCQ", 8, 0);
        ok &= sense->DefineBitField(2, "ASC", 8, 8);
        ok &= sense->DefineBitField(3, "SenseKey", 16, 16);
    }
    AddTags(*this, AddressTags);
    AddTags(*this, ClassStatusTags);
    return ok;
}
