// Every structure translator that libTessaly.so exports, for the tests and fuzzers that call them all.
#pragma once

#include "rules/halt/Tessaly.h"

namespace tessalytest {

// Holds the addresses of the exported translators in one table, so that a test or fuzzer can loop
// over them without a list of its own. Being inline, the array is a single object shared by the
// sources that include it. A translator left out here is not reached by such a loop.
inline StructureTranslator* const kTessalyExports[] = {
    &Translate_DEHALT_ENTRY,
    &Translate_DEHALT_QK6_ENTRY,
    &Translate_DEH_MEMORY_SUBPKT,
    &Translate_DEH_QKIOP_SUBPKT,
    &Translate_DEHalt_ZV6_Logout_Frame,
    &Translate_DEH_QKEP_QK5_SUBPACKET,
    &Translate_KESTRAL_DEHALT_FRAME,
    &Translate_CA_SYS12_DEH_COMMON,
    &Translate_CA_SYS12_DEH_COMMON_LOGOUT,
    &Translate_CA_DEH_SYS12_PALTEMPS,
    &Translate_SYS12_DEH_660_CPU_REGS,
    &Translate_SYS12_DEH_VLD_EI_REGS,
    &Translate_SYS12_DEH_INVLD_EI_REGS,
    &Translate_SYS12_DEH_660_SYSTEM_AREA,
    &Translate_CA_SYS12_COMMON_LOGOUT,
    &Translate_SYS12_ZV6_660_670_CPU_REGS,
    &Translate_SYS12_QK6_660_670_SYS_REGS,
    &Translate_DEH_QKEP_SUBPKT,
    &Translate_DEH_PCI_SUBPKT,
    &Translate_CA_SYS12_DEH_FRAME_HEADER,
    &Translate_MCK_DEH_QKESR_UNDECODED,
    &Translate_MCK_QKESR_DEH_DSOURCE,
};

}  // namespace tessalytest
