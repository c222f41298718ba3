// The dump data that SCSI drivers put into an I/O error-log packet: the port driver's 16-byte
// record, its 20-byte request time-out record and the class driver's 24-byte record.
#pragma once

#include "layvex/framework/MapClass.h"
#include "port/win32/WinTypes.h"

// Address and port error code.
class CSCSIPortDrvMap : public Layvex {
    LAYVEX_MAP(CSCSIPortDrvMap)
};

// Address, SCSI and SRB status and time-out value of a request that timed out.
class CSCSIPortDrvEvt15Map : public Layvex {
    LAYVEX_MAP(CSCSIPortDrvEvt15Map)
};

// Address, status bytes and sense data.
class CSCSIClassDrvMap : public Layvex {
    LAYVEX_MAP(CSCSIClassDrvMap)
};
