// The array controller's events about its SCSI buses and host ports: a SCSI command to a drive with
// its bus phases, sense data and retry count, a port event, a memory parity error, an event on the
// host side of a bus, an unexpected port interrupt, and the unknown event.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowUnknownEventMap : public Layvex {
    LAYVEX_MAP(CVarrowUnknownEventMap)
};

class CVarrowScsiEventMap : public Layvex {
    LAYVEX_MAP(CVarrowScsiEventMap)

public:
    enum FieldId : WORD {
        idRaidSet = 1,
        idCommand = 7,
        idPhaseHistory = 8,
        idSense = 9,
        idRetryCount = 10,
        idDiskId = 12,
    };
};

class CVarrowPortEventMap : public Layvex {
    LAYVEX_MAP(CVarrowPortEventMap)

public:
    enum FieldId : WORD { idPortStatus = 5, idCommand = 8, idPhaseHistory = 9 };
};

class CVarrowParityErrorEventMap : public Layvex {
    LAYVEX_MAP(CVarrowParityErrorEventMap)
};

class CVarrowSCSIHostEventMap : public Layvex {
    LAYVEX_MAP(CVarrowSCSIHostEventMap)

public:
    enum FieldId : WORD { idCommand = 15, idExtra = 16, idSense = 17 };
};

// Two pad fields share id 8, as the event has always been laid out: a look-up of 8 finds the first.
class CVarrowUnPortIntEventMap : public Layvex {
    LAYVEX_MAP(CVarrowUnPortIntEventMap)

public:
    enum FieldId : WORD { idPad = 8, idPortFlags = 9, idPortStatus = 10 };
};
