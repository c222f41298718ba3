// Tessaly's field decoders: the field-translator form (field, length, info, instance, field id), a label
// line with the field's value and then the lines of its bits, codes and sub-fields; TRUE only for a
// length equal to the field's width; a negative length runs the pattern pass, which writes into the
// field for -2 only. Not exported: the structure translators call them directly.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace halt {

// The 8-byte frame header: four 16-bit words, each printed in decimal.
FieldTranslator Translate_CA_SYS12_DEH_FRAME_BYTE_COUNT;
FieldTranslator Translate_CA_SYS12_DEH_FRAME_CLASS;
FieldTranslator Translate_CA_SYS12_DEH_FRAME_TYPE;
FieldTranslator Translate_CA_SYS12_DEH_FRAME_REVISION;

}  // namespace halt
