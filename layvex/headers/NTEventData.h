// The choice of the child map of an NT record's "Event Data": by source name and event id, else by
// the first bytes of the data. MAP_QZTTest: the event data of the notification system's test event.
#pragma once

#include "layvex/framework/MapClass.h"
#include "port/win32/WinTypes.h"

struct EventDataChoice {
    WORD mapId = 0;      // the class to build over "Event Data", 0 = none
    WORD renameId = 0;   // the map-id row whose id and name the built map takes, 0 = its own
    bool result = true;  // what the record map's event-data step reports
};

// Reads the event id, data length, source name and event data of an NT record map (after its names
// were narrowed).
EventDataChoice ChooseEventData(Layvex* record);

// The bytes of "Event Data" that lie inside the record map's buffer, at most "Data Length" of them.
struct EventDataBytes {
    const BYTE* data = nullptr;
    DWORD size = 0;
};
EventDataBytes ReadableEventData(Layvex* record);

class MAP_QZTTest : public Layvex {
    LAYVEX_MAP(MAP_QZTTest)
};

// The test event's three sentences under an empty label.
void DecodeTestEventText(Xlate* line, DataField* field);
