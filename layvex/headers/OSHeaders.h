// The operating-system error-log headers in which platform error frames reach the system: the common
// event header, the old extended header, the NRV header and the UNIX header. Each lays out its header
// and hands its body to BuildPlatformFrame.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_NTCEH : public Layvex {
    LAYVEX_MAP(MAP_NTCEH)

public:
    enum FieldId : WORD {
        idEventLeader = 1,
        idHeaderLength = 2,
        idEventLength = 3,
        idMajorHeaderRev = 4,
        idMinorHeaderRev = 5,
        idOsType = 6,
        idHardwareArchitecture = 7,
        idVendorId = 8,
        idHwSysType = 9,
        idLoggingCpu = 10,
        idActiveCpus = 11,
        idMajorClass = 12,
        idMinorClass = 13,
        idDsrMessageNumber = 14,
        idDevice = 15,
        idNotForNt = 16,
        idChipType = 17,
        idDeviceId0 = 18,
        idDeviceId1 = 19,
        idDeviceId2 = 20,
        idUniqueId = 21,
        idReserved = 22,
        idTlvCount = 23,
        idTlv = 24,  // an item of a type without a field of its own; typed items take 25-33
        idEventBody = 34,
    };

protected:
    // Keeps "Header Length" in step with the size changes of the header's own fields.
    bool PostSizeChg(DataField* field, LONGLONG delta) override;

private:
    bool AddTlvItems();
};

class MAP_NTXHdr : public Layvex {
    LAYVEX_MAP(MAP_NTXHdr)

public:
    enum FieldId : WORD {
        idHeaderLength = 1,
        idTotalPacketSize = 2,
        idHeaderRevision = 3,
        idOsType = 4,
        idHwSysType = 5,
        idNumberOfStrings = 6,
        idHardwareType = 7,
        idLoggingCpu = 8,
        idOsBuild = 9,
        idMinorClass = 10,
        idMajorClass = 11,
        idCpuCount = 12,
        idDsrNumber = 13,
        idReserved = 14,
        idTlv = 15,  // all three items
        idReserved2 = 16,
        idEventBody = 18,
    };
};

class MAP_NRVHdr : public Layvex {
    LAYVEX_MAP(MAP_NRVHdr)

public:
    enum FieldId : WORD {
        idSystemId = 1,
        idHeaderRevision = 2,
        idCpuRevision = 3,
        idReserved = 4,
        idSystemType = 5,
        idCpuId = 6,
        idDeviceClass = 7,
        idDeviceType = 8,
        idNodeNameLength = 9,
        idNodeName = 10,
        idFlags = 11,
        idOsId = 12,
        idHeaderSize = 13,
        idEntryType = 14,
        idEntryTime = 15,
        idErrorSequence = 16,
        idSoftwareVersion = 17,
        idErrorMask = 18,
        idAbsoluteTime = 19,
        idMachineNameLength = 20,
        idMachineName = 21,
        idEventData = 22,
    };
};

class MAP_UNIXHdr : public Layvex {
    LAYVEX_MAP(MAP_UNIXHdr)

public:
    enum FieldId : WORD {
        idEventLength = 1,
        idSequenceNumber = 2,
        idSystemId = 3,
        idValidityCheck = 4,
        idPriority = 5,
        idErrorLogVersion = 6,
        idTimeOfEvent = 7,
        idHostName = 8,
        idSystemType = 9,
        idCpuCount = 10,
        idLoggingCpu = 11,
        idSubIdClass = 12,
        idSubIdType = 13,
        idSubIdDeviceType = 14,
        idSubIdNumber = 15,
        idSubIdUnitNumber = 16,
        idSubIdErrorCode = 17,
        idSubIdReserved = 18,
        idEventData = 19,
    };
};
