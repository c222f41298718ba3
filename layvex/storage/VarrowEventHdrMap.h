// The array controller's event: the entry map of a whole record (its storage-console header), and the
// 10-byte event header of the record's body with the event data laid out by the event type.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowEventMap : public Layvex {
    LAYVEX_MAP(CVarrowEventMap)

public:
    enum FieldId : WORD { idVstcHdr = 1 };
};

class CVarrowEventHdrMap : public Layvex {
    LAYVEX_MAP(CVarrowEventHdrMap)

public:
    // Fields the console log readers read by id.
    enum FieldId : WORD {
        idLogVersion = 1,
        idEventType = 2,
        idSequenceNumber = 3,
        idMonth = 4,
        idDate = 5,
        idYear = 6,  // the controller's byte as it stands
        idHours = 7,
        idMinutes = 8,
        idSeconds = 9,
        idEventData = 10,
    };

private:
    bool AddEventData();
};
