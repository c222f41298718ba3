// Decoders of the fields of an NT I/O error-log packet. Each gives its line one value: a code-table
// text, which the line does not own, or a text it composes or copies, which the line owns. A field
// that does not lie inside the packet gets no value.
#pragma once

#include "layvex/framework/Xlate.h"

class DataField;

// "Major Function Code": the IRP major function's name.
void DecodeMajorFunction(Xlate* line, DataField* field);
// "Error Code": the NT I/O error code's name.
void DecodeIoErrorCode(Xlate* line, DataField* field);

// "Unique Error Value", chosen by the packet's error code.
void DecodePortInitError(Xlate* line, DataField* field);
void DecodeSeekError(Xlate* line, DataField* field);
void DecodeBadBlock(Xlate* line, DataField* field);
void DecodeTimeout(Xlate* line, DataField* field);
void DecodeClassSense(Xlate* line, DataField* field);
// "Byte0-1:xxxx Byte2-3:xxxx": the low and the high 16 bits.
void DecodeUniqueValueHalves(Xlate* line, DataField* field);

// "Unique Error Value" of the drivers that fill it with codes of their own.
void DecodeQl10wntError(Xlate* line, DataField* field);
void DecodeAic78xxError(Xlate* line, DataField* field);
void DecodePtlfcalmError(Xlate* line, DataField* field);
void DecodePtl32fs2Error(Xlate* line, DataField* field);
