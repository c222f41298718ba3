// The bodies of a failed bind and of a switch-over between the two controllers of a redundant pair.
// The bind-failure body takes one of eight layouts by the failure's reason, the reason byte of the
// message that holds it (field 4 of the parent).
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowRCTR_BindFailedMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BindFailedMap)

public:
    enum FieldId : WORD { idReasonBody = 1 };
};

class CVarrowRCTR_BF_TimeoutMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_TimeoutMap)
};

class CVarrowRCTR_BF_CacheMissMatchMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_CacheMissMatchMap)
};

class CVarrowRCTR_BF_FWMissMatchMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_FWMissMatchMap)
};

class CVarrowRCTR_BF_HwMissMatchMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_HwMissMatchMap)
};

// Hardware errors and raid set errors share this layout.
class CVarrowRCTR_BF_HwErrMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_HwErrMap)
};

class CVarrowRCTR_BF_ParityErrMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_ParityErrMap)
};

class CVarrowRCTR_BF_HostMapErrMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_HostMapErrMap)
};

class CVarrowRCTR_BF_UnexpectedOpcodeMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_BF_UnexpectedOpcodeMap)
};

// The failed controller's error and where it was raised; laid out wherever the map stands.
class CVarrowRCTR_SwitchOverMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTR_SwitchOverMap)
};
