// The memory resource subpacket (total size, memory available, interleave mode) and the memory FRU
// subpacket (FRU header, size, base, module type, seven identity strings). A Tamsel frame decodes the
// memory FRU with the SIMM decoders, or the DIMM decoders once the walk's model flag is set.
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
constexpr DWORD kMemoryFixedSize = 24;
constexpr DWORD kMemoryNominalSize = 32;
constexpr DWORD kMemoryFruFixedSize = 40;
constexpr DWORD kDwords[] = {0xFFFFFFFFu, 0};
constexpr ULONGLONG kQwords[] = {~0ULL, 0};
// The low 16 bits, and bits 16:1 (half the size of two modules).
constexpr ULONGLONG kLowWord = 0xFFFF;
constexpr ULONGLONG kHalfSize = 0x1FFFE;

// Any length of 4 or more succeeds: the memory FRU hands it its 8-byte field.
int Translate_MEM_SIZE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return RunPatternCompanion<DWORD>(field, length, kDwords, [&](void* value, DWORD width) {
            return Translate_MEM_SIZE(value, width, info, instance, fieldId);
        });
    }
    if (length < 4 || field == nullptr)
        return 0;
    return AddValueLine(info, IDS_TOTAL_MEMORY_SIZE, fieldId, instance, ReadFieldValue<DWORD>(field), CField::HEX);
}

int Translate_MEM_AVAIL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return RunPatternCompanion<DWORD>(field, length, kDwords, [&](void* value, DWORD width) {
            return Translate_MEM_AVAIL(value, width, info, instance, fieldId);
        });
    }
    if (length < 4 || field == nullptr)
        return 0;
    const DWORD available = ReadFieldValue<DWORD>(field);
    if (!AddValueLine(info, IDS_MEMORY_AVAILABLE, fieldId, instance, available, CField::HEX))
        return 0;
    // The number line may fail without failing the field.
    AddSubFieldLine(info, IDS_MBYTES_AVAILABLE, available, kLowWord, instance);
    return length == 4;
}

// The Tamsel sizes: the total in decimal, the pair's text, then the size of one of the two.
int DecodeModuleSize(
    UINT pairText, UINT perText, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (length < 8 || field == nullptr)
        return 0;
    const ULONGLONG size = ReadFieldValue<ULONGLONG>(field);
    if (!AddValueLine(info, IDS_TOTAL_MEMORY_SIZE, fieldId, instance, size, CField::DECIMAL) ||
        !AddFreeText(info, LoadText(pairText), instance))
        return 0;
    AddSubFieldLine(info, perText, size, kHalfSize, instance, SubFieldBase::Decimal);
    return length == 8;
}

template <UINT PairText, UINT PerText>
int ModuleSize(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        static constexpr ULONGLONG kTrials[] = {~0ULL, 0, 0};
        return RunPatternCompanion<ULONGLONG>(field, length, kTrials, [&](void* value, DWORD width) {
            return ModuleSize<PairText, PerText>(value, width, info, instance, fieldId);
        });
    }
    return DecodeModuleSize(PairText, PerText, field, length, info, instance, fieldId);
}

template <UINT Label>
int HexQuadword(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<ULONGLONG>({Label, CField::HEX}, kQwords, field, length, info, instance, fieldId);
}

// The module type code is the low 32 bits.
int DecodeModuleType(std::span<const CodeText> types,
                     UINT otherText,
                     std::span<const ULONGLONG> trials,
                     void* field,
                     DWORD length,
                     CEvtInfo& info,
                     WORD instance,
                     DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return RunPatternCompanion<ULONGLONG>(field, length, trials, [&](void* value, DWORD width) {
            return DecodeModuleType(types, otherText, trials, value, width, info, instance, fieldId);
        });
    }
    if (length < 8 || field == nullptr)
        return 0;
    const ULONGLONG type = ReadFieldValue<ULONGLONG>(field);
    return AddValueLine(info, IDS_MEMORY_TYPE, fieldId, instance, type, CField::HEX) &&
           quenby::AddCodeLine(info, type & 0xFFFFFFFFu, types, otherText, instance) && length == 8;
}

int Translate_FRU_MEM_TYPE_SYS22(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kTypes[] = {{0, IDS_MEM_DOUBLE_SIMM},
                                          {1, IDS_MEM_SINGLE_SIMM},
                                          {2, IDS_MEM_EDO_DRAM},
                                          {3, IDS_MEM_SYNC_DRAM},
                                          {4, IDS_MEM_RISER}};
    static constexpr ULONGLONG kTrials[] = {~0ULL, 0, 0, 1, 2, 3};
    return DecodeModuleType(kTypes, 0, kTrials, field, length, info, instance, fieldId);
}

