// The records of the ZV6 halt frame that carry the names of the ZV6 library's records: Tessaly's own,
// called only by its ZV6 frame walker. The logout header prints its machine-check reason and frame
// revision alone; the CPU and system registers print through the ZV6 decoders' copies and Tessaly's
// variants (C_STAT, I_CTL, PCTX; QKDEV, QKCNR, QKVID, the syndrome, configuration and TCC registers).
#include "rules/halt/Decoders.h"
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyNames.h"
#include "rules/halt/TessalyStrings.h"
#include "rules/toolkit/kit/Structure.h"
#include "rules/zv6/decoders/FrameHeader.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Registers.h"

namespace {

using namespace halt;

// Offsets 0 to 15 (entries 1 to 4) produce no line.
constexpr StructurePart kLogoutParts[] = {
    {16, 4, 5, &zv6::Translate_SYS12_MCHK_REASON},
    {20, 4, 6, &zv6::Translate_SYS12_MCHK_FRAME_REV},
};

// The slots at 88, 120 and 128 (entries 12, 16 and 17) are reserved and never read.
constexpr StructurePart kCpuParts[] = {
    {0, 8, 1, &zv6::Translate_ZV6_CPU_I_STAT},
    {8, 8, 2, &zv6::Translate_ZV6_CPU_DC_STAT},
    {16, 8, 3, &zv6::Translate_ZV6_CPU_C_ADDR},
    {24, 8, 4, &zv6::Translate_ZV6_CPU_DC1_SYNDROME},
    {32, 8, 5, &zv6::Translate_ZV6_CPU_DC0_SYNDROME},
    {40, 8, 6, &Translate_DEH_ZV6_CPU_C_STAT},
    {48, 8, 7, &zv6::Translate_ZV6_CPU_C_STS},
    {56, 8, 8, &zv6::Translate_ZV6_CPU_MM_STAT},
    {64, 8, 9, &zv6::Translate_ZV6_CPU_EXC_ADDR},
    {72, 8, 10, &zv6::Translate_ZV6_CPU_IER_CM},
    {80, 8, 11, &zv6::Translate_ZV6_CPU_I_SUM},
    {96, 8, 13, &zv6::Translate_ZV6_CPU_PAL_BASE},
    {104, 8, 14, &Translate_DEH_ZV6_CPU_I_CTL},
    {112, 8, 15, &Translate_DEH_ZV6_CPU_PCTX},
};

// Offsets 4 to 7 and 92 to 127 (entries 3 and 25 to 33) are reserved. The syndrome registers carry the
// frame's instance here.
constexpr StructurePart kSystemParts[] = {
    {0, 2, 1, &zv6::Translate_SYS12_ZV6_WHAMI},
    {2, 2, 2, &zv6::Translate_SYS12_ZV6_MISCR},
    {8, 4, 4, &Translate_SYS12_DEH_QKDEV},
    {12, 4, 5, &zv6::Translate_ZQP_SYS12_QK6_QKBER},
    {16, 4, 6, &Translate_SYS12_DEH_QKCNR},
    {20, 4, 7, &Translate_SYS12_DEH_QKVID},
    {24, 4, 8, &Translate_ZQP_SYS12_QK6_QKESR0},
    {28, 4, 9, &Translate_ZQP_SYS12_QK6_QKESR1},
    {32, 4, 10, &Translate_ZQP_SYS12_QK6_QKESR2},
    {36, 4, 11, &Translate_ZQP_SYS12_QK6_QKESR3},
    {40, 4, 12, &Translate_ZQP_SYS12_QK6_QKMODCONFIG0},
    {44, 4, 13, &Translate_ZQP_SYS12_QK6_QKMODCONFIG1},
    {48, 4, 14, &Translate_ZQP_SYS12_QK6_TCCERR},
    {52, 4, 15, &zv6::Translate_ZQP_SYS12_QK6_TDIERR},
    {56, 4, 16, &zv6::Translate_ZQP_SYS12_QK6_QKINTRMASK0},
    {60, 4, 17, &zv6::Translate_ZQP_SYS12_QK6_QKINTRMASK1},
    {64, 4, 18, &zv6::Translate_ZQP_SYS12_QK6_QKINTRSUM0},
    {68, 4, 19, &zv6::Translate_ZQP_SYS12_QK6_QKINTRSUM1},
    {72, 4, 20, &zv6::Translate_ZQP_SYS12_QK6_QKEP_VMG},
    {76, 4, 21, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR0},
    {80, 4, 22, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR1},
    {84, 4, 23, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR2},
    {88, 4, 24, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR3},
};

constexpr StructureForm kLogout{"Translate_CA_SYS12_COMMON_LOGOUT", 24, TABLE_COMMON_LOGOUT, kLogoutParts, true};
constexpr StructureForm kCpuRegs{"Translate_SYS12_ZV6_660_670_CPU_REGS",
                                 136,
                                 TABLE_ZV6_660_670_CPU_REGS,
                                 kCpuParts,
                                 true,
                                 nullptr,
                                 0,
                                 IDS_CPU_REGISTERS_HEADING};
constexpr StructureForm kSystemRegs{"Translate_SYS12_QK6_660_670_SYS_REGS",
                                    128,
                                    TABLE_QK6_660_670_SYS_REGS,
                                    kSystemParts,
                                    true,
                                    nullptr,
                                    0,
                                    IDS_SYSTEM_REGISTERS_HEADING};

}  // namespace

extern "C" int Translate_CA_SYS12_COMMON_LOGOUT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kLogout, TessalyModule(), &Translate_CA_SYS12_COMMON_LOGOUT, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_ZV6_660_670_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kCpuRegs, TessalyModule(), &Translate_SYS12_ZV6_660_670_CPU_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_QK6_660_670_SYS_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(kSystemRegs,
                              TessalyModule(),
                              &Translate_SYS12_QK6_660_670_SYS_REGS,
                              data,
                              translatorMap,
                              length,
                              info,
                              instance);
}
