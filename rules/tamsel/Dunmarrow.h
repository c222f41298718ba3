// Dunmarrow, the Tamsel rule library: the structure translators it exports, found by name in the
// translator map (the listed ones) or called directly by the error entries that hold them.
//
// A length of -1 runs a translator's self-test on a work area of its own. Any other negative length is
// a pattern pass, which writes trial values into the data it is given (at -2) and checks no size: it is
// for self-test work areas of the structure's full size only.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define DUNMARROW_API RULE_API

extern "C" {

// Listed by EnumerateFunctions.
DUNMARROW_API StructureTranslator Translate_SYS22_ERR_FLGS;       // 16-byte error-flags packet
DUNMARROW_API StructureTranslator Translate_SYS22_ZV5_LOG_FRAME;  // 416-byte ZV5 processor logout frame

// Exported, not listed: the 40-byte single-error CPU register block, valid and not valid for the error.
DUNMARROW_API StructureTranslator Translate_SYS22_SE_CPU_REGS;
DUNMARROW_API StructureTranslator Translate_SYS22_INVALID_SE_CPU_REGS;

}  // extern "C"
