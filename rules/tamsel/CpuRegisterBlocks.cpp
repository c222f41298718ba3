// The 40-byte single-error CPU register block: external-interface status and address, fill syndrome,
// interrupt summary and WHOAMI, decoded when they were captured for the error and marked otherwise.
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

using namespace dunmarrow;

// The four bytes after the WHOAMI register are not read.
constexpr DWORD kBlockSize = 40;

constexpr StructurePart kValidParts[] = {
    {0, 8, 1, &Translate_EI_STAT},
    {8, 8, 2, &Translate_EI_ADDR},
    {16, 8, 3, &Translate_FIL_SYN},
    {24, 8, 4, &Translate_ISR},
    {32, 4, 5, &Translate_SE_CPU_WHOAMI_CACHED},
};
constexpr StructurePart kInvalidParts[] = {
    {0, 8, 1, &Translate_INV_EI_STAT},
    {8, 8, 2, &Translate_INV_EI_ADDR},
    {16, 8, 3, &Translate_INV_FIL_SYN},
    {24, 8, 4, &Translate_INV_ISR},
    {32, 4, 5, &Translate_INV_WHOAMI},
};

constexpr StructureForm kValid{"Translate_SYS22_SE_CPU_REGS", kBlockSize, TABLE_SE_CPU_REGS, kValidParts, false};
constexpr StructureForm kInvalid{
    "Translate_SYS22_INVALID_SE_CPU_REGS", kBlockSize, TABLE_INVALID_SE_CPU_REGS, kInvalidParts, false};

}  // namespace

extern "C" int Translate_SYS22_SE_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kValid, DunmarrowModule(), &Translate_SYS22_SE_CPU_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS22_INVALID_SE_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kInvalid, DunmarrowModule(), &Translate_SYS22_INVALID_SE_CPU_REGS, data, translatorMap, length, info, instance);
}
