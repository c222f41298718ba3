#include "layvex/ioerror/IOErrorlogMap.h"

#include <memory>
#include <new>
#include <string_view>

#include "layvex/framework/FieldBytes.h"
#include "layvex/ioerror/DumpCodeSets.h"
#include "layvex/ioerror/IOErrorSets.h"
#include "layvex/ioerror/IOErrorlogDecoders.h"
#include "layvex/ioerror/PacketTexts.h"
#include "layvex/ioerror/ScsiDumpMaps.h"

namespace {

constexpr LONG NotReadyCode = 15;

// The low byte of "Error Code" as a signed byte, when the field lies inside the packet.
bool ErrorCodeByte(Layvex& map, LONG& code)
{
    ULONGLONG value = 0;
    if (!FieldValue(map.GetField(CIOErrorlogMap::idErrorCode), 4, value))
        return false;
    code = static_cast<signed char>(static_cast<BYTE>(value));
    return true;
}

SHORT DumpDataSize(Layvex& map)
{
    ULONGLONG value = 0;
    FieldValue(map.GetField(CIOErrorlogMap::idDumpDataSize), 2, value);
    return static_cast<SHORT>(static_cast<WORD>(value));
}

}  // namespace

CIOErrorlogMap::CIOErrorlogMap(BYTE* data, DWORD length) : Layvex(MapId, data, length)
{
    BuildLayvex(this);
}

CIOErrorlogMap::CIOErrorlogMap(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)
{
    BuildChildMap(this);
}

bool CIOErrorlogMap::DefineFields()
{
    struct Layout {
        WORD id;
        const char* name;
        DataFieldType type;
        DWORD length;
    };
    static constexpr Layout Packet[] = {
        {idMajorFunction, "Major Function Code", DataFieldType::uint, 1},
        {idRetryCount, "Retry Count", DataFieldType::uint, 1},
        {idDumpDataSize, "Dump Data Size", DataFieldType::uint, 2},
        {idNumberOfStrings, "NumberOfStrings", DataFieldType::uint, 2},
        {idStringOffset, "String Offset", DataFieldType::uint, 2},
        {idEventCategory, "Event Catagory", DataFieldType::uint, 2},
        {idPad, "Pad", DataFieldType::uint, 2},
        {idErrorCode, "Error Code", DataFieldType::uint, 4},
        {idUniqueErrorValue, "Unique Error Value", DataFieldType::uint, 4},
        {idFinalStatus, "Final status", DataFieldType::uint, 4},
        {idSequenceNumber, "Sequence Number", DataFieldType::uint, 4},
        {idIoControlCode, "IO control code", DataFieldType::uint, 4},
        {idDeviceOffset, "Device offset", DataFieldType::uint, 8},
        {idBody, "body", DataFieldType::map, 0},
    };
    bool ok = true;
    for (const Layout& field : Packet)
        ok &= AddField(field.id, field.name, field.type, field.length, nullptr);

    AddPortClassMaps();

    xlat(idMajorFunction, dtCallback, DecodeMajorFunction, nullptr);
    for (WORD id : {idRetryCount, idDumpDataSize, idNumberOfStrings, idStringOffset, idEventCategory})
        xlat(id, dtHex, nullptr, nullptr);
    xlat(idErrorCode, dtCallback, DecodeIoErrorCode, nullptr);

    atag(idMajorFunction, dtDefault, nullptr, nullptr);
    atag(idRetryCount, dtDefault, nullptr, nullptr);
    for (WORD id : {idDumpDataSize, idNumberOfStrings, idStringOffset, idEventCategory, idErrorCode})
        atag(id, dtHex, nullptr, nullptr);
    atag(idUniqueErrorValue, dtDefault, nullptr, nullptr);

    LONG code = 0;
    if (!UniqueDrvCodes() && ErrorCodeByte(*this, code)) {
        XlateCallback decoder = DecodeUniqueValueHalves;
        switch (code) {
        case 4:
            decoder = DecodePortInitError;
            break;
        case 6:
            decoder = DecodeSeekError;
            break;
        case 7:
            decoder = DecodeBadBlock;
            break;
        case 9:
            decoder = DecodeTimeout;
            break;
        case 11:
            decoder = DecodeClassSense;
            break;
        default:
            break;
        }
        xlat(idUniqueErrorValue, dtCallback, decoder, nullptr);
    }

    for (WORD id : {idFinalStatus, idSequenceNumber, idIoControlCode, idDeviceOffset}) {
        xlat(id, dtHex, nullptr, nullptr);
        atag(id, dtHex, nullptr, nullptr);
    }
    xlat(idBody, dtDefault, nullptr, nullptr);
    atag(idBody, dtDefault, nullptr, nullptr);
    return ok;
}

void CIOErrorlogMap::AddPortClassMaps()
{
    LONG code = 0;
    const bool hasCode = ErrorCodeByte(*this, code);
    const bool port = hasCode && CPortDrvCodes().IsCode(code);
    const bool event15 = hasCode && CPortDrvEvt15Codes().IsCode(code);
    const bool classDrv = hasCode && CClassDrvCodes().IsCode(code);
    const SHORT size = DumpDataSize(*this);

    DataField* body = GetField(idBody);
    if (!body)
        return;
    if (!port && !event15 && !classDrv) {
        if (size == 16)
            NewChildMap<CSCSIPortDrvMap>(body, this);
        else if (size == 24)
            NewChildMap<CSCSIClassDrvMap>(body, this);
        return;
    }
    if (size == 16 && (port || event15))
        NewChildMap<CSCSIPortDrvMap>(body, this);
    else if (size == 20 && event15)
        NewChildMap<CSCSIPortDrvEvt15Map>(body, this);
    else if (size == 24 && classDrv)
        NewChildMap<CSCSIClassDrvMap>(body, this);
}

bool CIOErrorlogMap::UniqueDrvCodes()
{
    if (!GetParent())
        return false;
    const std::string_view source = EventSourceName(GetParent());
    XlateCallback decoder = nullptr;
    if (source == "Ql10wnt")
        decoder = DecodeQl10wntError;
    else if (source == "Aic78xx")
        decoder = DecodeAic78xxError;
    else if (source == "ptlfcalm" || source == "Ptlfcalm")
        decoder = DecodePtlfcalmError;
    else if (source == "ptl32fs2" || source == "Ptl32fs2")
        decoder = DecodePtl32fs2Error;
    if (!decoder)
        return false;
    xlat(idUniqueErrorValue, dtCallback, decoder, nullptr);
    return true;
}

bool CIOErrorlogMap::isScsiIOError(const void* data, DWORD length)
{
    // Without data the map would build a new packet instead of reading one.
    if (!data)
        return false;
    // The map only reads the data; it never writes into a packet it lies over.
    std::unique_ptr<CIOErrorlogMap> packet(new (std::nothrow)
                                               CIOErrorlogMap(static_cast<BYTE*>(const_cast<void*>(data)), length));
    if (!packet)
        return false;
    LONG code = 0;
    if (!ErrorCodeByte(*packet, code) || !CIOEventIds().isIOEvent(code))
        return false;
    switch (DumpDataSize(*packet)) {
    case 16:
    case 24:
        return true;
    case 20:
        return code == NotReadyCode;
    default:
        return false;
    }
}
