// Corriden, the OS error-log header rules: the interface it exports to the translation library and to
// the other rule libraries. The translators have the structure-translator shape of the rule toolkit.
// Its EnumerateFunctions (found by the translation library with dlsym) lists
// "Translate_OS_ERRORLOG_HEADER" and registers the name tables 100-104.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

extern "C" {

// The header in front of a hardware frame (data = the event data, length = its length): adds the header
// fields and TLV texts, records the hardware type and calls the entry translator that owns the frame.
// 1 when that translator succeeded; 0 otherwise (the caller then adds the hex dump).
RULE_API StructureTranslator Translate_OS_ERRORLOG_HEADER;

// One TLV (tag word, then a counted string) of 16 bytes nominal.
RULE_API StructureTranslator Translate_DSR_TLV;
RULE_API StructureTranslator Translate_OS_VER_TLV;
RULE_API StructureTranslator Translate_SERIAL_NUMBER_TLV;
RULE_API StructureTranslator Translate_DDR_TLV;

// The hardware system type of the header translated last (low 32 bits), process-wide; 0 before any.
RULE_API DWORD GetHWType(void);
RULE_API void SetHWType(DWORD type);

}  // extern "C"
