// The QK6 system-register decoders: the 32-bit registers of the ZV6 CPU module and of its system-bus
// interface. Field translators (field, length, info, instance, field id): a label line with the
// register's value, then a line per set bit and per sub-field; TRUE only for length 4; a negative length
// runs the pattern pass, which writes into the field for -2 only. Not exported: each carrier has its own.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace zv6 {

FieldTranslator Translate_ZQP_SYS12_QK6_QKBER;

FieldTranslator Translate_ZQP_SYS12_QK6_QKESR0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR1;
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR2;
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR3;

FieldTranslator Translate_ZQP_SYS12_QK6_TCCERR;
FieldTranslator Translate_ZQP_SYS12_QK6_TDIERR;
FieldTranslator Translate_ZQP_SYS12_QK6_QKEP_VMG;
FieldTranslator Translate_ZQP_SYS12_QK6_QKEPWERR0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKEPWERR1;
FieldTranslator Translate_ZQP_SYS12_QK6_QKEPWERR2;
FieldTranslator Translate_ZQP_SYS12_QK6_QKEPWERR3;

FieldTranslator Translate_ZQP_SYS12_QK6_QKINTRMASK0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKINTRMASK1;
FieldTranslator Translate_ZQP_SYS12_QK6_QKINTRSUM0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKINTRSUM1;

FieldTranslator Translate_ZQP_SYS12_QK6_QKMODCONFIG0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKMODCONFIG1;

}  // namespace zv6
