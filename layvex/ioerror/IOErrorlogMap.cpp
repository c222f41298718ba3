#include "layvex/ioerror/IOErrorlogMap.h"

#include <cstdint>
#include <string_view>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/ioerror/DumpCodeSets.h"
#include "layvex/ioerror/IOErrorSets.h"
#include "layvex/ioerror/IOErrorlogDecoders.h"
#include "layvex/ioerror/PacketTexts.h"
#include "layvex/ioerror/ScsiDumpMaps.h"
#include "util/Bytes.h"

namespace {

constexpr LONG NotReadyCode = 15;
// Where the packet head below puts its words.
constexpr std::uint64_t DumpDataSizeOffset = 2;
constexpr std::uint64_t ErrorCodeOffset = 12;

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

// The decoder of "Unique Error Value" by the error code's low byte.
XlateCallback UniqueValueDecoder(LONG code)
{
    switch (code) {
    case 4:
        return DecodePortInitError;
    case 6:
        return DecodeSeekError;
    case 7:
        return DecodeBadBlock;
    case 9:
        return DecodeTimeout;
    case 11:
        return DecodeClassSense;
    default:
        return DecodeUniqueValueHalves;
    }
}

using enum DataFieldType;
using enum Shown;
using enum CIOErrorlogMap::FieldId;

// The packet up to "Unique Error Value", whose line DefineFields registers, and the rest of it.
constexpr FieldRow PacketHead[] = {
    {idMajorFunction, "Major Function Code", uint, 1, decoder, DecodeMajorFunction},
    {idRetryCount, "Retry Count", uint, 1, hex},
    {idDumpDataSize, "Dump Data Size", uint, 2, hex},
    {idNumberOfStrings, "NumberOfStrings", uint, 2, hex},
    {idStringOffset, "String Offset", uint, 2, hex},
    {idEventCategory, "Event Catagory", uint, 2, hex},
    {idPad, "Pad", uint, 2, no},
    {idErrorCode, "Error Code", uint, 4, decoder, DecodeIoErrorCode},
    {idUniqueErrorValue, "Unique Error Value", uint, 4, no},
};

constexpr FieldRow PacketTail[] = {
    {idFinalStatus, "Final status", uint, 4, hex},
    {idSequenceNumber, "Sequence Number", uint, 4, hex},
    {idIoControlCode, "IO control code", uint, 4, hex},
    {idDeviceOffset, "Device offset", uint, 8, hex},
    {idBody, "body", map, 0, dflt},
};

constexpr LineRow PacketTags[] = {
    {idMajorFunction, dflt},
    {idRetryCount, dflt},
    {idDumpDataSize, hex},
    {idNumberOfStrings, hex},
    {idStringOffset, hex},
    {idEventCategory, hex},
    {idErrorCode, hex},
    {idUniqueErrorValue, dflt},
    {idFinalStatus, hex},
    {idSequenceNumber, hex},
    {idIoControlCode, hex},
    {idDeviceOffset, hex},
    {idBody, dflt},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CIOErrorlogMap)

bool CIOErrorlogMap::DefineFields()
{
    bool ok = AddFields(*this, PacketHead);
    // The line of "Unique Error Value" is chosen by the source and the error code, between the rows.
    LONG code = 0;
    if (!UniqueDrvCodes() && ErrorCodeByte(*this, code))
        xlat(idUniqueErrorValue, dtCallback, UniqueValueDecoder(code), nullptr);
    ok &= AddFields(*this, PacketTail);

    AddPortClassMaps();
    AddTags(*this, PacketTags);
    return ok;
}

void CIOErrorlogMap::AddPortClassMaps()
{
    LONG code = 0;
    const bool hasCode = ErrorCodeByte(*this, code);
    // The code sets never change: built once, not for every packet.
    static const CPortDrvCodes portCodes;
    static const CPortDrvEvt15Codes event15Codes;
    static const CClassDrvCodes classCodes;
    const bool port = hasCode && portCodes.IsCode(code);
    const bool event15 = hasCode && event15Codes.IsCode(code);
    const bool classDrv = hasCode && classCodes.IsCode(code);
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
    if (!data)
        return false;
    // Read where the packet's fixed head puts the two words: the choice is made for every event, and
    // laying out a whole packet for it cost as much as the packet's own translation.
    const bytes::Span packet(static_cast<const BYTE*>(data), length);
    const auto errorCode = bytes::Le32(packet, ErrorCodeOffset);
    const auto dumpSize = bytes::Le16(packet, DumpDataSizeOffset);
    if (!errorCode || !dumpSize)
        return false;
    const LONG code = static_cast<signed char>(static_cast<BYTE>(*errorCode));
    static const CIOEventIds ioEventIds;
    if (!ioEventIds.isIOEvent(code))
        return false;
    switch (static_cast<SHORT>(*dumpSize)) {
    case 16:
    case 24:
        return true;
    case 20:
        return code == NotReadyCode;
    default:
        return false;
    }
}
