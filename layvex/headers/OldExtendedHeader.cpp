#include "layvex/headers/HeaderFields.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"
#include "layvex/ioerror/TLVMap.h"

namespace {

constexpr WORD MAP_ID_NTXHDR = 4;
constexpr WORD ID_HEADER_LENGTH = 1;
constexpr WORD ID_PACKET_SIZE = 2;
constexpr WORD ID_TLV = 15;
constexpr WORD ID_EVENT_BODY = 18;

constexpr auto uint = DataFieldType::uint;
constexpr auto bytes = DataFieldType::bytes;
constexpr auto map = DataFieldType::map;

}  // namespace

MAP_NTXHdr::MAP_NTXHdr(BYTE* data, DWORD length) : Layvex(MAP_ID_NTXHDR, data, length)
{
    BuildLayvex(this);
}

MAP_NTXHdr::MAP_NTXHdr(DataField* parentField, Layvex* parent) : Layvex(MAP_ID_NTXHDR, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_NTXHdr::DefineFields()
{
    bool ok = true;
    DataField* field = nullptr;
    if (AddField(ID_HEADER_LENGTH, "Header Length", uint, 4, &field) && field)
        MapSizeField(field);
    else
        ok = false;
    field = nullptr;
    if (AddField(ID_PACKET_SIZE, "Total Packet Size", uint, 4, &field) && field)
        GlobalSizeField(field);
    else
        ok = false;
    ok &= AddHeaderFields(*this,
                          {
                              {3, "Header Revision", uint, 4},
                              {4, "Operating System Type", uint, 4},
                              {5, "Hardware System Type", uint, 4},
                              {6, "Number of Strings", uint, 4},
                              {7, "Hardware Type", uint, 4},
                              {8, "Logging CPU", uint, 4},
                              {9, "Operating System Build", uint, 4},
                              {10, "Minor Class", uint, 2},
                              {11, "Major Class", uint, 2},
                              {12, "Number of CPU's", uint, 4},
                              {13, "DSR Number", uint, 4},
                              {14, "reserved", bytes, 40},
                              {ID_TLV, "TLV", map, 0},
                              {ID_TLV, "TLV", map, 0},
                              {16, "reserved", bytes, 40},
                              {ID_TLV, "TLV", map, 0},
                          });
    XlateHex(*this, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    xlat(ID_TLV, dtDefault, nullptr, nullptr);

    for (DataField* tlv = FirstField(ID_TLV); tlv; tlv = NextField(ID_TLV))
        NewChildMap<MAP_TLV>(tlv, this);

    DataField* body = nullptr;
    AddField(ID_EVENT_BODY, "Event Body", map, &body);
    OffsetControl(ID_EVENT_BODY, ID_HEADER_LENGTH, 0);
    if (!body || !BuildPlatformFrame(this, body))
        ok = false;
    Protect(ID_HEADER_LENGTH, ID_PACKET_SIZE);
    xlat(ID_EVENT_BODY, dtDefault, nullptr, nullptr);
    return ok;
}
