// The power subpacket (a count and that many element entries), the cooling subpacket (a count and
// always seven entries) and the system initialisation log subpacket (one counted string). Each element
// entry is translated with its index as the instance.
#include "rules/config/CountedStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/config/QuenbyStrings.h"
#include "rules/kestral/Members.h"

namespace {

using brannock::Member;
using brannock::MemberLength;
using quenby::CodeText;
using quenby::DecodeLeaf;
using quenby::ResourceField;

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kFixedSize = 24;
constexpr DWORD kElementSize = 8;
constexpr DWORD kPowerNominalSize = 48;
constexpr DWORD kCoolingSize = 80;
constexpr DWORD kCoolingElements = 7;
constexpr DWORD kInitLogNominalSize = 24;

constexpr WORD kWords[] = {0xFFFF, 0};
constexpr ULONGLONG kQwords[] = {~0ULL, 0};
constexpr DWORD kStatusTrials[] = {0xFFFFFFFFu, 0, 0, 1, 2, 0xFFFFFFFFu};

int DecimalCount(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<ULONGLONG>(
        {IDS_NUMBER_OF_ELEMENTS, CField::DECIMAL}, kQwords, field, length, info, instance, fieldId);
}

int ElementId(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<WORD>({IDS_ELEMENT_ID, CField::DECIMAL}, kWords, field, length, info, instance, fieldId);
}

int Translate_PS_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kTypes[] = {
        {1, IDS_PS_DC_SUPPLY}, {2, IDS_PS_AC_INPUT}, {3, IDS_PS_GROUND_CURRENT}, {4, IDS_PS_BBU}, {5, IDS_PS_UPS}};
    static constexpr WORD kTrials[] = {0xFFFF, 0, 1, 2, 3, 4, 5, 0xFFFF};
    return DecodeLeaf<WORD>(
        {IDS_ELEMENT_TYPE, CField::HEX, kTypes, IDS_NOT_RECOGNIZED_2}, kTrials, field, length, info, instance, fieldId);
}

constexpr CodeText kStatus[] = {{0, IDS_STATUS_FAULT}, {1, IDS_STATUS_OK}, {2, IDS_STATUS_WARNING}};

int Translate_PS_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<DWORD>({IDS_ELEMENT_STATUS, CField::HEX, kStatus, IDS_NOT_RECOGNIZED_2},
                             kStatusTrials,
                             field,
                             length,
                             info,
                             instance,
                             fieldId);
}

int Translate_COOL_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kTypes[] = {{1, IDS_COOL_FAN}, {2, IDS_COOL_TEMPERATURE}};
    static constexpr WORD kTrials[] = {0xFFFF, 0, 1, 2, 0xFFFF};
    return DecodeLeaf<WORD>(
        {IDS_ELEMENT_TYPE, CField::HEX, kTypes, IDS_NOT_RECOGNIZED_2}, kTrials, field, length, info, instance, fieldId);
}

// The cooling status's "Not Recognized" has no leading blanks.
int Translate_CL_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<DWORD>({IDS_ELEMENT_STATUS, CField::HEX, kStatus, IDS_NOT_RECOGNIZED},
                             kStatusTrials,
                             field,
                             length,
                             info,
                             instance,
                             fieldId);
}

constexpr ResourceField kPowerElement[] = {
    {0, 2, &Translate_PS_TYPE, ELEMENT_TYPE_ENTRY},
    {2, 2, &ElementId, ELEMENT_ID_ENTRY},
    {4, 4, &Translate_PS_STATUS, ELEMENT_STATUS_ENTRY},
};
constexpr ResourceField kCoolingElement[] = {
    {0, 2, &Translate_COOL_TYPE, ELEMENT_TYPE_ENTRY},
    {2, 2, &ElementId, ELEMENT_ID_ENTRY},
    {4, 4, &Translate_CL_STATUS, ELEMENT_STATUS_ENTRY},
};

