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

}  // extern "C"
