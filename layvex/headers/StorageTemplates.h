// The storage controller's own event templates: fixed 160-byte bodies of console records of major
// class 4, minor class 0, named by the template type at byte 36 (0x11 is T11). All open with sense
// data and keep the instance code at 32, the type at 36, the flags at 37, the controller's serial
// number and software revision at 54 and 70 and the LUN status at 76. A body whose type byte is 0 is
// laid out from the map's own copy, which carries the template's number there.
#pragma once

#include "layvex/framework/MapClass.h"
#include "layvex/headers/PrivateRecord.h"

// Last fail code; also the failover template T05, renamed by the console record.
class MAP_QZHTemplate01 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate01)
};

// Multi-bus failover: bit 7 of the flags says whether the affected LUNs run on past 32.
class MAP_QZHTemplate04 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate04)
};

// License violation.
class MAP_QZHTemplate06 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate06)
};

// Nonvolatile memory failure.
class MAP_QZHTemplate11 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate11)
};

// Backup battery failure.
class MAP_QZHTemplate12 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate12)
};

// Self-test failure; its fields end at 158.
class MAP_QZHTemplate13 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate13)
};

// Memory system failure, read three ways by the flags (chosen by the console record, bit 7 first).
class MAP_QZHTemplate14 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate14)
};

class MAP_QZHTemplate14TM0 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate14TM0)
};

// The family's fields keep their offsets under other ids here.
class MAP_QZHTemplate14TM1 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate14TM1)

public:
    enum FieldId : WORD { idRdear = 4, idTemplateType = 7, idTemplateFlags = 8 };
};

// Disk error outside a data transfer.
class MAP_QZHTemplate41 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate41)
};

// Disk error during a data transfer: standard sense data at 0 and the device's at 129, 174 bytes.
class MAP_QZHTemplate51 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate51)

public:
    enum FieldId : WORD { idStandardSense = 1, idTemplateType = 9, idDeviceSense = 27 };
};

// Peer-to-peer remote copy service error.
class MAP_QZHTemplate90 : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_QZHTemplate90)
};
