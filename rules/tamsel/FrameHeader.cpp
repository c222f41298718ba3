// The 108-byte CPU/IOD error frame header: frame status, machine-check reason and frame revision, and the
// CPU and IOD register blocks as not valid for the error.
#include "rules/zv6/decoders/FrameHeader.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

using namespace dunmarrow;

// The frame size (offset 0), the two section offsets (8, 12) and the environmental word (104) are
// counted but not read. The header always takes the B-cache form of the machine-check reason.
constexpr StructurePart kParts[] = {
    {4, 4, FRAME_HDR_LOGOUT_FRAME_STATUS_ENTRY, &Translate_LOGOUT_FRAME_STATUS},
    {16, 4, FRAME_HDR_MCHK_CODE_ENTRY, &Translate_S22_MCHK_CODE},
    {20, 4, FRAME_HDR_MCHK_FRAME_REV_ENTRY, &zv6::Translate_SYS12_MCHK_FRAME_REV},
    {24, 40, 0, nullptr, &Translate_SYS22_INVALID_SE_CPU_REGS},
    {64, 40, 0, nullptr, &Translate_SYS22_INVALID_SE_IOD_REGS},
};

constexpr StructureForm kForm{"Translate_CPU_IOD_ERROR_FRAME_HDR", 108, TABLE_FRAME_HDR, kParts, false};

}  // namespace

extern "C" int Translate_CPU_IOD_ERROR_FRAME_HDR(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kForm, DunmarrowModule(), &Translate_CPU_IOD_ERROR_FRAME_HDR, data, translatorMap, length, info, instance);
}
