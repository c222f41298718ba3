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

// Data cache.
FieldTranslator Translate_ZV6_CPU_DC_STAT;
FieldTranslator Translate_ZV6_CPU_DC0_SYNDROME;
FieldTranslator Translate_ZV6_CPU_DC1_SYNDROME;

// Instruction box.
FieldTranslator Translate_ZV6_CPU_I_CTL;
FieldTranslator Translate_ZV6_CPU_I_STAT;
FieldTranslator Translate_ZV6_CPU_EXC_ADDR;
FieldTranslator Translate_ZV6_CPU_PAL_BASE;

// Interrupts, context and memory management.
FieldTranslator Translate_ZV6_CPU_I_SUM;
FieldTranslator Translate_ZV6_CPU_IER_CM;
FieldTranslator Translate_ZV6_CPU_PCTX;
FieldTranslator Translate_ZV6_CPU_MM_STAT;

// The 16-bit registers (width 2).
FieldTranslator Translate_CA_W_DLIST_DISABLE_MASK;
FieldTranslator Translate_SYS12_ZV6_MISCR;
FieldTranslator Translate_SYS12_ZV6_WHAMI;

}  // namespace zv6
