// The field decoders of the bus-bridge blocks: the Kestral bridges' registers and the common block's
// level, bus type and register count. Each is a
// field translator of the usual form (a negative length runs its pattern pass, a length below its width
// gives 0 and no line, 1 exactly for the width), loading its texts from Quenby's table.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace quenby {

extern FieldTranslator* const Translate_BUS_BRIDGE_LEVEL;
extern FieldTranslator* const Translate_BUS_BRIDGE_BUS_TYPE;
extern FieldTranslator* const Translate_BUS_BRIDGE_REGISTER_CNT;
extern FieldTranslator* const Translate_T_BRIDGE_PHY_ADDR_SYS12;
extern FieldTranslator* const Translate_SYS12_BUS_BRDG_QKDEV;
// The eight memory-map registers, QKMMR0 to QKMMR7.
extern FieldTranslator* const kQkmmrDecoders[8];
extern FieldTranslator* const Translate_BB_QKNCR;
extern FieldTranslator* const Translate_BB_QKCPUMSK;
extern FieldTranslator* const Translate_BB_ICCMSR;
extern FieldTranslator* const Translate_BB_IPCPUMASK;
extern FieldTranslator* const Translate_BB_IDPVR;
extern FieldTranslator* const kIdpdrDecoders[4];
// Hose usage quadwords 0 to 3: the IDPNSE number and the hose type.
extern FieldTranslator* const kHoseUsageDecoders[4];
extern FieldTranslator* const Translate_BB_HOSE_NUMBER;
extern FieldTranslator* const Translate_BB_IMASK_23;
extern FieldTranslator* const Translate_BB_LEVR_23;

}  // namespace quenby
