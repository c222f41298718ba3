// Dunmarrow, the Tamsel rule library: the structure translators it exports, found by name in the
// translator map (the listed ones) or called directly by the error entries that hold them.
//
// A length of -1 runs a translator's self-test on a work area of its own. Any other negative length is
// a pattern pass, which writes trial values into the data it is given (at -2) and checks no size: it is
// for self-test work areas of the structure's full size only.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define DUNMARROW_API RULE_API

extern "C" {

// Listed by EnumerateFunctions, in listing order.
DUNMARROW_API StructureTranslator Translate_SYS22_ERR_FLGS;           // 16-byte error-flags packet
DUNMARROW_API StructureTranslator Translate_SYS22_ZV5_LOG_FRAME;      // 416-byte ZV5 processor logout frame
DUNMARROW_API StructureTranslator Translate_SYS22_PCI_BLOCK;          // a PCI snapshot's 76-byte node
DUNMARROW_API StructureTranslator Translate_SYS12_PCI_HDR_BLOCK;      // a PCI snapshot's 8-byte header
DUNMARROW_API StructureTranslator Translate_SYS22_IOD_HE_FRAME;       // 96-byte IOD hard-error frame
DUNMARROW_API StructureTranslator Translate_CPU_IOD_ERROR_FRAME_HDR;  // 108-byte CPU/IOD error frame header
// The entries the OS error-log header rules call; each sets the analysis class "clsENT_Errlog" and the
// match key "ZQP_SYS22_ZV5" (the IOD entry neither).
DUNMARROW_API StructureTranslator Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY;
DUNMARROW_API StructureTranslator Translate_UNCORRECTABLE_CPU_ERROR_ENTRY;  // 616 bytes or more
DUNMARROW_API StructureTranslator Translate_UNCORRECTABLE_IOD_ERROR_ENTRY;  // 112 bytes or more
DUNMARROW_API StructureTranslator TZTranslateDoubleErrorHalt;               // no self-test: a negative length gives 0

// Exported, not listed: the 40-byte single-error CPU and IOD register blocks, valid and not valid for the
// error, and the 80-byte PCI bridge node.
DUNMARROW_API StructureTranslator Translate_SYS22_SE_CPU_REGS;
DUNMARROW_API StructureTranslator Translate_SYS22_INVALID_SE_CPU_REGS;
DUNMARROW_API StructureTranslator Translate_SYS22_SE_IOD_REGS;
DUNMARROW_API StructureTranslator Translate_SYS22_INVALID_SE_IOD_REGS;
DUNMARROW_API StructureTranslator Translate_SYS12_PCI_BRIDGE_NODE;

}  // extern "C"
