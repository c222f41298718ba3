#include "layvex/ioerror/ScsiDumpMaps.h"

#include <string_view>

#include "layvex/ioerror/PacketTexts.h"
#include "layvex/ioerror/ScsiDumpDecoders.h"

namespace {

enum AddressFieldId : WORD { idPathId = 1, idTargetId = 2, idLun = 3 };

// The three address fields every SCSI driver record begins with, their lines and tags.
bool AddAddress(Layvex& map)
{
    bool ok = map.AddField(idPathId, "PathId", DataFieldType::uint, 4, nullptr);
    ok &= map.AddField(idTargetId, "TargetId", DataFieldType::uint, 4, nullptr);
    ok &= map.AddField(idLun, "Logical Unit Number", DataFieldType::uint, 4, nullptr);
    return ok;
}

void RegisterAddress(Layvex& map)
{
    map.xlat(idPathId, Layvex::dtCallback, DecodeScsiAddress, nullptr);
    map.xlat(idTargetId, Layvex::dtHex, nullptr, nullptr);
    map.xlat(idLun, Layvex::dtHex, nullptr, nullptr);
}

void TagAddress(Layvex& map)
{
    for (WORD id : {idPathId, idTargetId, idLun})
        map.atag(id, Layvex::dtHex, nullptr, nullptr);
}

// The port driver's error codes are named, not described, for the one driver that logs names.
XlateCallback PortErrorDecoder(Layvex& map)
{
    Layvex* packet = map.GetParent();
    const std::string_view source = EventSourceName(packet ? packet->GetParent() : nullptr);
    return source == "ptl32fs2" || source == "Ptl32fs2" ? DecodePortErrorName : DecodePortErrorCode;
}

}  // namespace

CSCSIPortDrvMap::CSCSIPortDrvMap(BYTE* data, DWORD length) : Layvex(MapId, data, length)
{
    BuildLayvex(this);
}

CSCSIPortDrvMap::CSCSIPortDrvMap(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)
{
    BuildChildMap(this);
}

bool CSCSIPortDrvMap::DefineFields()
{
    enum : WORD { idErrorCode = 4 };
    bool ok = AddAddress(*this);
    ok &= AddField(idErrorCode, "Error code", DataFieldType::uint, 4, nullptr);

    RegisterAddress(*this);
    xlat(idErrorCode, dtCallback, PortErrorDecoder(*this), nullptr);
    TagAddress(*this);
    atag(idErrorCode, dtHex, nullptr, nullptr);
    return ok;
}

CSCSIPortDrvEvt15Map::CSCSIPortDrvEvt15Map(BYTE* data, DWORD length) : Layvex(MapId, data, length)
{
    BuildLayvex(this);
}

CSCSIPortDrvEvt15Map::CSCSIPortDrvEvt15Map(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)
{
    BuildChildMap(this);
}

bool CSCSIPortDrvEvt15Map::DefineFields()
{
    enum : WORD { idSrb = 4, idTimeout = 5 };
    bool ok = AddAddress(*this);
    ok &= AddField(idSrb, "SRB ", DataFieldType::uint, 4, nullptr);
    ok &= AddField(idTimeout, "Timeout Value", DataFieldType::uint, 4, nullptr);

    RegisterAddress(*this);
    xlat(idSrb, dtCallback, DecodeSrbStatus, nullptr);
    xlat(idTimeout, dtHex, nullptr, nullptr);
    TagAddress(*this);
    atag(idSrb, dtHex, nullptr, nullptr);
    atag(idTimeout, dtHex, nullptr, nullptr);
    return ok;
}

CSCSIClassDrvMap::CSCSIClassDrvMap(BYTE* data, DWORD length) : Layvex(MapId, data, length)
{
    BuildLayvex(this);
}

CSCSIClassDrvMap::CSCSIClassDrvMap(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)
{
    BuildChildMap(this);
}

bool CSCSIClassDrvMap::DefineFields()
{
    enum : WORD { idUnused = 4, idSrb = 5, idSense = 6 };
    bool ok = AddAddress(*this);
    ok &= AddField(idUnused, "Unused", DataFieldType::uint, 4, nullptr);
    DataField* srb = nullptr;
    ok &= AddField(idSrb, "SRB", DataFieldType::uint, 4, &srb);
    if (srb) {
        ok &= srb->DefineBitField(1, "ScsiStatus", 8, 0);
        ok &= srb->DefineBitField(2, "SrbStatus", 8, 8);
    }
    DataField* sense = nullptr;
    ok &= AddField(idSense, "SenseKey", DataFieldType::uint, 4, &sense);
    if (sense) {
        ok &= sense->DefineBitField(1, "ASCQ", 8, 0);
        ok &= sense->DefineBitField(2, "ASC", 8, 8);
        ok &= sense->DefineBitField(3, "SenseKey", 16, 16);
    }

    RegisterAddress(*this);
    xlat(idSrb, dtCallback, DecodeSrbStatus, nullptr);
    xlat(idSense, dtCallback, DecodeSenseData, nullptr);
    TagAddress(*this);
    atag(idSrb, dtHex, nullptr, nullptr);
    atag(idSense, dtCallback, TagSenseData, nullptr);
    return ok;
}
