// Decoders of the SCSI command blocks and mode pages: the operation code by name, and the big-endian
// numbers that SCSI carries inside the array controller's little-endian records.
#pragma once

#include "layvex/framework/Xlate.h"
#include "layvex/storage/ArrayEventCodeTables.h"
#include "layvex/storage/DecodeNamed.h"

inline constexpr XlateCallback DecodeScsiCommand = DecodeNamed<CScsiCommandNames>;

// The field's big-endian number in the framework's hex form: "x" and two lowercase digits per byte,
// over the field's whole length (1 to 8 bytes), so a 3-byte number keeps its top byte. Rendered from
// the bytes as they stand; the record is never written. A field that is not valid, or is wider than
// 8 bytes, gives the line no value.
void DecodeBigEndianHex(Xlate* line, DataField* field);