int TranslateElement(
    std::span<const ResourceField> fields, DWORD table, void* data, DWORD length, CEvtInfo& info, WORD instance)
{
    if (quenby::TooShort(data, length, kElementSize))
        return 0;
    return quenby::DecodeFields(data, length, fields, table, info, instance) &&
           brannock::StructureResult(length, kElementSize);
}

// The header and the count, common to the power and cooling subpackets.
int TranslateCountedHead(
    void* data, void* translatorMap, DWORD length, DWORD minimum, DWORD table, CEvtInfo& info, WORD instance)
{
    const ResourceField count[] = {{16, 8, &DecimalCount, COUNT_ENTRY}};
    return quenby::OpenResource(data, translatorMap, length, minimum, info, instance) &&
           quenby::DecodeFields(data, length, count, table, info, instance);
}

}  // namespace

extern "C" int Translate_ID_STATUS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_ID_STATUS, "Translate_ID_STATUS", kElementSize, translatorMap, info, instance);
    return TranslateElement(kPowerElement, TABLE_ID_STATUS, data, length, info, instance);
}

extern "C" int Translate_COOL_STATUS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_COOL_STATUS, "Translate_COOL_STATUS", kElementSize, translatorMap, info, instance);
    return TranslateElement(kCoolingElement, TABLE_COOL_STATUS, data, length, info, instance);
}

extern "C" int Translate_POWER_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_POWER_RESOURCE,
                           "Translate_POWER_RESOURCE",
                           kPowerNominalSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kHeaderSize}, {kFixedSize, kPowerNominalSize - kFixedSize}});
    }
    if (!TranslateCountedHead(data, translatorMap, length, kFixedSize, TABLE_POWER_RESOURCE, info, instance))
        return 0;
    const bool pattern = IsPatternPass(length);
    // The count as its decoder left it (a pattern pass leaves zero in a work area).
    const ULONGLONG count = data != nullptr ? ReadFieldValue<ULONGLONG>(Member(data, 16)) : 0;
    for (ULONGLONG i = 0; i < count; ++i) {
        const ULONGLONG offset = kFixedSize + kElementSize * i;
        if (!pattern && offset + kElementSize > length)
            return 0;
        if (!Translate_ID_STATUS(Member(data, static_cast<DWORD>(offset)),
                                 translatorMap,
                                 MemberLength(length, kElementSize),
                                 info,
                                 static_cast<WORD>(i),
                                 0))
            return 0;
    }
    return 1;
}

extern "C" int Translate_COOLING_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_COOLING_RESOURCE,
                           "Translate_COOLING_RESOURCE",
                           kCoolingSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kHeaderSize}, {kFixedSize, kCoolingSize - kFixedSize}});
    }
    if (!TranslateCountedHead(data, translatorMap, length, kCoolingSize, TABLE_COOLING_RESOURCE, info, instance))
        return 0;
    // The count is shown only: there are always seven entries.
    for (DWORD i = 0; i < kCoolingElements; ++i) {
        if (!Translate_COOL_STATUS(Member(data, kFixedSize + kElementSize * i),
                                   translatorMap,
                                   MemberLength(length, kElementSize),
                                   info,
                                   static_cast<WORD>(i),
                                   0))
            return 0;
    }
    return brannock::StructureResult(length, kCoolingSize);
}

extern "C" int Translate_POWERUP_LOG_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_POWERUP_LOG_RESOURCE,
                           "Translate_POWERUP_LOG_RESOURCE",
                           kInitLogNominalSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kInitLogNominalSize}});
    }
    if (!quenby::OpenResource(data, translatorMap, length, kInitLogNominalSize, info, instance))
        return 0;
    const quenby::CountedField log[] = {
        {quenby::Translate_TLV_STR_INIT_LOG, MakeFieldId(TABLE_POWERUP_LOG_RESOURCE, TLV_STR_INIT_LOG_ENTRY)}};
    DWORD at = kHeaderSize;
    if (!quenby::DecodeStrings(data, length, length, at, log, quenby::kStringNominal, info, instance))
        return 0;
    return at == length;
}
