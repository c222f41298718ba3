// The processor subpacket (fixed fields and three counted strings) and the cache subpacket (eight
// 16-bit fields).
#include "rules/config/CountedStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/config/QuenbyStrings.h"
#include "rules/kestral/Members.h"

namespace {

using brannock::MemberLength;
using quenby::CodeText;
using quenby::DecodeFields;
using quenby::DecodeLeaf;
using quenby::Leaf;
using quenby::ResourceField;

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kCpuFixedSize = 64;
constexpr DWORD kCpuNominalSize = 88;
constexpr DWORD kCacheSize = 32;

constexpr DWORD kDwords[] = {0xFFFFFFFFu, 0};
constexpr ULONGLONG kQwords[] = {~0ULL, 0};
constexpr WORD kWords[] = {0xFFFF, 0};

int Translate_PROCESSOR_ID_all(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<DWORD>({IDS_PROCESSOR_ID, CField::DECIMAL}, kDwords, field, length, info, instance, fieldId);
}

int Translate_PROCESSOR_FAMILY(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kFamilies[] = {{0x30, IDS_FAMILY_VEXA_ZQP}};
    static constexpr DWORD kTrials[] = {0xFFFFFFFFu, 0, 0x30, 0xFFFFFFFFu};
    return DecodeLeaf<DWORD>({IDS_PROCESSOR_FAMILY, CField::HEX, kFamilies, IDS_FAMILY_NOT_RECOGNIZED},
                             kTrials,
                             field,
                             length,
                             info,
                             instance,
                             fieldId);
}

template <UINT Label>
int HexQuadword(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<ULONGLONG>({Label, CField::HEX}, kQwords, field, length, info, instance, fieldId);
}

// One line per set bit of 2-0, in bit order.
int Translate_PROCESSOR_VARIATION(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        static constexpr ULONGLONG kTrials[] = {~0ULL, 0, 1, 2, 4};
        return RunPatternCompanion<ULONGLONG>(field, length, kTrials, [&](void* value, DWORD width) {
            return Translate_PROCESSOR_VARIATION(value, width, info, instance, fieldId);
        });
    }
    static constexpr ConditionLine kBits[] = {
        BitSet(0, IDS_VARIATION_QUARN_FP), BitSet(1, IDS_VARIATION_IEEE_FP), BitSet(2, IDS_VARIATION_PE)};
    if (length < 8 || field == nullptr)
        return 0;
    const ULONGLONG variation = ReadFieldValue<ULONGLONG>(field);
    return AddValueLine(info, IDS_PROCESSOR_VARIATION, fieldId, instance, variation, CField::HEX) &&
           AddConditionLines(info, variation, kBits, instance) && length == 8;
}

template <UINT Label>
int DecimalWord(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<WORD>({Label, CField::DECIMAL}, kWords, field, length, info, instance, fieldId);
}

// A coded cache field: codes 1 and 2 are "Other" and "Unknown", then the field's own texts from 3 on.
int CacheCode(const Leaf& leaf, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    WORD trials[10] = {0xFFFF, 0};
    std::size_t count = 2;
    for (const CodeText& row : leaf.codes)
        trials[count++] = static_cast<WORD>(row.code);
    trials[count++] = 0xFFFF;
    return DecodeLeaf<WORD>(leaf, std::span<const WORD>(trials, count), field, length, info, instance, fieldId);
}

constexpr CodeText kLevels[] = {
    {1, IDS_CODE_OTHER}, {2, IDS_CODE_UNKNOWN}, {3, IDS_CODE_PRIMARY}, {4, IDS_CODE_SECONDARY}, {5, IDS_CODE_TERTIARY}};
constexpr CodeText kWritePolicies[] = {
    {1, IDS_CODE_OTHER}, {2, IDS_CODE_UNKNOWN}, {3, IDS_CODE_WRITE_BACK}, {4, IDS_CODE_WRITE_THROUGH}};
constexpr CodeText kCorrections[] = {
    {1, IDS_CODE_OTHER},
    {2, IDS_CODE_UNKNOWN},
    {3, IDS_CODE_NONE},
    {4, IDS_CODE_PARITY},
    {5, IDS_CODE_SINGLE_BIT_ECC},
    {6, IDS_CODE_MULTI_BIT_ECC},
};
constexpr CodeText kCacheTypes[] = {
    {1, IDS_CODE_OTHER}, {2, IDS_CODE_UNKNOWN}, {3, IDS_CODE_INSTRUCTION}, {4, IDS_CODE_DATA}, {5, IDS_CODE_UNIFIED}};
