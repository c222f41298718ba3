// The system-platform subpacket: system variation, reset reason, the number of environment variables,
// five identity strings and the block of eleven environment strings. On a Tamsel frame the system
// variation is decoded bit by bit and its system type sets the walk's model flag.
#include "rules/config/CountedStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/config/QuenbyStrings.h"
#include "rules/kestral/Members.h"

#include <array>

namespace {

using brannock::Member;
using brannock::MemberLength;
using quenby::CodeText;
using quenby::DecodeLeaf;

constexpr DWORD kPlatformSize = 152;
constexpr DWORD kEnvironmentSize = 88;
constexpr DWORD kHeaderSize = 16;
constexpr DWORD kFirstString = 32;

DWORD PlatformId(DWORD entry)
{
    return MakeFieldId(TABLE_PLATFORM_RESOURCE, entry);
}

int Translate_CD_SYS_VARIATION(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr ULONGLONG kTrials[] = {~0ULL, 0};
    return DecodeLeaf<ULONGLONG>({IDS_SYSTEM_VARIATION, CField::HEX}, kTrials, field, length, info, instance, fieldId);
}

// The system types of bits 15:10; 7 to 10 are the (Wexo) models.
constexpr CodeText kSystemTypes[] = {
    {1, IDS_SYSTYPE_PEDESTAL_HARL},
    {2, IDS_SYSTYPE_RACK_HARL},
    {3, IDS_SYSTYPE_PEDESTAL_PEMB},
    {4, IDS_SYSTYPE_RACK_PEMB},
    {5, IDS_SYSTYPE_PEDESTAL_PEMB},
    {6, IDS_SYSTYPE_RACK_PEMB},
    {7, IDS_SYSTYPE_PEDESTAL_WEXO},
    {8, IDS_SYSTYPE_RACK_WEXO},
    {9, IDS_SYSTYPE_PEDESTAL_WEXO},
    {10, IDS_SYSTYPE_RACK_WEXO},
};
constexpr ULONGLONG kFirstWexoType = 7;
constexpr ULONGLONG kLastWexoType = 10;

struct VariationGroup {
    ULONGLONG mask;
    std::span<const CodeText> codes;
    UINT otherText;
};

constexpr CodeText kGraphics[] = {{0, IDS_GRAPHICS_NONE}, {1, IDS_GRAPHICS_EMBEDDED}};
constexpr CodeText kRestart[] = {{0, IDS_RESTART_PRIMARY}, {1, IDS_RESTART_ALL}};
constexpr CodeText kPowerFail[] = {{1, IDS_POWERFAIL_UNITED}, {2, IDS_POWERFAIL_SPLIT}, {3, IDS_POWERFAIL_BATTERY}};
constexpr CodeText kConsole[] = {{1, IDS_CONSOLE_DETACHED}, {2, IDS_CONSOLE_EMBEDDED}};
constexpr CodeText kMultiprocessing[] = {{0, IDS_UNIPROCESSOR}, {1, IDS_MULTIPROCESSING}};

// One free-text line per group, in this order; bits 63:16 are not decoded.
constexpr VariationGroup kVariationGroups[] = {
    {0xFC00, kSystemTypes, IDS_SYSTYPE_UNRECOGNIZED},
    {0x0200, kGraphics, 0},
    {0x0100, kRestart, 0},
    {0x00E0, kPowerFail, IDS_POWERFAIL_RESERVED},
    {0x001E, kConsole, IDS_CONSOLE_RESERVED},
    {0x0001, kMultiprocessing, 0},
};

// No pattern companion: a pattern pass decodes the field as it stands.
int Translate_CD_SYS_VARIATION_SYS22(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, BYTE* modelFlag)
{
    if (length < 8 || field == nullptr)
        return 0;
    const ULONGLONG variation = ReadFieldValue<ULONGLONG>(field);
    if (!AddValueLine(info, IDS_SYSTEM_VARIATION, fieldId, instance, variation, CField::HEX))
        return 0;
    const ULONGLONG systemType = (variation & kVariationGroups[0].mask) >> 10;
    if (systemType >= kFirstWexoType && systemType <= kLastWexoType && modelFlag != nullptr)
        *modelFlag = 1;
    for (const VariationGroup& group : kVariationGroups) {
        int bytes = 0;
        if (!quenby::AddCodeLine(info, bitslam(variation, group.mask, bytes), group.codes, group.otherText, instance))
            return 0;
    }
    return IsPatternPass(length) || length == 8;
}

int Translate_RESET_REASON(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kReasons[] = {
        {2, IDS_RESET_SOFTWARE}, {4, IDS_RESET_MCBUS}, {8, IDS_RESET_OPERATOR}, {16, IDS_RESET_REMOTE}};
    static constexpr DWORD kTrials[] = {0xFFFFFFFFu, 0, 2, 4, 8, 16, 0xFFFFFFFFu};
    return DecodeLeaf<DWORD>({IDS_RESET_REASON, CField::HEX, kReasons, IDS_RESET_UNRECOGNIZED},
                             kTrials,
                             field,
                             length,
                             info,
                             instance,
                             fieldId);
}

int Translate_EV_COUNT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr DWORD kTrials[] = {0xFFFFFFFFu, 0};
    return DecodeLeaf<DWORD>({IDS_EV_COUNT, CField::DECIMAL}, kTrials, field, length, info, instance, fieldId);
}

