// The Tamsel IOD bridge registers that Quenby decodes itself: the three interrupt target registers, and
// the MC-PCI command and device type and revision registers with this library's texts and line order
// (the other IOD registers are the shared Tamsel bridge decoders). Field translators of the usual form.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace quenby {

extern FieldTranslator* const Translate_BUS_BRIDGE_INT_TARGET;
extern FieldTranslator* const Translate_BUS_BRIDGE_INT_ADDRESS;
extern FieldTranslator* const Translate_BUS_BRIDGE_INT_ADR_EXT;
extern FieldTranslator* const Translate_T_CAP_CTRL;
extern FieldTranslator* const Translate_T_PCI_REV;

}  // namespace quenby
