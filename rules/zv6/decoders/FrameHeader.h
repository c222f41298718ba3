// Field decoders of the machine-check frames that carriers share: the common logout header's offsets,
// machine-check reason and frame revision, and the DOF count of the QK6 system registers. Field
// translators (field, length, info, instance, field id) as the register decoders: a labelled value line
// with an empty text, TRUE only for a length of exactly 4; not exported.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace zv6 {

// "Processor Specific Offset" and "System Specific Offset", decimal.
FieldTranslator Translate_SYS12_CPU_AREA_0FF;
FieldTranslator Translate_SYS12_SYS_AREA_0FF;
// "MCHK Reason Mask" in hexadecimal, then "UNASSOCIATED MCHK FRAME - DATA NOT USEFUL" when bits 15-0 are
// all set.
FieldTranslator Translate_SYS12_MCHK_REASON;
// "MCHK Frame Rev" in hexadecimal.
FieldTranslator Translate_SYS12_MCHK_FRAME_REV;
// "QK6 DOF_CNT" in hexadecimal.
FieldTranslator Translate_SYS12_QK6_DOF_CNT;

}  // namespace zv6
