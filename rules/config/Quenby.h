// Quenby, the configuration-frame rule library: the FRU table walk and the subpacket translators it
// hands each subpacket to. Every translator here makes Quenby's string table current for the call.
//
// Lengths are DWORDs read as signed 32-bit numbers: -1 runs the translator's self-test on a work area of
// its own; any other negative length is a pattern pass, which WRITES its test values into the data it is
// given and checks no size: for work areas of the callee's full size only.
//
// The platform selector is 1 in the walk of a Tamsel frame (Translate_FRU_TABLE_22), else 0. The model
// flag belongs to one walk: a Tamsel platform subpacket sets it for the (Wexo) models, and the FRU
// subpackets after it read it.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define QUENBY_API RULE_API

extern "C" {

// The walk: listed by EnumerateFunctions and reached by name.
QUENBY_API StructureTranslator Translate_FRU_TABLE;
QUENBY_API StructureTranslator Translate_FRU_TABLE_22;
QUENBY_API StructureTranslator Translate_FRU_REVISION;

// Subpacket headers.
QUENBY_API StructureTranslator Translate_FRU_ANALYZE_HEADER;
QUENBY_API StructureTranslator Translate_SWI_CFG_FRU40_SUBPKT_HDR;
// firstSelector chooses the Tamsel slot decoders, secondSelector their memory forms, which modelFlag
// turns into the DIMM slot decoder.
QUENBY_API int Translate_SWI_FRU_STD_SUBPKT_HDR(void* data,
                                                void* translatorMap,
                                                DWORD length,
                                                CEvtInfo& info,
                                                WORD instance,
                                                DWORD fieldId,
                                                BYTE firstSelector,
                                                BYTE secondSelector,
                                                BYTE* modelFlag);

// System resource subpackets.
QUENBY_API int Translate_PLATFORM_RESOURCE(void* data,
                                           void* translatorMap,
                                           DWORD length,
                                           CEvtInfo& info,
                                           WORD instance,
                                           DWORD fieldId,
                                           BYTE platformSelector,
                                           BYTE* modelFlag);
// The eleven environment strings. reportConsumed nonzero adds the bytes of every string decoded to
// *consumed; available bounds the strings: the bytes from the block's start to its subpacket's end.
QUENBY_API int Translate_PLATFORM_EV(void* data,
                                     void* translatorMap,
                                     DWORD length,
                                     CEvtInfo& info,
                                     WORD instance,
                                     DWORD reportConsumed,
                                     DWORD* consumed,
                                     DWORD available);
QUENBY_API StructureTranslator Translate_CPU_RESOURCE;
QUENBY_API StructureTranslator Translate_CACHE_RESOURCE;
QUENBY_API StructureTranslator Translate_MEMORY_RESOURCE;
QUENBY_API StructureTranslator Translate_POWER_RESOURCE;
QUENBY_API StructureTranslator Translate_ID_STATUS;
QUENBY_API StructureTranslator Translate_COOLING_RESOURCE;
QUENBY_API StructureTranslator Translate_COOL_STATUS;
QUENBY_API StructureTranslator Translate_POWERUP_LOG_RESOURCE;

// FRU subpackets. modelFlag may be null (read as 0).
QUENBY_API int Translate_STANDARD_FRU(void* data,
                                      void* translatorMap,
                                      DWORD length,
                                      CEvtInfo& info,
                                      WORD instance,
                                      DWORD fieldId,
                                      BYTE platformSelector,
                                      BYTE* modelFlag);
QUENBY_API int Translate_MEMORY_FRU(void* data,
                                    void* translatorMap,
                                    DWORD length,
                                    CEvtInfo& info,
                                    WORD instance,
                                    DWORD fieldId,
                                    BYTE platformSelector,
                                    BYTE* modelFlag);

// The system bus resource: a Kestral bridge (platform selector 0) or a Tamsel IOD bridge (1), behind the
// common block; its Kestral PCI adapter path reads the 432 bytes from offset 32.
QUENBY_API int Translate_SYS_BUS_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, BYTE platformSelector);
QUENBY_API StructureTranslator Translate_BUS_BRIDGE_COMMON_DATA_BLOCK;
QUENBY_API StructureTranslator Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK;
QUENBY_API StructureTranslator Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK;
QUENBY_API StructureTranslator Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK;

// The EISA resource and its blocks.
QUENBY_API StructureTranslator Translate_EISA_RESOURCE;
QUENBY_API StructureTranslator Translate_CDD_EISA_SUBPKT_ESC_B1;
QUENBY_API StructureTranslator Translate_CDD_EISA_SUBPKT_PCEB_B1;
QUENBY_API StructureTranslator Translate_CDD_EISA_SUBPKT_PCEB_B2;
QUENBY_API StructureTranslator Translate_CDD_EISA_SUBPKT_PCEB_B3;
QUENBY_API StructureTranslator Translate_CDD_EISA_DEVICE_ID_FRU40;

// The PCI resource: a nonzero platform selector decodes the configuration address and names the device
// and its vendor.
QUENBY_API int Translate_PCI_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, BYTE platformSelector);
// The device's configuration header from its command register. Its fields reach node byte 59 while 48
// bytes satisfy it: available is the bytes from the node's start to its subpacket's end, and a field
// past them is not read and ends the node with FALSE.
QUENBY_API int Translate_DEVICE_PCI_DEVICE_NODE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD available);
// modelFlag may be null (read as 0).
QUENBY_API int Translate_PCI_FRU(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, BYTE* modelFlag);

}  // extern "C"

// The decoded configuration address of a Tamsel PCI resource: PCI, bus and slot lines. A field translator
// with C++ linkage, so exported under a name that encodes its arguments, which nothing looks up; Quenby's
// calls bind to this one, never to a namesake of another library. It runs with the caller's strings.
QUENBY_API int Translate_DEVICE_CONFIG_ADDR(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD unused);
