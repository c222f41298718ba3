// Tessaly's field decoders: the field-translator form (field, length, info, instance, field id), a label
// line with the field's value and then the lines of its bits, codes and sub-fields; TRUE only for a
// length equal to the field's width; a negative length runs the pattern pass, which writes into the
// field for -2 only. Not exported: the structure translators call them directly. Where the halt frames
// print a register as the ZV6 or the shared Kestral decoders do, they call Tessaly's copies of those.
#pragma once

#include "rules/toolkit/Toolkit.h"

namespace halt {

// The 8-byte frame header: four 16-bit words, each printed in decimal.
FieldTranslator Translate_CA_SYS12_DEH_FRAME_BYTE_COUNT;
FieldTranslator Translate_CA_SYS12_DEH_FRAME_CLASS;
FieldTranslator Translate_CA_SYS12_DEH_FRAME_TYPE;
FieldTranslator Translate_CA_SYS12_DEH_FRAME_REVISION;

// The common area's halt code (32 bits) and watch value (64 bits), and a PCI entry's three error
// registers: each its value alone, in hexadecimal.
FieldTranslator Translate_SYS12_DEH_HALT_CODE;
FieldTranslator Translate_SYS12_DEH_WATCH;
FieldTranslator Translate_SYS12_DEH_PCIA_ERR0_UNS;
FieldTranslator Translate_SYS12_DEH_PCIA_ERR1_UNS;
FieldTranslator Translate_SYS12_DEH_PCIA_ERR2_UNS;

// QK6 system registers: Tessaly's variants, under the ZV6 decoders' names.
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR1;
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR2;
FieldTranslator Translate_ZQP_SYS12_QK6_QKESR3;
FieldTranslator Translate_ZQP_SYS12_QK6_TCCERR;
FieldTranslator Translate_ZQP_SYS12_QK6_QKMODCONFIG0;
FieldTranslator Translate_ZQP_SYS12_QK6_QKMODCONFIG1;

// The registers of a QKESR block: the value alone, or with the CPU that sourced the data.
FieldTranslator Translate_MCK_QKESR0_UNDEC;
FieldTranslator Translate_MCK_QKESR1_UNDEC;
FieldTranslator Translate_MCK_QKESR2_UNDEC;
FieldTranslator Translate_MCK_QKESR3_UNDEC;
FieldTranslator Translate_QKESR0_DEH_DAT_SRC;
FieldTranslator Translate_QKESR1_DEH_DAT_SRC;
FieldTranslator Translate_QKESR2_DEH_DAT_SRC;
FieldTranslator Translate_QKESR3_DEH_DAT_SRC;

// System-bus node registers. QKESR decodes one syndrome register and is labelled with the instance.
FieldTranslator Translate_SYS12_DEH_QKDEV;
FieldTranslator Translate_SYS12_DEH_QKBER;
FieldTranslator Translate_SYS12_DEH_QKCNR;
FieldTranslator Translate_SYS12_DEH_QKVID;
FieldTranslator Translate_SYS12_DEH_QKESR;

// CPU-module registers of ZV5-generation systems.
FieldTranslator Translate_SYS12_DEH_QKEPAERR;
FieldTranslator Translate_SYS12_DEH_MODCONFIG;

// 64-bit ZV5 processor registers.
FieldTranslator Translate_SYS12_DEH_EXC_ADDR;
FieldTranslator Translate_SYS12_DEH_PAL_BASE;
FieldTranslator Translate_SYS12_DEH_BC_TAG;
FieldTranslator Translate_SYS12_DEH_EI_STAT;
FieldTranslator Translate_SYS12_DEH_EI_STAT_INVLD;
FieldTranslator Translate_SYS12_DEH_FIL_SYN_INVLD;

// Memory and I/O-port subpacket registers; all but QKMCR print their value alone.
FieldTranslator Translate_SYS12_DEH_QKMCR;
FieldTranslator Translate_CA_SYS12_DEH_QKIOP_ICCNSE_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKIOP_IDPNSE0_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKIOP_IDPNSE1_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKIOP_IDPNSE2_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKIOP_IDPNSE3_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKFADR0_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKFADR1_UNS;
FieldTranslator Translate_CA_SYS12_DEH_QKVID_UNS;

// ZV6 processor and system registers: Tessaly's variants (WHAMI and MISCR of the ZV5-generation
// frame's system area; the ZV6 frame prints those two through the ZV6 decoders' copies).
FieldTranslator Translate_DEH_ZV6_CPU_C_STAT;
FieldTranslator Translate_DEH_ZV6_CPU_PCTX;
FieldTranslator Translate_DEH_ZV6_CPU_I_CTL;
FieldTranslator Translate_SYS12_660_WHAMI;
FieldTranslator Translate_SYS12_660_MISCR;

}  // namespace halt
