// Ambrith's own translators: the generic translations every event can reach, exported for the
// translation library and the other rule libraries. Shapes and conventions are the contract's
// (rules/toolkit/Toolkit.h).
#pragma once

#include "rules/toolkit/Toolkit.h"

extern "C" {

// The root translator of every event: data is the CEvtStruct*, length the record's length.
RULE_API StructureTranslator TranslateHeader;
RULE_API StructureTranslator TranslateHexDump;
RULE_API StructureTranslator TranslateStringDump;

// The error-service processor frames and their blocks.
RULE_API StructureTranslator TranslateUncorrectableError;
RULE_API StructureTranslator TranslateCorrectableError;
RULE_API FieldTranslator TranslateCacheError;
RULE_API FieldTranslator TranslateMemoryError;
RULE_API FieldTranslator TranslateIoError;
RULE_API FieldTranslator TranslateSystemError;
RULE_API FieldTranslator TranslateProcessorInfo;
RULE_API FieldTranslator TranslateSystemInfo;

}  // extern "C"
