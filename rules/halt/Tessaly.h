// Tessaly, the double-error-halt rule library: the structure translators it exports. The listed ones are
// found by name in the translator map (the OS error-log header rules look up the two entries); the
// others are called directly by the entries, frame walkers and subpackets that hold them, or by a caller
// that binds the library's exports. Every translator here makes Tessaly's string table current for the
// call. Three records carry the names of the ZV6 library's records: they are Tessaly's own, and
// -Bsymbolic keeps each library's calls on its own.
//
// Lengths are DWORDs read as signed 32-bit numbers: -1 runs the translator's self-test on a work area of
// its own; any other negative length is a pattern pass, which WRITES its test values into the data it is
// given and checks no size: for self-tests over work areas of the callee's full size only. The two
// entries take a negative length on a zero-filled block of their own.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#define TESSALY_API RULE_API

extern "C" {

// Listed by EnumerateFunctions.
TESSALY_API StructureTranslator Translate_DEHALT_ENTRY;             // ZV5-generation entry: 1280-byte frames
TESSALY_API StructureTranslator Translate_DEHALT_QK6_ENTRY;         // ZV6 entry: 1056-byte frames
TESSALY_API StructureTranslator Translate_DEH_MEMORY_SUBPKT;        // 56-byte memory node subpacket
TESSALY_API StructureTranslator Translate_DEH_QKIOP_SUBPKT;         // 56-byte I/O-port node subpacket
TESSALY_API StructureTranslator Translate_DEHalt_ZV6_Logout_Frame;  // 1056-byte ZV6 halt frame
TESSALY_API StructureTranslator Translate_DEH_QKEP_QK5_SUBPACKET;   // 56-byte QK5 CPU-module subpacket

// Exported, not listed: the 1280-byte ZV5-generation frame and its fixed areas.
TESSALY_API StructureTranslator Translate_KESTRAL_DEHALT_FRAME;
TESSALY_API StructureTranslator Translate_CA_SYS12_DEH_COMMON;         // 16 bytes: halt code, watch value
TESSALY_API StructureTranslator Translate_CA_SYS12_DEH_COMMON_LOGOUT;  // 24-byte logout header
TESSALY_API StructureTranslator Translate_CA_DEH_SYS12_PALTEMPS;       // 256 bytes of PAL registers
TESSALY_API StructureTranslator Translate_SYS12_DEH_660_CPU_REGS;      // 104 bytes of CPU registers
TESSALY_API StructureTranslator Translate_SYS12_DEH_VLD_EI_REGS;       // 32-byte EI block, valid
TESSALY_API StructureTranslator Translate_SYS12_DEH_INVLD_EI_REGS;     // the same block, not valid
TESSALY_API StructureTranslator Translate_SYS12_DEH_660_SYSTEM_AREA;   // 96-byte system area

// Exported, not listed: the records of the ZV6 frame.
TESSALY_API StructureTranslator Translate_CA_SYS12_COMMON_LOGOUT;      // 24-byte logout header
TESSALY_API StructureTranslator Translate_SYS12_ZV6_660_670_CPU_REGS;  // 136 bytes of ZV6 CPU registers
TESSALY_API StructureTranslator Translate_SYS12_QK6_660_670_SYS_REGS;  // 128 bytes of QK6 system registers

// Exported, not listed: the QK6 CPU-module subpacket (56 bytes) and a 12-byte PCI entry.
TESSALY_API StructureTranslator Translate_DEH_QKEP_SUBPKT;
TESSALY_API StructureTranslator Translate_DEH_PCI_SUBPKT;

// Exported, not listed: the 8-byte frame header that opens every halt frame and closes every entry.
TESSALY_API StructureTranslator Translate_CA_SYS12_DEH_FRAME_HEADER;

// Exported, not listed, and called by no translator of the system: a 16-byte block of the four error
// syndrome registers QKESR0 to QKESR3, printed as values alone or with the CPU that sourced the data.
TESSALY_API StructureTranslator Translate_MCK_DEH_QKESR_UNDECODED;
TESSALY_API StructureTranslator Translate_MCK_QKESR_DEH_DSOURCE;

}  // extern "C"
