// The ZV5 CPU register block of the uncorrectable logout frame: seventeen 64-bit registers, each with its
// decoder, in block order.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/CpuRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <iterator>

namespace {

// Seventeen registers of 8 bytes each: 17 * 8 = 136.
constexpr DWORD kBlockSize = 136;
constexpr DWORD kRegisterWidth = 8;

// In block order; register k lies at offset 8k and is entry k + 1 of its table.
FieldTranslator* const kRegisters[] = {
    &kestral::Translate_SYS12_ZQP_EXC_ADDR,
    &kestral::Translate_SYS12_ZQP_EXC_SUM,
    &kestral::Translate_SYS12_ZQP_EXC_MSK,
    &kestral::Translate_SYS12_ZQP_PAL_BASE,
    &kestral::Translate_SYS12_ISR,
    &kestral::Translate_SYS12_ICSR,
    &kestral::Translate_IC_PERR_STAT,
    &kestral::Translate_DC_PERR_STAT,
    &kestral::Translate_SYS12_VA,
    &kestral::Translate_MM_STAT,
    &kestral::Translate_SYS12_SC_ADDR,
    &kestral::Translate_SC_STAT,
    &kestral::Translate_SYS12_BC_TAG,
    &kestral::Translate_EI_ADDR,
    &kestral::Translate_SYS12_COMM_FIL_SYN,
    &kestral::Translate_EI_STAT,
    &kestral::Translate_SYS12_LD_LOCK_VLD,
};
// A decoder added or removed without adjusting kBlockSize stops the build. This keeps the loop
// below inside the bytes that the length check covers.
static_assert(std::size(kRegisters) * kRegisterWidth == kBlockSize);

}  // namespace

extern "C" int Translate_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_CPU_REGS, "Translate_CPU_REGS", kBlockSize, translatorMap, info, instance);
    // The pattern pass is marked by a special length that is no byte count, so the size check is
    // skipped for it. A real block must be non-null and hold at least 136 bytes, or nothing is
    // decoded.
    if (!IsPatternPass(length) && (length < kBlockSize || data == nullptr))
        return 0;
    // With k = 5 the ICSR decoder gets offset 40 and entry 6; the last, k = 16, gets offset 128
    // and entry 17. The first decoder that fails ends the block with 0.
    for (DWORD k = 0; k < std::size(kRegisters); ++k) {
        if (!kRegisters[k](brannock::Member(data, k * kRegisterWidth),
                           brannock::MemberLength(length, kRegisterWidth),
                           info,
                           instance,
                           MakeFieldId(TABLE_CPU_REGS, k + 1)))
            return 0;
    }
    return brannock::StructureResult(length, kBlockSize);
}
