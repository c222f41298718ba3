// The IOD bridge register translators that the Tamsel and configuration-frame libraries both carry,
// compiled into each from this one source (the OBJECT library TamselBridges) and exported by neither.
// Each has the field translator form of Toolkit.h: a negative length runs its pattern pass, a length
// below its width gives 0 and no line, and the result is 1 exactly when the length is the width. Their
// labels load from the current resource module, where BridgeTexts.cpp put them.
#pragma once

#include "port/afx/Modules.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <span>

namespace tamsel {

FieldTranslator Translate_T_BRIDGE_PHY_ADDR;  // 64 bits: the value and the IOD it names
FieldTranslator Translate_T_HAE_MEM;
FieldTranslator Translate_T_HAE_IO;
FieldTranslator Translate_T_INT_CTL;
FieldTranslator Translate_T_INT_MASK0;
FieldTranslator Translate_T_INT_MASK1;
FieldTranslator Translate_PCI_BRIDGE_BAR2;

// The texts these translators load, as registered in the carrier's module.
std::span<const ModuleString> BridgeTexts();

}  // namespace tamsel
