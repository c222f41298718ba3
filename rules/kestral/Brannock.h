// Brannock, the Kestral rule library: the interface it exports to the translation library and to the
// ZV6, Tamsel and configuration-frame rule libraries, which link it and call these translators directly.
// Every translator here makes Brannock's string table current for the call, so its labels are Brannock's
// whoever calls.
//
// Lengths are DWORDs read as signed 32-bit numbers: -1 runs the translator's self-test on a work area of
// its own; any other negative length is a pattern pass, which WRITES its test values into the data it is
// given and checks no size. A pattern pass is for self-tests over work areas of the callee's full size
// only: never pass a negative length other than -1 with data of unknown size.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define BRANNOCK_API RULE_API

extern "C" {

// Entry and structure translators listed by EnumerateFunctions.
BRANNOCK_API StructureTranslator Translate_CORRECTABLE_ERROR_ENTRY;
BRANNOCK_API StructureTranslator Translate_UNCORRECTABLE_ERROR_ENTRY;
BRANNOCK_API StructureTranslator Translate_QKIOP_ERROR_ENTRY;
BRANNOCK_API StructureTranslator Translate_PCIA_ERROR_ENTRY;
BRANNOCK_API StructureTranslator Translate_QKSB_SUBPACKET;
BRANNOCK_API StructureTranslator Translate_QKEP_SUBPACKET;
BRANNOCK_API StructureTranslator Translate_QKMEM_SUBPACKET;
BRANNOCK_API StructureTranslator Translate_CHANNEL_SUBPACKET_HEADER;
BRANNOCK_API StructureTranslator Translate_PCI_BUS_SNAP;
BRANNOCK_API StructureTranslator Translate_PCI_NODE_REGISTERS;
BRANNOCK_API StructureTranslator Translate_ESC_SUBPACKET;
BRANNOCK_API StructureTranslator Translate_IODB_QKIOP_INFO;

// Structure translators that other libraries call directly.
BRANNOCK_API StructureTranslator Translate_SW_ERR_FLAGS;
BRANNOCK_API StructureTranslator Translate_COMMON_QKEP_HEADER;
BRANNOCK_API StructureTranslator Translate_SERIAL_NUM;
BRANNOCK_API StructureTranslator Translate_MOD_SERIAL_NUM;
BRANNOCK_API StructureTranslator Translate_CORR_LOGOUT_FRAME;
BRANNOCK_API StructureTranslator Translate_UNCORR_LOGOUT_FRAME;
BRANNOCK_API StructureTranslator Translate_CA_SYS12_PALTEMPS;
BRANNOCK_API StructureTranslator Translate_CPU_REGS;
BRANNOCK_API StructureTranslator Translate_QKIOP_SUBPACKET;
BRANNOCK_API StructureTranslator Translate_IODB_PCIA_INFO;
BRANNOCK_API StructureTranslator Translate_FNC_AND_DEV;
BRANNOCK_API StructureTranslator Translate_HPCWMASK_A;
BRANNOCK_API StructureTranslator Translate_HPCWMASK_B;
BRANNOCK_API StructureTranslator Translate_HPCWMASK_C;
BRANNOCK_API StructureTranslator Translate_HPCWIN_BASE_A0;
BRANNOCK_API StructureTranslator Translate_HPCWIN_BASE_B0;
BRANNOCK_API StructureTranslator Translate_HPCWIN_BASE_C0;
BRANNOCK_API StructureTranslator Translate_HPCTRANS_BASE_A0;
BRANNOCK_API StructureTranslator Translate_HPCTRANS_BASE_B0;
BRANNOCK_API StructureTranslator Translate_HPCTRANS_BASE_C0;
BRANNOCK_API StructureTranslator Translate_PCI_COMMON_HEADER;
BRANNOCK_API StructureTranslator Translate_u_type0;
BRANNOCK_API StructureTranslator Translate_u_type1;

// Structure translators that read their key as a mode and take further arguments.
// The PCI-adapter subpacket: key 0 the 440-byte form (with its 8-byte header) in a "PCIA_SUBPACKET" group;
// key 1 the form by headerFlag (0: the 432 bytes from the channel number), the same group; key 2 and up
// the group kind as well (0 none, 1 "PCIA_SUBPACKET", 2 "CHANNEL_SUBPACKET"; any other gives FALSE and no
// line). Length 0 stands for the whole form, which this library cannot check: a caller passing 0 must
// hold all 432 (or 440) bytes.
BRANNOCK_API int Translate_PCIA_SUBPACKET(void* data,
                                          void* translatorMap,
                                          DWORD length,
                                          CEvtInfo& info,
                                          WORD instance,
                                          DWORD key,
                                          DWORD headerFlag,
                                          DWORD groupKind);
BRANNOCK_API int Translate_HPC_STATUS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD key, DWORD selection);
BRANNOCK_API int Translate_PCI_COMMON_HEADER_u(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD key, DWORD headerType);

// Field translators; the field id is the caller's (the table of the structure that holds the field).
BRANNOCK_API FieldTranslator Translate_CA_ZQP_SYS12_SW_GEN_FLGS;
BRANNOCK_API FieldTranslator Translate_SYS12_ACT_CPUS;
BRANNOCK_API FieldTranslator Translate_SYS12_HW_REV;
BRANNOCK_API FieldTranslator Translate_SYS12_QKEP_SYS_REV;
BRANNOCK_API FieldTranslator Translate_SYS12_SYS_SN;
BRANNOCK_API FieldTranslator Translate_SYS12_MOD_SN;
BRANNOCK_API FieldTranslator Translate_SYS12_QKSB_NODES;
BRANNOCK_API FieldTranslator Translate_SYS12_COMMON_LDEV;
BRANNOCK_API FieldTranslator Translate_SYS12_COMMON_QKCNR;
BRANNOCK_API FieldTranslator Translate_SYS12_COMMON_QKVID;
// The error syndrome register; decode nonzero adds its decoded lines. unused is not read.
BRANNOCK_API int Translate_SYS12_COMMON_QKESR(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD unused, int decode);

}  // extern "C"
