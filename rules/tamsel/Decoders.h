// Dunmarrow's field decoders, reached only through its structure translators. Each has the field
// translator form of Toolkit.h and its decoder's width; none is exported.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace dunmarrow {

// Error flags, machine-check reasons and frame status.
FieldTranslator Translate_SW_ERR_FLAGS;
FieldTranslator Translate_LOGOUT_FRAME_STATUS;
FieldTranslator Translate_S22_MCHK_CODE_MEM;
FieldTranslator Translate_S22_MCHK_CODE;
FieldTranslator Translate_S22_ZV5_MCHK_CODE;
FieldTranslator Translate_S22_ZV5_PCI;
FieldTranslator Translate_SE_CPU_WHOAMI_CACHED;
FieldTranslator Translate_INV_WHOAMI;

// The single-error CPU register blocks, valid and not valid for the error.
FieldTranslator Translate_EI_STAT;
FieldTranslator Translate_EI_ADDR;
FieldTranslator Translate_FIL_SYN;
FieldTranslator Translate_ISR;
FieldTranslator Translate_INV_EI_STAT;
FieldTranslator Translate_INV_EI_ADDR;
FieldTranslator Translate_INV_FIL_SYN;
FieldTranslator Translate_INV_ISR;

// The ZV5 processor registers of the logout frame.
FieldTranslator Translate_ZV5_EXC_ADDR;
FieldTranslator Translate_ZV5_EXC_SUM;
FieldTranslator Translate_ZV5_EXC_MSK;
FieldTranslator Translate_ZV5_PAL_BASE;
FieldTranslator Translate_ZV5_ISR;
FieldTranslator Translate_ZV5_ICSR;
FieldTranslator Translate_ZV5_VA;
FieldTranslator Translate_ZV5_SC_ADDR;
FieldTranslator Translate_ZV5_SC_STAT;
FieldTranslator Translate_ZV5_EI_ADDR;
FieldTranslator Translate_ZV5_FIL_SYN;
FieldTranslator Translate_ZV5_IC_PERR_STAT;
FieldTranslator Translate_ZV5_DC_PERR_STAT;
FieldTranslator Translate_ZV5_MM_STAT;
FieldTranslator Translate_ZV5_BC_TAG;
FieldTranslator Translate_ZV5_EI_STAT;

}  // namespace dunmarrow
