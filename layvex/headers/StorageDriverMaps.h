// The storage driver "qzhdisk": its event data (the fixed part of an I/O error-log packet and the
// driver's dump data behind it), and the two sense-data layouts that the storage controller's event
// templates open with.
#pragma once

#include "layvex/framework/MapClass.h"

// The 40-byte fixed part of the I/O error-log packet.
class MAP_QZHSCSIHdr : public Layvex {
    LAYVEX_MAP(MAP_QZHSCSIHdr)
};

class MAP_QZHLoad : public Layvex {
    LAYVEX_MAP(MAP_QZHLoad)
};

class MAP_QZHNotLoad : public Layvex {
    LAYVEX_MAP(MAP_QZHNotLoad)
};

// The fail-safe lock and, renamed by the record map, the five I/O errors.
class MAP_QZHFailSafeLock : public Layvex {
    LAYVEX_MAP(MAP_QZHFailSafeLock)

public:
    enum FieldId : WORD {
        idScsiData = 1,
        idHostBus = 2,
        idHostScsiId = 3,
        idHostLun = 4,
        idErrorCode = 5,
        idScsiStatus = 6,
        idSrbStatus = 7,
        idAscq = 9,
        idAsc = 10,
        idSenseKey = 11,
    };
};

// 14 bytes: the controller's own sense layout.
class MAP_QZHSenseData1 : public Layvex {
    LAYVEX_MAP(MAP_QZHSenseData1)
};

// 18 bytes: standard fixed-format sense data.
class MAP_QZHSenseData2 : public Layvex {
    LAYVEX_MAP(MAP_QZHSenseData2)

public:
    enum FieldId : WORD { idSenseKey = 3, idAsc = 7, idAscq = 8 };
};
