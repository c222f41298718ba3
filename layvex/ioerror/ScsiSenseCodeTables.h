// SCSI status and sense code tables of the I/O error-log maps.
#pragma once

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// The SRB status byte that the SCSI port driver sets in a request block.
CODE_TABLE_CLASS(SrbStatusTexts, BYTE);

// The SCSI status byte of the target, as in SCSI-2.
CODE_TABLE_CLASS(ScsiStatusTexts, BYTE);

// The SCSI-2 sense keys.
CODE_TABLE_CLASS(SenseKeyTexts, BYTE);

// Standard texts of the additional sense codes and their qualifiers (ASC in the high byte, ASCQ in
// the low byte).
CODE_TABLE_CLASS(AscAscqTexts, WORD);

// The ASC/ASCQ codes with which the storage controllers report their own failures (ASC in the high
// byte, ASCQ in the low byte).
CODE_TABLE_CLASS(ControllerSenseTexts, WORD);
