// An NT I/O error-log packet, as disk, tape and SCSI drivers log it as an event's data: the fixed
// part of the packet, then the driver's dump data as one of the SCSI port or class driver records.
#pragma once

#include "layvex/framework/MapClass.h"
#include "port/win32/WinTypes.h"

class CIOErrorlogMap : public Layvex {
    LAYVEX_MAP(CIOErrorlogMap)

public:
    enum FieldId : WORD {
        idMajorFunction = 1,
        idRetryCount = 2,
        idDumpDataSize = 3,
        idNumberOfStrings = 4,
        idStringOffset = 5,
        idEventCategory = 6,
        idPad = 7,
        idErrorCode = 8,
        idUniqueErrorValue = 9,
        idFinalStatus = 10,
        idSequenceNumber = 11,
        idIoControlCode = 12,
        idDeviceOffset = 13,
        idBody = 14,
    };

    // Whether the data is a packet of a known I/O error code with a SCSI port or class driver dump:
    // 16 or 24 bytes, or 20 bytes with code 15. The data is not changed.
    static bool isScsiIOError(const void* data, DWORD length);

protected:
    // Builds the dump-data child of "body", chosen by the error code and the dump-data size.
    void AddPortClassMaps();
    // Registers the "Unique Error Value" decoder of a driver that fills it with codes of its own,
    // named by the event record's source; false when the source is none of them.
    bool UniqueDrvCodes();
};
