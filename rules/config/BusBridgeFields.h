// The field decoders of the bus-bridge blocks: the Kestral bridges' registers, the common block's level,
// bus type and register count, and the Tamsel IOD registers that Quenby decodes in its own way. Each is a
// field translator of the usual form (a negative length runs its pattern pass, a length below its width
// gives 0 and no line, 1 exactly for the width), loading its texts from Quenby's table.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace quenby {

FieldTranslator Translate_BUS_BRIDGE_LEVEL;
FieldTranslator Translate_BUS_BRIDGE_BUS_TYPE;
FieldTranslator Translate_BUS_BRIDGE_REGISTER_CNT;
FieldTranslator Translate_T_BRIDGE_PHY_ADDR_SYS12;
FieldTranslator Translate_SYS12_BUS_BRDG_QKDEV;
// The eight memory-map registers, QKMMR0 to QKMMR7.
extern FieldTranslator* const kQkmmrDecoders[8];
FieldTranslator Translate_BB_QKNCR;
FieldTranslator Translate_BB_QKCPUMSK;
FieldTranslator Translate_BB_ICCMSR;
FieldTranslator Translate_BB_IPCPUMASK;
FieldTranslator Translate_BB_IDPVR;
extern FieldTranslator* const kIdpdrDecoders[4];
// Hose usage quadwords 0 to 3: the IDPNSE number and the hose type.
extern FieldTranslator* const kHoseUsageDecoders[4];
FieldTranslator Translate_BB_HOSE_NUMBER;
FieldTranslator Translate_BB_IMASK_23;
FieldTranslator Translate_BB_LEVR_23;
FieldTranslator Translate_BUS_BRIDGE_INT_TARGET;
FieldTranslator Translate_BUS_BRIDGE_INT_ADDRESS;
FieldTranslator Translate_BUS_BRIDGE_INT_ADR_EXT;
// The MC-PCI command and the device type and revision registers, with this library's texts and order.
FieldTranslator Translate_T_CAP_CTRL;
FieldTranslator Translate_T_PCI_REV;

}  // namespace quenby
