// Pellmont, the Kestral ZV6 rule library: the interface it exports to the translation library. Its entry
// translators are found by name in the translator map; the others are called by Pellmont's own entries.
// Every translator here makes Pellmont's string table current for the call.
//
// Lengths are DWORDs read as signed 32-bit numbers: -1 runs the translator's self-test on a work area of
// its own; any other negative length is a pattern pass, which WRITES its test values into the data it is
// given and checks no size: for self-tests over work areas of the callee's full size only.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define PELLMONT_API RULE_API

extern "C" {

// Listed by EnumerateFunctions.
PELLMONT_API StructureTranslator Translate_SYS12_CORRECTABLE_LOG_FRAME;
PELLMONT_API StructureTranslator Translate_SYS12_UNCORRECTABLE_LOG_FRAME;
PELLMONT_API StructureTranslator Translate_SYS12_QKSB_HDR;
PELLMONT_API StructureTranslator Translate_SYS12_QKEP_SUBPACKET;
PELLMONT_API StructureTranslator Translate_CA_ZVR_MORAV_DLIST_HDR;
PELLMONT_API StructureTranslator Translate_PCIA_ERROR_ENTRY_QK6;

// Exported, not listed. Brannock exports a Translate_SW_ERR_FLAGS too: neither library lists it, and
// -Bsymbolic keeps each library's calls on its own.
PELLMONT_API StructureTranslator Translate_SW_ERR_FLAGS;
PELLMONT_API StructureTranslator Translate_CA_SYS12_COMMON_LOGOUT;
PELLMONT_API StructureTranslator Translate_SYS12_ZV6_620_630_CPU_REGS;
PELLMONT_API StructureTranslator Translate_SYS12_QK6_620_630_SYS_REGS;
PELLMONT_API StructureTranslator Translate_SYS12_ZV6_660_670_CPU_REGS;
PELLMONT_API StructureTranslator Translate_SYS12_QK6_660_670_SYS_REGS;
PELLMONT_API StructureTranslator Translate_CA_SYS12_SUBPKT_HDR;
PELLMONT_API StructureTranslator Translate_CA_SYS12_QK6_QKEP;

}  // extern "C"
