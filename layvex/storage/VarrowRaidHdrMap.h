// The 8-byte raid set header that opens the data of the raid-set and drive events.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowRaidHdrMap : public Layvex {
    LAYVEX_MAP(CVarrowRaidHdrMap)

public:
    // The counts the event maps size their member and group lists by.
    enum FieldId : WORD {
        idNumberOfMembers = 6,
        idNumberOfRedundancyGroups = 8,
    };
};
