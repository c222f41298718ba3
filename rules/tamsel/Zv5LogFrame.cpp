// The 416-byte ZV5 processor logout frame of a Tamsel uncorrectable CPU error: its header words, the PCI
// mask, the machine-check reason and frame revision, the PAL shadow registers and temporaries, and the
// processor's internal registers, each field by its decoder in frame order.
#include "rules/kestral/shared/CpuRegisters.h"
#include "rules/kestral/shared/PalRegisters.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/toolkit/kit/Structure.h"
#include "rules/zv6/decoders/FrameHeader.h"

#include <array>

namespace {

using namespace dunmarrow;

constexpr DWORD kFrameSize = 416;

// Entries 8-39 at offsets 24-279.
constexpr auto kPalParts = kestral::PalRegisterParts(24, 8);

// The frame size word (offset 0) and the two byte offsets (8 and 12) are counted but not read.
constexpr auto kParts = [] {
    constexpr StructurePart kHeader[] = {
        {4, 4, 2, &Translate_LOGOUT_FRAME_STATUS},
        {16, 2, 5, &Translate_S22_ZV5_PCI},
        {18, 2, 6, &Translate_S22_ZV5_MCHK_CODE},
        {20, 4, 7, &zv6::Translate_SYS12_MCHK_FRAME_REV},
    };
    constexpr StructurePart kRegisters[] = {
        {280, 8, 40, &Translate_ZV5_EXC_ADDR},
        {288, 8, 41, &Translate_ZV5_EXC_SUM},
        {296, 8, 42, &Translate_ZV5_EXC_MSK},
        {304, 8, 43, &Translate_ZV5_PAL_BASE},
        {312, 8, 44, &Translate_ZV5_ISR},
        {320, 8, 45, &Translate_ZV5_ICSR},
        {328, 8, 46, &Translate_ZV5_IC_PERR_STAT},
        {336, 8, 47, &Translate_ZV5_DC_PERR_STAT},
        {344, 8, 48, &Translate_ZV5_VA},
        {352, 8, 49, &Translate_ZV5_MM_STAT},
        {360, 8, 50, &Translate_ZV5_SC_ADDR},
        {368, 8, 51, &Translate_ZV5_SC_STAT},
        {376, 8, 52, &Translate_ZV5_BC_TAG},
        {384, 8, 53, &Translate_ZV5_EI_ADDR},
        {392, 8, 54, &Translate_ZV5_FIL_SYN},
        {400, 8, 55, &Translate_ZV5_EI_STAT},
        {408, 8, 56, &kestral::Translate_SYS12_LD_LOCK_VLD},
    };
    std::array<StructurePart, std::size(kHeader) + kPalParts.size() + std::size(kRegisters)> parts{};
    std::size_t n = 0;
    for (const StructurePart& part : kHeader)
        parts[n++] = part;
    for (const StructurePart& part : kPalParts)
        parts[n++] = part;
    for (const StructurePart& part : kRegisters)
        parts[n++] = part;
    return parts;
}();
static_assert(kParts.size() == 53);

constexpr StructureForm kForm{"Translate_SYS22_ZV5_LOG_FRAME", kFrameSize, TABLE_ZV5_LOG_FRAME, kParts, true};

}  // namespace

extern "C" int Translate_SYS22_ZV5_LOG_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kForm, DunmarrowModule(), &Translate_SYS22_ZV5_LOG_FRAME, data, translatorMap, length, info, instance);
}
