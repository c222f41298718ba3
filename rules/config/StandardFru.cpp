// The standard FRU subpacket: the FRU subpacket header and seven counted strings.
#include "rules/config/CountedStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/kestral/Members.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

constexpr DWORD kStandardFruSize = 60;
constexpr DWORD kFruHeaderSize = 16;

int StandardFruWithoutSelector(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    BYTE modelFlag = 0;
    return Translate_STANDARD_FRU(data, translatorMap, length, info, instance, fieldId, 0, &modelFlag);
}

}  // namespace

extern "C" int Translate_STANDARD_FRU(void* data,
                                      void* translatorMap,
                                      DWORD length,
                                      CEvtInfo& info,
                                      WORD instance,
                                      DWORD /*fieldId*/,
                                      BYTE platformSelector,
                                      BYTE* modelFlag)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&StandardFruWithoutSelector,
                           "Translate_STANDARD_FRU",
                           kStandardFruSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kStandardFruSize}});
    }
    if (quenby::TooShort(data, length, kStandardFruSize))
        return 0;
    if (!Translate_SWI_FRU_STD_SUBPKT_HDR(data,
                                          translatorMap,
                                          brannock::MemberLength(length, kFruHeaderSize),
                                          info,
                                          instance,
                                          0,
                                          platformSelector != 0 ? 1 : 0,
                                          0,
                                          modelFlag))
        return 0;
    const auto strings = quenby::FruIdentityStrings(TABLE_STANDARD_FRU, STANDARD_FRU_FIRST_STRING_ENTRY);
    DWORD at = kFruHeaderSize;
    if (!quenby::DecodeStrings(data, length, length, at, strings, quenby::kStringNominal, info, instance))
        return 0;
    return at == length;
}
