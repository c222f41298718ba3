// Decoders of the SCSI driver dump records. A field that does not lie inside the record gets no
// value; code-table texts are not owned by the line, texts composed or copied are.
#pragma once

#include "layvex/framework/Xlate.h"
#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/storage/DecodeNamed.h"

class DataField;

// "SCSI-Path:xxxx SCSI-ID:xxxx SCSI-LUN:xxxx" from the low bytes of the record's first three fields.
void DecodeScsiAddress(Xlate* line, DataField* field);
// The SCSI port error code's description.
inline constexpr XlateCallback DecodePortErrorCode = DecodeNamed<ScsiPortErrorTexts>;
// The SCSI port error code's name (a copy).
void DecodePortErrorName(Xlate* line, DataField* field);
// Two values: the SCSI status (byte 0) and the SRB status (byte 1).
void DecodeSrbStatus(Xlate* line, DataField* field);
// Two values: the ASC/ASCQ text (ASCQ in byte 0, ASC in byte 1) and the sense key (byte 2).
void DecodeSenseData(Xlate* line, DataField* field);
// Analysis tags: the line becomes "ASCQ" with byte 0 and gets "ASC" (byte 1) and "SenseKey"
// (byte 2) chained behind it, each valued "x" and two hexadecimal digits.
void TagSenseData(Xlate* line, DataField* field);
