// The PAL temporaries block of the uncorrectable logout frame: 32 registers of 64 bits.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/PalRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

constexpr DWORD kBlockSize = 256;
constexpr DWORD kRegisterWidth = 8;

}  // namespace

extern "C" int Translate_CA_SYS12_PALTEMPS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(
            &Translate_CA_SYS12_PALTEMPS, "Translate_CA_SYS12_PALTEMPS", kBlockSize, translatorMap, info, instance);
    }
    if (!IsPatternPass(length) && (length < kBlockSize || data == nullptr))
        return 0;
    for (unsigned k = 0; k < kestral::kPalRegisterCount; ++k) {
        if (!kestral::TranslatePalRegister(k,
                                           brannock::Member(data, k * kRegisterWidth),
                                           brannock::MemberLength(length, kRegisterWidth),
                                           info,
                                           instance,
                                           MakeFieldId(TABLE_PALTEMPS, k + 1)))
            return 0;
    }
    return brannock::StructureResult(length, kBlockSize);
}
