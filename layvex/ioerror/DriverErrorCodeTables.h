// Code tables of the NT I/O error codes, the SCSI port driver's codes and the drivers' own error
// values.
#pragma once

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// Names of the IRP major function codes.
CODE_TABLE_CLASS(IrpMajorFunctionNames, BYTE);

// Names of the NT I/O error codes, keyed by the full 32-bit status value.
CODE_TABLE_CLASS(IoErrorCodeNames, DWORD);

// Names of the SCSI port error codes that a miniport reports.
CODE_TABLE_CLASS(ScsiPortErrorNames, DWORD);

// Descriptions of the SCSI port error codes that a miniport reports.
CODE_TABLE_CLASS(ScsiPortErrorTexts, DWORD);

// The "Unique Error Value" of a time-out packet.
CODE_TABLE_CLASS(PortTimeoutTexts, DWORD);

// The low half of the "Unique Error Value" of a driver-error packet.
CODE_TABLE_CLASS(PortDriverErrorTexts, WORD);

// The low half of the "Unique Error Value" of a controller-error packet.
CODE_TABLE_CLASS(ClassDriverErrorTexts, WORD);

// The low half of the "Unique Error Value" of the "Ql10wnt" driver, its transport status.
CODE_TABLE_CLASS(Ql10wntTransportTexts, WORD);

// The "Unique Error Value" of the "Aic78xx" driver.
CODE_TABLE_CLASS(Aic78xxErrorTexts, DWORD);

// The "Unique Error Value" of the "ptlfcalm" Fibre Channel driver.
CODE_TABLE_CLASS(PtlfcalmErrorTexts, DWORD);

// The "Unique Error Value" of the "ptl32fs2" driver.
CODE_TABLE_CLASS(Ptl32fs2ErrorTexts, DWORD);
