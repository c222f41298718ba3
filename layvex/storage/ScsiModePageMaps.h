// The SCSI mode pages that a host-configuration message of the redundant controllers carries: ten
// pages in a fixed order, each laid by its own page map whatever page code the data hold.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowSCSIModePagesMap : public Layvex {
    LAYVEX_MAP(CVarrowSCSIModePagesMap)
};

class CSCSIRdWrtErrMap : public Layvex {
    LAYVEX_MAP(CSCSIRdWrtErrMap)
};

class CSCSIDisReconnMap : public Layvex {
    LAYVEX_MAP(CSCSIDisReconnMap)
};

class CSCSIFormatDevMap : public Layvex {
    LAYVEX_MAP(CSCSIFormatDevMap)
};

class CSCSIRigidDskMap : public Layvex {
    LAYVEX_MAP(CSCSIRigidDskMap)
};

class CSCSIVerErrRecMap : public Layvex {
    LAYVEX_MAP(CSCSIVerErrRecMap)
};

class CSCSICachingMap : public Layvex {
    LAYVEX_MAP(CSCSICachingMap)
};

class CSCSIPerDevMap : public Layvex {
    LAYVEX_MAP(CSCSIPerDevMap)
};

class CSCSICtrlModeMap : public Layvex {
    LAYVEX_MAP(CSCSICtrlModeMap)
};

class CSCSIMediumTypeMap : public Layvex {
    LAYVEX_MAP(CSCSIMediumTypeMap)
};

class CSCSINotchPartMap : public Layvex {
    LAYVEX_MAP(CSCSINotchPartMap)
};
