// Field decoders of the system-bus snapshot and its CPU-module subpacket, and of the D-list header: one
// labelled value line each with an empty text, TRUE only for a length equal to the width; not exported.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace zv6 {

// 8 bytes, "QKSB Base Adr" in hexadecimal.
FieldTranslator Translate_SYS12_QKSB_BASE_ADDR;
// 4 bytes each: "QK6 QKEPWERR0" in decimal, "QK6 QKEPWERR1" to "QK6 QKEPWERR3" in hexadecimal.
FieldTranslator Translate_SYS12_QK6_QKEP_QKEPWERR0;
FieldTranslator Translate_SYS12_QK6_QKEP_QKEPWERR1;
FieldTranslator Translate_SYS12_QK6_QKEP_QKEPWERR2;
FieldTranslator Translate_SYS12_QK6_QKEP_QKEPWERR3;
// 4 bytes, "Dlist size" in hexadecimal.
FieldTranslator Translate_CA_L_ZVR_MORAV_DLIST_SIZE;
// 1 byte, "CPU node id": the byte as an int in hexadecimal; patterns 0xFF, then zero.
FieldTranslator Translate_CA_B_DLIST_ID;

}  // namespace zv6
