// The 8-byte raid set header that opens the data of the raid-set and drive events.
#pragma once

#include <span>

#include "layvex/framework/FieldTable.h"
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

// Adds the rows of a map whose field 1 is the raid set header, building the header on field 1 as soon
// as it is added: a child built after the later fields would be given too few of a short record's
// bytes. The header, or null.
CVarrowRaidHdrMap* AddRaidSetRows(Layvex& map, std::span<const FieldRow> rows, bool& ok);
