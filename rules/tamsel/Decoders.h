// Dunmarrow's field decoders, reached only through its structure translators. Each has the field
// translator form of Toolkit.h and its decoder's width; none is exported.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace dunmarrow {

// Error flags, machine-check reasons and frame status.
FieldTranslator Translate_SW_ERR_FLAGS;
FieldTranslator Translate_LOGOUT_FRAME_STATUS;
FieldTranslator Translate_S22_MCHK_CODE_MEM;
FieldTranslator Translate_S22_MCHK_CODE;
FieldTranslator Translate_S22_ZV5_MCHK_CODE;
FieldTranslator Translate_S22_ZV5_PCI;
FieldTranslator Translate_SE_CPU_WHOAMI_CACHED;
FieldTranslator Translate_INV_WHOAMI;

// The single-error CPU register blocks, valid and not valid for the error.
FieldTranslator Translate_EI_STAT;
FieldTranslator Translate_EI_ADDR;
FieldTranslator Translate_FIL_SYN;
FieldTranslator Translate_ISR;
FieldTranslator Translate_INV_EI_STAT;
FieldTranslator Translate_INV_EI_ADDR;
FieldTranslator Translate_INV_FIL_SYN;
FieldTranslator Translate_INV_ISR;

// The ZV5 processor registers of the logout frame.
FieldTranslator Translate_ZV5_EXC_ADDR;
FieldTranslator Translate_ZV5_EXC_SUM;
FieldTranslator Translate_ZV5_EXC_MSK;
FieldTranslator Translate_ZV5_PAL_BASE;
FieldTranslator Translate_ZV5_ISR;
FieldTranslator Translate_ZV5_ICSR;
FieldTranslator Translate_ZV5_VA;
FieldTranslator Translate_ZV5_SC_ADDR;
FieldTranslator Translate_ZV5_SC_STAT;
FieldTranslator Translate_ZV5_EI_ADDR;
FieldTranslator Translate_ZV5_FIL_SYN;
FieldTranslator Translate_ZV5_IC_PERR_STAT;
FieldTranslator Translate_ZV5_DC_PERR_STAT;
FieldTranslator Translate_ZV5_MM_STAT;
FieldTranslator Translate_ZV5_BC_TAG;
FieldTranslator Translate_ZV5_EI_STAT;

// The IOD's own registers; its bridge registers are the shared ones of bridges/BridgeFields.h.
FieldTranslator Translate_INT_REQ;
FieldTranslator Translate_CAP_CTRL;
FieldTranslator Translate_PCI_REV;

// The IOD error registers, and their not-valid forms.
FieldTranslator Translate_MC_ERR0;
FieldTranslator Translate_MC_ERR1;
FieldTranslator Translate_CAP_ERR;
FieldTranslator Translate_INV_BASE_ADDR_REG;
FieldTranslator Translate_INV_DEV_TYPE;
FieldTranslator Translate_INV_MC_ERR_0;
FieldTranslator Translate_INV_MC_ERR_1;
FieldTranslator Translate_INV_CAP_ERROR_REG;

// The environmental register of the IOD frame (value only) and of the correctable entry (decoded), and
// the IOD frame's cached WHOAMI.
FieldTranslator Translate_IIC_ENVIRONMENT_2;
FieldTranslator Translate_IIC_ENVIRONMENTAL_2;
FieldTranslator Translate_WHOAMI_CACHED;

// The PCI snapshot header's size, the bridge node's own fields and the IOD frame's PCI error address.
FieldTranslator Translate_SYS12_PCI_SNAP_SIZE;
FieldTranslator Translate_SYS22_PCI_PDI;
FieldTranslator Translate_PCI_BRIDGE_SIZE;
FieldTranslator Translate_PCI_BRIDGE_VEND_ID;
FieldTranslator Translate_PCI_BRIDGE_DEV_ID;
FieldTranslator Translate_PCI_BRIDGE_COMMAND;
FieldTranslator Translate_PCI_BRIDGE_CLASS_CODE;  // 3 bytes
FieldTranslator Translate_SYS22_PCI_MIN_GNT;
FieldTranslator Translate_SYS22_MAX_LAT;
FieldTranslator Translate_PCI_ERR1;

}  // namespace dunmarrow