int Translate_FRU_MEM_TYPE_SYS22_DIMM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr CodeText kTypes[] = {{0, IDS_MEM_DOUBLE_DIMM},
                                          {1, IDS_MEM_SINGLE_DIMM},
                                          {2, IDS_MEM_EDO_DRAM},
                                          {3, IDS_MEM_SYNC_DRAM},
                                          {4, IDS_MEM_RISER}};
    static constexpr ULONGLONG kTrials[] = {~0ULL, 0, 0, 1, 2, 3, ~0ULL};
    return DecodeModuleType(kTypes, IDS_MEM_TYPE_UNRECOGNIZED, kTrials, field, length, info, instance, fieldId);
}

// The memory FRU's decoders of size and module type, by model flag and platform selector.
struct MemoryFruDecoders {
    FieldTranslator* size;
    FieldTranslator* type;
};
constexpr MemoryFruDecoders kDimmDecoders{&ModuleSize<IDS_MB_2_DIMMS, IDS_MB_PER_DIMM>,
                                          &Translate_FRU_MEM_TYPE_SYS22_DIMM};
constexpr MemoryFruDecoders kSimmDecoders{&ModuleSize<IDS_MB_2_MODULES, IDS_MB_PER_MODULE>,
                                          &Translate_FRU_MEM_TYPE_SYS22};
constexpr MemoryFruDecoders kPlainDecoders{&Translate_MEM_SIZE, &HexQuadword<IDS_MEMORY_TYPE>};

constexpr ResourceField kMemoryFields[] = {
    {16, 4, &Translate_MEM_SIZE, MEM_SIZE_ENTRY},
    {20, 4, &Translate_MEM_AVAIL, MEM_AVAIL_ENTRY},
};

}  // namespace

extern "C" int Translate_MEMORY_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_MEMORY_RESOURCE,
                           "Translate_MEMORY_RESOURCE",
                           kMemoryNominalSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kHeaderSize}, {kMemoryFixedSize, kMemoryNominalSize - kMemoryFixedSize}});
    }
    if (!quenby::OpenResource(data, translatorMap, length, kMemoryFixedSize, info, instance) ||
        !quenby::DecodeFields(data, length, kMemoryFields, TABLE_MEMORY_RESOURCE, info, instance))
        return 0;
    // The interleave decoder's result is the subpacket's; bytes after the string are not looked at.
    const quenby::CountedField interleave[] = {
        {quenby::Translate_TLV_STR_INTER_LEAVE, MakeFieldId(TABLE_MEMORY_RESOURCE, TLV_STR_INTER_LEAVE_ENTRY)}};
    DWORD at = kMemoryFixedSize;
    return quenby::DecodeStrings(data, length, length, at, interleave, quenby::kStringNominal, info, instance);
}

extern "C" int Translate_MEMORY_FRU(void* data,
                                    void* translatorMap,
                                    DWORD length,
                                    CEvtInfo& info,
                                    WORD instance,
                                    DWORD /*fieldId*/,
                                    BYTE platformSelector,
                                    BYTE* modelFlag)
{
    CIDSResource resources(QuenbyModule());
    // The flag as the walk had it at this subpacket; the header reads this copy.
    BYTE model = modelFlag != nullptr ? *modelFlag : 0;
    if (length == kSelfTestLength)
        return 1;  // no self-test of its own
    if (quenby::TooShort(data, length, kMemoryFruFixedSize))
        return 0;
    const BYTE selector = platformSelector != 0 ? 1 : 0;
    if (!Translate_SWI_FRU_STD_SUBPKT_HDR(
            data, translatorMap, MemberLength(length, kHeaderSize), info, instance, 0, selector, selector, &model))
        return 0;
    const MemoryFruDecoders& decoders = model != 0 ? kDimmDecoders : selector != 0 ? kSimmDecoders : kPlainDecoders;
    const ResourceField fields[] = {
        {16, 8, decoders.size, FRU_MEM_SIZE_ENTRY},
        {24, 8, &HexQuadword<IDS_MEMORY_BASE>, FRU_MEM_BASE_ENTRY},
        {32, 8, decoders.type, FRU_MEM_TYPE_ENTRY},
    };
    if (!quenby::DecodeFields(data, length, fields, TABLE_MEMORY_FRU, info, instance))
        return 0;
    // The last string decoder's result is the subpacket's; bytes after the seventh are not looked at.
    const auto strings = quenby::FruIdentityStrings(TABLE_MEMORY_FRU, MEMORY_FRU_FIRST_STRING_ENTRY);
    DWORD at = kMemoryFruFixedSize;
    return quenby::DecodeStrings(data, length, length, at, strings, quenby::kStringNominal, info, instance);
}
