// Decoders of an additional sense code and its qualifier (ASC/ASCQ) into one line value
// "ASC:%02x ASCQ:%02x text", the text taken from the controllers' own codes first, then from the
// standard's, else "Unknown ASC ASCQ combination". The value is allocated and owned by the line.
#pragma once

#include "layvex/framework/Xlate.h"

class DataField;

// The field's first byte is the ASC and the next byte the ASCQ (sense-data order). The next byte
// may be the first byte of the field laid right behind a one-byte field.
void DecodeAscAscq(Xlate* line, DataField* field);

// The field's first two bytes are a 16-bit little-endian number: ASCQ in the low byte, ASC in the high.
void DecodeAscqAsc(Xlate* line, DataField* field);
