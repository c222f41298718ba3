// Field decoders of the machine-check frame header that carriers share: the frame revision. Field
// translators (field, length, info, instance, field id) as the register decoders; not exported.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace zv6 {

// The 4-byte frame revision: a "MCHK Frame Rev" line in hexadecimal; TRUE only for length 4.
FieldTranslator Translate_SYS12_MCHK_FRAME_REV;

}  // namespace zv6
