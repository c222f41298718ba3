// The remaining message bodies of a redundant pair: a raid set change and its four layouts, a drive
// request and its rejection, the write cache enable status and the host LUN map.
#pragma once

#include "layvex/framework/MapClass.h"
#include "layvex/storage/FormattedLabels.h"

// The change's own layout follows by its type of change (field 2).
class CVarrowRCTR_RaidsetChangeMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_RaidsetChangeMap)

public:
    enum FieldId : WORD { idTypeOfChange = 2, idChange = 3 };
};

// Two bytes per member, as many members as field 2 counts, then a pad to 156 bytes.
class CVarrowRCTR_RC_NewRaidsetMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_RC_NewRaidsetMap)

public:
    enum FieldId : WORD { idNumberOfMembers = 2 };

private:
    FormattedLabels m_labels;
};

class CVarrowRCTR_RC_RebuildRaidsetMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_RC_RebuildRaidsetMap)
};

// Drive failures and a raid set gone offline share this layout.
class CVarrowRCTR_RC_DrvFailureRaidsetMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_RC_DrvFailureRaidsetMap)
};

class CVarrowRCTR_RC_SpareAddedRaidsetMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_RC_SpareAddedRaidsetMap)
};

class CVarrowRCTR_DriveRequestMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_DriveRequestMap)
};

class CVarrowRCTR_DriveRequestRejectedMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_DriveRequestRejectedMap)
};

class CVarrowRCTR_WrtCacheEnStatusMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_WrtCacheEnStatusMap)
};

class CVarrowRCTR_HostLunMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_HostLunMap)
};
