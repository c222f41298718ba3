// Event data of the array controller's SCSI, port and host events and of the storage driver "qzhdisk",
// built byte by byte from their layouts, for the tests, the fuzz seeds and the benchmarks.
#pragma once

#include "tests/support/storage/StorageRecordFixture.h"

namespace storagefixture {

// A 12-byte command area: a Read Extended (0x28) of 8 blocks at block 0x00012345.
Bytes ReadExtendedCommand();

// Sense data: check condition, medium error, ASC 0x11 ASCQ 0x00.
Bytes SenseData();

// The SCSI event (type 1): raid set, channel 2, id 5, the command, a phase history that ends after
// three phases, the sense data, retry count 3 and a disk identity; 96 bytes with a 12-byte command.
Bytes ScsiEventData(const Bytes& command = ReadExtendedCommand());
// The port event (type 2) with port status `status`.
Bytes PortEventData(BYTE status = 5);
// The SCSI host event (type 14).
Bytes HostEventData();

// The storage driver's event data: the 40-byte packet, then for the fail-safe lock and the I/O errors
// the bus, id, lun, error code, SCSI status, SRB status, ASCQ, ASC and sense key.
Bytes DiskDriverPacket();
Bytes FailSafeLockData(
    BYTE scsiStatus = 0x02, BYTE srbStatus = 0x84, BYTE ascq = 0x01, BYTE asc = 0x04, BYTE senseKey = 0x02);

}  // namespace storagefixture