int PlatformWithoutSelector(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    BYTE modelFlag = 0;
    return Translate_PLATFORM_RESOURCE(data, translatorMap, length, info, instance, fieldId, 0, &modelFlag);
}

int EnvironmentUncounted(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return Translate_PLATFORM_EV(data, translatorMap, length, info, instance, 0, nullptr, kEnvironmentSize);
}

}  // namespace

extern "C" int Translate_PLATFORM_RESOURCE(void* data,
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
        return RunSelfTest(&PlatformWithoutSelector,
                           "Translate_PLATFORM_RESOURCE",
                           kPlatformSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kHeaderSize}, {kFirstString, kPlatformSize - kFirstString}});
    }
    if (!quenby::OpenResource(data, translatorMap, length, kPlatformSize, info, instance))
        return 0;
    const DWORD variationLength = MemberLength(length, 8);
    const int variation =
        platformSelector != 0
            ? Translate_CD_SYS_VARIATION_SYS22(
                  Member(data, 16), variationLength, info, instance, PlatformId(CD_SYS_VARIATION_ENTRY), modelFlag)
            : Translate_CD_SYS_VARIATION(
                  Member(data, 16), variationLength, info, instance, PlatformId(CD_SYS_VARIATION_ENTRY));
    if (!variation ||
        !Translate_RESET_REASON(
            Member(data, 24), MemberLength(length, 4), info, instance, PlatformId(RESET_REASON_ENTRY)) ||
        !Translate_EV_COUNT(Member(data, 28), MemberLength(length, 4), info, instance, PlatformId(EV_COUNT_ENTRY)))
        return 0;
    using namespace quenby;
    const CountedField strings[] = {
        {Translate_TLV_STR_MFG, PlatformId(PLATFORM_MFG_ENTRY)},
        {Translate_TLV_STR_MODEL, PlatformId(PLATFORM_MODEL_ENTRY)},
        {Translate_TLV_STR_SERIAL_NUM, PlatformId(PLATFORM_SERIAL_NUM_ENTRY)},
        {Translate_TLV_STR_REV_LEVEL, PlatformId(PLATFORM_REV_LEVEL_ENTRY)},
        {Translate_TLV_STR_CONSOLE_REV, PlatformId(PLATFORM_CONSOLE_REV_ENTRY)},
    };
    DWORD at = kFirstString;
    if (!DecodeStrings(data, length, length, at, strings, kStringNominal, info, instance))
        return 0;
    DWORD consumed = 0;
    if (!Translate_PLATFORM_EV(Member(data, at),
                               translatorMap,
                               MemberLength(length, kEnvironmentSize),
                               info,
                               instance,
                               1,
                               &consumed,
                               length - at))
        return 0;
    return IsPatternPass(length) || at + consumed == length;
}

extern "C" int Translate_PLATFORM_EV(void* data,
                                     void* translatorMap,
                                     DWORD length,
                                     CEvtInfo& info,
                                     WORD instance,
                                     DWORD reportConsumed,
                                     DWORD* consumed,
                                     DWORD available)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&EnvironmentUncounted,
                           "Translate_PLATFORM_EV",
                           kEnvironmentSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kEnvironmentSize}});
    }
    if (quenby::TooShort(data, length, kEnvironmentSize))
        return 0;
    std::array<quenby::CountedField, quenby::kEnvironmentStrings> strings{};
    for (int i = 0; i < quenby::kEnvironmentStrings; ++i)
        strings[i] = {quenby::kEnvironmentDecoders[i], MakeFieldId(TABLE_PLATFORM_EV, 1 + i)};
    DWORD at = 0;
    const bool counting = reportConsumed != 0 && consumed != nullptr;
    if (!quenby::DecodeStrings(data,
                               length,
                               available,
                               at,
                               strings,
                               quenby::kEnvironmentNominal,
                               info,
                               instance,
                               counting ? consumed : nullptr))
        return 0;
    return 1;
}
