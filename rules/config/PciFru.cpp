// The PCI FRU subpacket: the FRU subpacket header and seven identity strings.
#include "rules/config/CountedStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/kestral/Members.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kSelfTestSize = 92;
constexpr DWORD kStringsOffset = 16;
// Between its two runs the self-test clears the 16-bit word at byte 70 alone.
constexpr DWORD kClearedWord = 70;

int PciFruOwnFlag(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    BYTE modelFlag = 0;
    return Translate_PCI_FRU(data, translatorMap, length, info, instance, fieldId, &modelFlag);
}

}  // namespace

extern "C" int Translate_PCI_FRU(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/, BYTE* modelFlag)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        // Its pattern pass fails at the first string, so no run and no closing line follow.
        return RunSelfTest(&PciFruOwnFlag,
                           "Translate_PCI_FRU",
                           kSelfTestSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kClearedWord}, {kClearedWord + 2, kSelfTestSize - kClearedWord - 2}});
    }
    if (quenby::TooShort(data, length, kHeaderSize) ||
        !Translate_SWI_FRU_STD_SUBPKT_HDR(
            data, translatorMap, brannock::MemberLength(length, kHeaderSize), info, instance, 0, 0, 0, modelFlag))
        return 0;
    // The seventh string's result is the subpacket's; bytes after it are not looked at.
    const auto strings = quenby::FruIdentityStrings(TABLE_PCI_FRU, 1);
    DWORD at = kStringsOffset;
    return quenby::DecodeStrings(data, length, length, at, strings, quenby::kStringNominal, info, instance);
}
