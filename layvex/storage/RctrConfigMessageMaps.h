// The configuration messages the two controllers of a redundant pair exchange: unit, system and host
// configuration, and the information of a redundancy group. Each is the body of its message.
#pragma once

#include "layvex/framework/MapClass.h"
#include "layvex/storage/FormattedLabels.h"

class CVarrowRCTRUnitConfigMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTRUnitConfigMap)
};

class CVarrowRCTRSysConfigMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTRSysConfigMap)
};

// The host port's settings, then its mode pages as a child.
class CVarrowRCTRHostConfigMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTRHostConfigMap)

public:
    enum FieldId : WORD { idModePages = 6 };
};

// One entry of three bytes per member of the group; the member count comes from the byte count of
// the message that holds this body (field 1 of the parent).
class CVarrowRCTRRedGrpInfoMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTRRedGrpInfoMap)

    FormattedLabels m_labels;
};
