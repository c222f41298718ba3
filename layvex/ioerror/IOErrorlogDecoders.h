// Decoders of the fields of an NT I/O error-log packet. Each gives its line one value: a code-table
// text, which the line does not own, or a text it composes or copies, which the line owns. A field
// that does not lie inside the packet gets no value.
#pragma once

#include "layvex/framework/Xlate.h"
#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/storage/DecodeNamed.h"

class DataField;

// "Major Function Code": the IRP major function's name.
inline constexpr XlateCallback DecodeMajorFunction = DecodeNamed<IrpMajorFunctionNames, 1>;
// "Error Code": the NT I/O error code's name.
inline constexpr XlateCallback DecodeIoErrorCode = DecodeNamed<IoErrorCodeNames>;

// "Unique Error Value", chosen by the packet's error code. The tables keyed by the low 16 bits are
// read from a field of all 4 bytes.
inline constexpr XlateCallback DecodePortInitError = DecodeNamed<PortDriverErrorTexts, 4>;
void DecodeSeekError(Xlate* line, DataField* field);
void DecodeBadBlock(Xlate* line, DataField* field);
inline constexpr XlateCallback DecodeTimeout = DecodeNamed<PortTimeoutTexts>;
inline constexpr XlateCallback DecodeClassSense = DecodeNamed<ClassDriverErrorTexts, 4>;
// "Byte0-1:xxxx Byte2-3:xxxx": the low and the high 16 bits.
void DecodeUniqueValueHalves(Xlate* line, DataField* field);

// "Unique Error Value" of the drivers that fill it with codes of their own.
inline constexpr XlateCallback DecodeQl10wntError = DecodeNamed<Ql10wntTransportTexts, 4>;
void DecodeAic78xxError(Xlate* line, DataField* field);
void DecodePtlfcalmError(Xlate* line, DataField* field);
void DecodePtl32fs2Error(Xlate* line, DataField* field);
