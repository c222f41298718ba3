// The fixed areas of the ZV5-generation halt frame: the common area with the halt code, the logout
// header, the PAL shadow registers and temporaries, the CPU registers, the external-interface block (its
// valid and its invalid form) and the system area with the CPU module's system-bus registers.
#include "rules/halt/Decoders.h"
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyNames.h"
#include "rules/halt/TessalyStrings.h"
#include "rules/kestral/shared/CpuRegisters.h"
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/kestral/shared/ModuleRegisters.h"
#include "rules/kestral/shared/PalRegisters.h"
#include "rules/toolkit/kit/Structure.h"
#include "rules/zv6/decoders/FrameHeader.h"
#include "rules/zv6/decoders/Qk6Registers.h"

namespace {

using namespace halt;

// Offsets 4 to 7 are reserved (entry 2).
constexpr StructurePart kCommonParts[] = {
    {0, 4, 1, &Translate_SYS12_DEH_HALT_CODE},
    {8, 8, 3, &Translate_SYS12_DEH_WATCH},
};

// Offsets 0 to 15 (frame size and area offsets, entries 1 to 3) are not translated.
constexpr StructurePart kLogoutParts[] = {
    {16, 4, 4, &zv6::Translate_SYS12_MCHK_REASON},
    {20, 4, 5, &zv6::Translate_SYS12_MCHK_FRAME_REV},
};

constexpr auto kPalParts = kestral::PalRegisterParts(0, 1);

constexpr StructurePart kCpuParts[] = {
    {0, 8, 1, &Translate_SYS12_DEH_EXC_ADDR},
    {8, 8, 2, &kestral::Translate_SYS12_ZQP_EXC_SUM},
    {16, 8, 3, &kestral::Translate_SYS12_ZQP_EXC_MSK},
    {24, 8, 4, &Translate_SYS12_DEH_PAL_BASE},
    {32, 8, 5, &kestral::Translate_SYS12_ISR},
    {40, 8, 6, &kestral::Translate_SYS12_ICSR},
    {48, 8, 7, &kestral::Translate_IC_PERR_STAT},
    {56, 8, 8, &kestral::Translate_DC_PERR_STAT},
    {64, 8, 9, &kestral::Translate_SYS12_VA},
    {72, 8, 10, &kestral::Translate_MM_STAT},
    {80, 8, 11, &kestral::Translate_SYS12_SC_ADDR},
    {88, 8, 12, &kestral::Translate_SC_STAT},
    {96, 8, 13, &Translate_SYS12_DEH_BC_TAG},
};

constexpr StructurePart kValidEiParts[] = {
    {0, 8, 1, &kestral::Translate_SYS12_630_EI_ADDR},
    {8, 8, 2, &kestral::Translate_SYS12_COMM_FIL_SYN},
    {16, 8, 3, &Translate_SYS12_DEH_EI_STAT},
    {24, 8, 4, &kestral::Translate_SYS12_LD_LOCK_VLD},
};
constexpr StructurePart kInvalidEiParts[] = {
    {0, 8, 1, &kestral::Translate_SYS12_630_EI_ADDR},
    {8, 8, 2, &Translate_SYS12_DEH_FIL_SYN_INVLD},
    {16, 8, 3, &Translate_SYS12_DEH_EI_STAT_INVLD},
    {24, 8, 4, &kestral::Translate_SYS12_LD_LOCK_VLD},
};

// Offsets 4 to 7 are not translated; entry 5 is used by no field. The four syndrome registers carry
// their index as instance, whatever the frame's.
constexpr StructurePart kSystemParts[] = {
    {0, 2, 1, &Translate_SYS12_660_WHAMI},
    {2, 2, 2, &Translate_SYS12_660_MISCR},
    {8, 4, 3, &Translate_SYS12_DEH_QKDEV},
    {12, 4, 4, &Translate_SYS12_DEH_QKBER},
    {16, 4, 6, &Translate_SYS12_DEH_QKCNR},
    {20, 4, 7, &Translate_SYS12_DEH_QKVID},
    {24, 4, 8, &Translate_SYS12_DEH_QKESR, nullptr, 0},
    {28, 4, 8, &Translate_SYS12_DEH_QKESR, nullptr, 1},
    {32, 4, 8, &Translate_SYS12_DEH_QKESR, nullptr, 2},
    {36, 4, 8, &Translate_SYS12_DEH_QKESR, nullptr, 3},
    {40, 4, 9, &Translate_SYS12_DEH_QKEPAERR},
    {44, 4, 10, &Translate_SYS12_DEH_MODCONFIG},
    {48, 4, 11, &kestral::Translate_SYS12_660_QKEPMERR},
    {52, 4, 12, &kestral::Translate_SYS12_660_QKEPDERR},
    {56, 4, 13, &kestral::Translate_SYS12_COMM_INTRMASK0},
    {60, 4, 14, &kestral::Translate_SYS12_COMM_INTRMASK1},
    {64, 4, 15, &kestral::Translate_SYS12_COMM_INTRSUM0},
    {68, 4, 16, &kestral::Translate_SYS12_COMM_INTRSUM1},
    {72, 4, 17, &kestral::Translate_SYS12_660_QKEP_VMG},
    {76, 4, 18, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR0},
    {80, 4, 19, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR1},
    {84, 4, 20, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR2},
    {88, 4, 21, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR3},
    {92, 4, 22, &kestral::Translate_SYS12_660_QKEP_SPARE7},
};

constexpr StructureForm kCommon{"Translate_CA_SYS12_DEH_COMMON", 16, TABLE_DEH_COMMON, kCommonParts, true};
constexpr StructureForm kLogout{
    "Translate_CA_SYS12_DEH_COMMON_LOGOUT", 24, TABLE_DEH_COMMON_LOGOUT, kLogoutParts, true};
constexpr StructureForm kPalTemps{"Translate_CA_DEH_SYS12_PALTEMPS", 256, TABLE_DEH_PALTEMPS, kPalParts, true};
constexpr StructureForm kCpuRegs{"Translate_SYS12_DEH_660_CPU_REGS",
                                 104,
                                 TABLE_DEH_660_CPU_REGS,
                                 kCpuParts,
                                 true,
                                 nullptr,
                                 0,
                                 IDS_CPU_REGISTERS_HEADING};
constexpr StructureForm kValidEi{"Translate_SYS12_DEH_VLD_EI_REGS", 32, TABLE_DEH_VLD_EI_REGS, kValidEiParts, true};
constexpr StructureForm kInvalidEi{
    "Translate_SYS12_DEH_INVLD_EI_REGS", 32, TABLE_DEH_INVLD_EI_REGS, kInvalidEiParts, true};
constexpr StructureForm kSystemArea{"Translate_SYS12_DEH_660_SYSTEM_AREA",
                                    96,
                                    TABLE_DEH_660_SYSTEM_AREA,
                                    kSystemParts,
                                    true,
                                    nullptr,
                                    0,
                                    IDS_SYSTEM_REGISTERS_HEADING};

}  // namespace

extern "C" int Translate_CA_SYS12_DEH_COMMON(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kCommon, TessalyModule(), &Translate_CA_SYS12_DEH_COMMON, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CA_SYS12_DEH_COMMON_LOGOUT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kLogout, TessalyModule(), &Translate_CA_SYS12_DEH_COMMON_LOGOUT, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CA_DEH_SYS12_PALTEMPS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kPalTemps, TessalyModule(), &Translate_CA_DEH_SYS12_PALTEMPS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_DEH_660_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kCpuRegs, TessalyModule(), &Translate_SYS12_DEH_660_CPU_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_DEH_VLD_EI_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kValidEi, TessalyModule(), &Translate_SYS12_DEH_VLD_EI_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_DEH_INVLD_EI_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kInvalidEi, TessalyModule(), &Translate_SYS12_DEH_INVLD_EI_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_DEH_660_SYSTEM_AREA(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(kSystemArea,
                              TessalyModule(),
                              &Translate_SYS12_DEH_660_SYSTEM_AREA,
                              data,
                              translatorMap,
                              length,
                              info,
                              instance);
}
