#include "layvex/headers/HeaderFields.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"

namespace {

constexpr WORD MAP_ID_NRVHDR = 5;
constexpr WORD ID_HEADER_SIZE = 13;
constexpr WORD ID_EVENT_DATA = 22;
constexpr DWORD FIXED_HEADER = 96;

constexpr auto uint = DataFieldType::uint;
constexpr auto bytes = DataFieldType::bytes;

}  // namespace

MAP_NRVHdr::MAP_NRVHdr(BYTE* data, DWORD length) : Layvex(MAP_ID_NRVHDR, data, length)
{
    BuildLayvex(this);
}

MAP_NRVHdr::MAP_NRVHdr(DataField* parentField, Layvex* parent) : Layvex(MAP_ID_NRVHDR, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_NRVHdr::DefineFields()
{
    bool ok = AddHeaderFields(*this,
                              {
                                  {1, "System ID", uint, 4},
                                  {2, "Header Revision", uint, 2},
                                  {5, "System Type", uint, 1},
                                  {3, "CPU Revision", uint, 1},
                                  {4, "Reserved", uint, 2},
                                  {6, "CPU ID", uint, 4},
                                  {7, "Device Class", uint, 1},
                                  {8, "Device Type", uint, 1},
                                  {9, "SCS Node Name Length", uint, 1},
                                  {10, "SCS Node Name", bytes, 15},
                                  {11, "Flags", uint, 2},
                                  {12, "OS ID", uint, 1},
                                  {ID_HEADER_SIZE, "Header Size", uint, 1},
                              });
    XlateHex(*this, {1, 2, 5, 3, 7, 8, 9, 10, 11, 12, 13});
    DWORD headerSize = 0;
    if (DataField* size = GetField(ID_HEADER_SIZE)) {
        headerSize = static_cast<DWORD>(size->GetInt());
        MapSizeField(size);
    } else {
        ok = false;
    }

    ok &= AddHeaderFields(*this, {{14, "Entry Type", uint, 2}, {15, "Message Entry Time", uint, 8}});
    XlateHex(*this, {14, 15});
    if (DataField* time = GetField(15))
        TimeField(time);
    else
        ok = false;

    ok &= AddHeaderFields(*this,
                          {
                              {16, "Error Sequence", uint, 2},
                              {17, "Software Version", uint, 8},
                              {18, "Error Mask", uint, 4},
                              {19, "Absolute Time", uint, 4},
                              {20, "Length of Machine Name", uint, 1},
                              {21, "Machine Name", bytes, 31},
                          });
    DataField* data = nullptr;
    ok &= AddField(ID_EVENT_DATA, "Event Data", DataFieldType::map, &data);
    XlateHex(*this, {16, 17, 18, 19, 20, 21});

    if (data && ok) {
        // The data start at offset 96 whatever "Header Size" says; sized from it, they stay inside the buffer.
        const DWORD start = headerSize > FIXED_HEADER ? headerSize : FIXED_HEADER;
        SetFieldLength(data, GetMapSize() > start ? GetMapSize() - start : 0);
        if (!BuildPlatformFrame(this, data))
            ok = false;
    } else {
        ok = false;
    }
    xlat(ID_EVENT_DATA, dtDefault, nullptr, nullptr);
    return ok;
}
