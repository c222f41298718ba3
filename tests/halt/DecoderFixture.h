// Tessaly's field decoders as the tests call them: each with its width, run over a field of its own
// through the ZV6 tests' helpers (the same register shape).
#pragma once

#include "rules/halt/Decoders.h"
#include "tests/zv6/Zv6Fixture.h"

namespace tessalytest {

using kestraltest::Bytes;
using kestraltest::Line;
using kestraltest::Lines;
using kestraltest::PutLe;
using zv6test::Case;
using zv6test::Decoder;

// Ties the short names used in the test tables to Tessaly's decoder functions and to the width in
// bytes each field should have: 2, 4 or 8. A test gives a name, the ZV6 helpers find the row, and
// the function runs over a value of the width the test asks for, so wrong widths can be tried too.
// Names must stay unique, as they are the lookup key. They need not match the function or the
// printed heading: FIL_SYN runs the INVLD function, and BC TAG prints "BC TAG ADDRESS". Being
// inline, the table is one object for all sources that include it.
inline const Decoder kDecoders[] = {
    {"FRAME BYTE COUNT", &halt::Translate_CA_SYS12_DEH_FRAME_BYTE_COUNT, 2},
    {"FRAME CLASS", &halt::Translate_CA_SYS12_DEH_FRAME_CLASS, 2},
    {"FRAME TYPE", &halt::Translate_CA_SYS12_DEH_FRAME_TYPE, 2},
    {"FRAME REVISION", &halt::Translate_CA_SYS12_DEH_FRAME_REVISION, 2},
    {"QKESR0", &halt::Translate_ZQP_SYS12_QK6_QKESR0, 4},
    {"QKESR1", &halt::Translate_ZQP_SYS12_QK6_QKESR1, 4},
    {"QKESR2", &halt::Translate_ZQP_SYS12_QK6_QKESR2, 4},
    {"QKESR3", &halt::Translate_ZQP_SYS12_QK6_QKESR3, 4},
    {"TCCERR", &halt::Translate_ZQP_SYS12_QK6_TCCERR, 4},
    {"QKMODCONFIG0", &halt::Translate_ZQP_SYS12_QK6_QKMODCONFIG0, 4},
    {"QKMODCONFIG1", &halt::Translate_ZQP_SYS12_QK6_QKMODCONFIG1, 4},
    {"MCK_QKESR0_UNDEC", &halt::Translate_MCK_QKESR0_UNDEC, 4},
    {"MCK_QKESR3_UNDEC", &halt::Translate_MCK_QKESR3_UNDEC, 4},
    {"QKESR0_DEH_DAT_SRC", &halt::Translate_QKESR0_DEH_DAT_SRC, 4},
    {"QKESR3_DEH_DAT_SRC", &halt::Translate_QKESR3_DEH_DAT_SRC, 4},
    {"QKDEV", &halt::Translate_SYS12_DEH_QKDEV, 4},
    {"QKBER", &halt::Translate_SYS12_DEH_QKBER, 4},
    {"QKCNR", &halt::Translate_SYS12_DEH_QKCNR, 4},
    {"QKVID", &halt::Translate_SYS12_DEH_QKVID, 4},
    {"QKESR", &halt::Translate_SYS12_DEH_QKESR, 4},
    {"QKEPAERR", &halt::Translate_SYS12_DEH_QKEPAERR, 4},
    {"MODCONFIG", &halt::Translate_SYS12_DEH_MODCONFIG, 4},
    {"EXC_ADDR", &halt::Translate_SYS12_DEH_EXC_ADDR, 8},
    {"PAL_BASE", &halt::Translate_SYS12_DEH_PAL_BASE, 8},
    {"BC TAG", &halt::Translate_SYS12_DEH_BC_TAG, 8},
    {"EI STAT", &halt::Translate_SYS12_DEH_EI_STAT, 8},
    {"EI STAT INVLD", &halt::Translate_SYS12_DEH_EI_STAT_INVLD, 8},
    {"FIL_SYN", &halt::Translate_SYS12_DEH_FIL_SYN_INVLD, 8},
    {"QKMCR", &halt::Translate_SYS12_DEH_QKMCR, 4},
    {"ICCNSE", &halt::Translate_CA_SYS12_DEH_QKIOP_ICCNSE_UNS, 4},
    {"IDPNSE0", &halt::Translate_CA_SYS12_DEH_QKIOP_IDPNSE0_UNS, 4},
    {"IDPNSE1", &halt::Translate_CA_SYS12_DEH_QKIOP_IDPNSE1_UNS, 4},
    {"IDPNSE2", &halt::Translate_CA_SYS12_DEH_QKIOP_IDPNSE2_UNS, 4},
    {"IDPNSE3", &halt::Translate_CA_SYS12_DEH_QKIOP_IDPNSE3_UNS, 4},
    {"QKFADR0", &halt::Translate_CA_SYS12_DEH_QKFADR0_UNS, 4},
    {"QKFADR1", &halt::Translate_CA_SYS12_DEH_QKFADR1_UNS, 4},
    {"QKVID_UNS", &halt::Translate_CA_SYS12_DEH_QKVID_UNS, 4},
    {"C_STAT", &halt::Translate_DEH_ZV6_CPU_C_STAT, 8},
    {"PCTX", &halt::Translate_DEH_ZV6_CPU_PCTX, 8},
    {"WHAMI", &halt::Translate_SYS12_660_WHAMI, 2},
    {"MISCR", &halt::Translate_SYS12_660_MISCR, 2},
    {"I_CTL", &halt::Translate_DEH_ZV6_CPU_I_CTL, 8},
};

}  // namespace tessalytest
