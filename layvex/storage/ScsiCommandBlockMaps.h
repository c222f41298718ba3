// SCSI command descriptor blocks, one map per command layout. Each lays its block from byte 0 and
// pads it to the 12-byte command area of the array controller's events; the change-definition
// block alone lays 16 bytes, and no packet builds it.
#pragma once

#include "layvex/framework/MapClass.h"

class CSCSIDefCommandMap : public Layvex {
    LAYVEX_MAP(CSCSIDefCommandMap)
};

class CSCSITestUnitReadyMap : public Layvex {
    LAYVEX_MAP(CSCSITestUnitReadyMap)
};

class CSCSIRequestSenseMap : public Layvex {
    LAYVEX_MAP(CSCSIRequestSenseMap)
};

class CSCSIReadMap : public Layvex {
    LAYVEX_MAP(CSCSIReadMap)
};

class CSCSISeekMap : public Layvex {
    LAYVEX_MAP(CSCSISeekMap)
};

class CSCSIInquiryMap : public Layvex {
    LAYVEX_MAP(CSCSIInquiryMap)
};

class CSCSIModeSelectMap : public Layvex {
    LAYVEX_MAP(CSCSIModeSelectMap)
};

class CSCSIReserveUnitMap : public Layvex {
    LAYVEX_MAP(CSCSIReserveUnitMap)
};

class CSCSIModeSenseMap : public Layvex {
    LAYVEX_MAP(CSCSIModeSenseMap)
};

class CSCSIStartStopMap : public Layvex {
    LAYVEX_MAP(CSCSIStartStopMap)
};

class CSCSIReceiveDiagnosticMap : public Layvex {
    LAYVEX_MAP(CSCSIReceiveDiagnosticMap)
};

class CSCSISendDiagnosticMap : public Layvex {
    LAYVEX_MAP(CSCSISendDiagnosticMap)
};

class CSCSIPreventAllowMediumRemovalMap : public Layvex {
    LAYVEX_MAP(CSCSIPreventAllowMediumRemovalMap)
};

class CSCSIReadCapacityMap : public Layvex {
    LAYVEX_MAP(CSCSIReadCapacityMap)
};

class CSCSIReadExtendedMap : public Layvex {
    LAYVEX_MAP(CSCSIReadExtendedMap)
};

class CSCSISeekExMap : public Layvex {
    LAYVEX_MAP(CSCSISeekExMap)
};

class CSCSIWriteVerifyMap : public Layvex {
    LAYVEX_MAP(CSCSIWriteVerifyMap)
};

class CSCSISynchronizeCacheMap : public Layvex {
    LAYVEX_MAP(CSCSISynchronizeCacheMap)
};

class CSCSIReadDefectDataMap : public Layvex {
    LAYVEX_MAP(CSCSIReadDefectDataMap)
};

class CSCSIWriteBufferMap : public Layvex {
    LAYVEX_MAP(CSCSIWriteBufferMap)
};

class CSCSIWriteLongMap : public Layvex {
    LAYVEX_MAP(CSCSIWriteLongMap)
};

class CSCSIModeSelectTenMap : public Layvex {
    LAYVEX_MAP(CSCSIModeSelectTenMap)
};

class CSCSIModeSenseTenMap : public Layvex {
    LAYVEX_MAP(CSCSIModeSenseTenMap)
};

class CSCSIChangeDefinitionMap : public Layvex {
    LAYVEX_MAP(CSCSIChangeDefinitionMap)
};
