// The ZV6 processor-register decoders: the 64-bit registers that the ZV6 machine-check frames copy.
// Field translators (field, length, info, instance, field id): a label line with the register's value,
// then the lines of its bits, codes and sub-fields in table order; TRUE only for length 8; a negative
// length runs the pattern pass, which writes into the field for -2 only. Not exported: each carrier has
// its own.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace zv6 {

// Cache box.
FieldTranslator Translate_ZV6_CPU_C_ADDR;
FieldTranslator Translate_ZV6_CPU_C_STAT;
FieldTranslator Translate_ZV6_CPU_C_STS;

}  // namespace zv6
