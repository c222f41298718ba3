#include "layvex/headers/HeaderFields.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"

namespace {

constexpr WORD MAP_ID_UNIXHDR = 6;
constexpr WORD ID_EVENT_LENGTH = 1;
constexpr WORD ID_EVENT_DATA = 19;

constexpr auto uint = DataFieldType::uint;
constexpr auto bytes = DataFieldType::bytes;

}  // namespace

MAP_UNIXHdr::MAP_UNIXHdr(BYTE* data, DWORD length) : Layvex(MAP_ID_UNIXHDR, data, length)
{
    BuildLayvex(this);
}

MAP_UNIXHdr::MAP_UNIXHdr(DataField* parentField, Layvex* parent) : Layvex(MAP_ID_UNIXHDR, parentField, parent)
{
    BuildChildMap(this);
}

bool MAP_UNIXHdr::DefineFields()
{
    bool ok = true;
    DataField* eventLength = nullptr;
    AddField(ID_EVENT_LENGTH, "Event Length", uint, 2, &eventLength);
    xlat(ID_EVENT_LENGTH, dtHex, nullptr, nullptr);
    if (eventLength) {
        GlobalSizeField(eventLength);
        SetAbsSize(static_cast<DWORD>(eventLength->GetInt()));
    } else {
        ok = false;
    }

    ok &= AddHeaderFields(*this,
                          {
                              {2, "Sequence Number", uint, 2},
                              {3, "System ID", uint, 4},
                              {4, "Validity Check", uint, 1},
                              {5, "Priority", uint, 1},
                              {6, "Error Log Version", uint, 2},
                              {7, "Time of Event", uint, 4},
                          });
    XlateHex(*this, {2, 3, 4, 5, 6, 7});
    if (DataField* time = GetField(7))
        TimeField(time);
    else
        ok = false;

    ok &= AddHeaderFields(*this,
                          {
                              {8, "Host Name", bytes, 12},
                              {9, "System Type", uint, 4},
                              {10, "Number of CPUs", uint, 4},
                              {11, "Logging CPU", uint, 4},
                              {12, "SubID - Class", uint, 2},
                              {13, "SubID - Type", uint, 1},
                              {14, "SubID - Ctrl/Dev Type", uint, 1},
                              {15, "SubID - Number", uint, 2},
                              {16, "SubID - Unit Number", uint, 2},
                              {17, "SubID - Error Code", uint, 4},
                              {18, "SubID - Reserved", uint, 4},
                          });
    DataField* data = nullptr;
    ok &= AddField(ID_EVENT_DATA, "Event Data", DataFieldType::map, &data);
    XlateHex(*this, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19});

    if (!data || !ok || !BuildPlatformFrame(this, data))
        ok = false;
    xlat(ID_EVENT_DATA, dtDefault, nullptr, nullptr);
    return ok;
}
