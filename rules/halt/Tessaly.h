// Tessaly, the double-error-halt rule library: the structure translators it exports. Its entry
// translators will be found by name in the translator map; the ones here are called directly, by the
// entries and frame walkers that hold them or by a caller that binds the library's exports. Every
// translator here makes Tessaly's string table current for the call.
//
// Lengths are DWORDs read as signed 32-bit numbers: -1 runs the translator's self-test on a work area of
// its own; any other negative length is a pattern pass, which WRITES its test values into the data it is
// given and checks no size: for self-tests over work areas of the callee's full size only.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define TESSALY_API RULE_API

extern "C" {

// Exported, not listed: the 8-byte frame header that opens every halt frame and closes every entry.
TESSALY_API StructureTranslator Translate_CA_SYS12_DEH_FRAME_HEADER;

// Exported, not listed, and called by no translator of the system: a 16-byte block of the four error
// syndrome registers QKESR0 to QKESR3, printed as values alone or with the CPU that sourced the data.
TESSALY_API StructureTranslator Translate_MCK_DEH_QKESR_UNDECODED;
TESSALY_API StructureTranslator Translate_MCK_QKESR_DEH_DSOURCE;

}  // extern "C"