constexpr CodeText kStates[] = {{1, IDS_CODE_OTHER},
                                {2, IDS_CODE_UNKNOWN},
                                {3, IDS_CODE_ENABLED},
                                {4, IDS_CODE_DISABLED},
                                {5, IDS_CODE_NOT_APPLICABLE}};

template <UINT Label, CField::OUTFORMAT Format, const auto& Codes>
int CodedCacheField(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return CacheCode({Label, Format, Codes, IDS_CODE_UNRECOGNIZED}, field, length, info, instance, fieldId);
}

constexpr ResourceField kCpuFields[] = {
    {16, 4, &Translate_PROCESSOR_ID_all, PROCESSOR_ID_ENTRY},
    {20, 4, &Translate_PROCESSOR_FAMILY, PROCESSOR_FAMILY_ENTRY},
    {24, 8, &HexQuadword<IDS_CPU_STATE>, CPU_STATE_ENTRY},
    {32, 8, &HexQuadword<IDS_PALCODE_IMAGE_1>, ONRV_PALCODE_REV_ENTRY},
    {40, 8, &HexQuadword<IDS_PALCODE_IMAGE_2>, UNIX_PALCODE_REV_ENTRY},
    {48, 8, &HexQuadword<IDS_PROCESSOR_TYPE>, VEXA_ZQP_TYPE_ENTRY},
    {56, 8, &Translate_PROCESSOR_VARIATION, PROCESSOR_VARIATION_ENTRY},
};

constexpr ResourceField kCacheFields[] = {
    {16, 2, &CodedCacheField<IDS_CACHE_LEVEL, CField::DECIMAL, kLevels>, 1},
    {18, 2, &DecimalWord<IDS_CACHE_SPEED>, 2},
    {20, 2, &DecimalWord<IDS_CACHE_SIZE>, 3},
    {22, 2, &DecimalWord<IDS_CACHE_AVAIL>, 4},
    {24, 2, &CodedCacheField<IDS_CACHE_WP, CField::HEX, kWritePolicies>, 5},
    {26, 2, &CodedCacheField<IDS_CACHE_EC, CField::HEX, kCorrections>, 6},
    {28, 2, &CodedCacheField<IDS_CACHE_TYPE, CField::HEX, kCacheTypes>, 7},
    {30, 2, &CodedCacheField<IDS_CACHE_STAT, CField::HEX, kStates>, 8},
};

}  // namespace

extern "C" int Translate_CPU_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_CPU_RESOURCE,
                           "Translate_CPU_RESOURCE",
                           kCpuNominalSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kHeaderSize}, {kCpuFixedSize, kCpuNominalSize - kCpuFixedSize}});
    }
    if (!quenby::OpenResource(data, translatorMap, length, kCpuFixedSize, info, instance) ||
        !DecodeFields(data, length, kCpuFields, TABLE_CPU_RESOURCE, info, instance))
        return 0;
    using namespace quenby;
    const CountedField strings[] = {
        {Translate_TLV_STR_MFG, MakeFieldId(TABLE_CPU_RESOURCE, CPU_MFG_ENTRY)},
        {Translate_TLV_STR_SERIAL_NUM, MakeFieldId(TABLE_CPU_RESOURCE, CPU_SERIAL_NUM_ENTRY)},
        {Translate_TLV_STR_REV_LEVEL, MakeFieldId(TABLE_CPU_RESOURCE, CPU_SUBPKT_REV_ENTRY)},
    };
    DWORD at = kCpuFixedSize;
    if (!DecodeStrings(data, length, length, at, strings, kStringNominal, info, instance))
        return 0;
    return IsPatternPass(length) || at == length;
}

extern "C" int Translate_CACHE_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_CACHE_RESOURCE,
                           "Translate_CACHE_RESOURCE",
                           kCacheSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kHeaderSize}});
    }
    // Bytes after the eight fields are not looked at: the last field's result is the subpacket's.
    if (!quenby::OpenResource(data, translatorMap, length, kCacheSize, info, instance))
        return 0;
    return DecodeFields(data, length, kCacheFields, TABLE_CACHE_RESOURCE, info, instance);
}
