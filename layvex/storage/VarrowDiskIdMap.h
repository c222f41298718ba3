// The 28-byte identity of a disk (vendor, model, revision) inside the SCSI event.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowVSTCDiskIdMap : public Layvex {
    LAYVEX_MAP(CVarrowVSTCDiskIdMap)
};
