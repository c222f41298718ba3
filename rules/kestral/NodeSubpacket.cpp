#include "rules/kestral/NodeSubpacket.h"

#include "rules/kestral/Members.h"
#include "rules/kestral/shared/ModuleRegisters.h"
#include "rules/kestral/shared/NodeRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <vector>

namespace brannock {

namespace {

constexpr DWORD kBaseAddressWidth = 8;
constexpr DWORD kValidBitsOffset = 8;
constexpr DWORD kValidBitsWidth = 8;
constexpr DWORD kBusErrorOffset = 20;  // QKBER, in every node subpacket

void PutValidBits(BYTE* data, ULONGLONG bits)
{
    for (DWORD i = 0; i < kValidBitsWidth; ++i)
        data[kValidBitsOffset + i] = static_cast<BYTE>(bits >> (8 * i));
}

}  // namespace

int TranslateNodeSubpacket(const NodeLayout& layout, void* data, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    // A pattern pass writes the valid bits, so it needs its data as well.
    if (data == nullptr || (!pattern && length < layout.size))
        return 0;
    BYTE* bytes = static_cast<BYTE*>(data);
    if (!AddILV(info, layout.heading, FID_PLAIN, 0, CString(), CString(), CField::TEXT) && layout.headingCounts)
        return 0;
    if (!kestral::Translate_NODE_BASE_PHYS_ADDR(
            bytes, MemberLength(length, kBaseAddressWidth), info, instance, MakeFieldId(layout.table, 1)))
        return 0;
    if (pattern)
        PutValidBits(bytes, ~0ULL);
    const ULONGLONG valid = bytes::Le64({bytes + kValidBitsOffset, kValidBitsWidth}, 0).value_or(0);
    for (const NodeField& field : layout.fields) {
        if (field.validBit != kAlwaysValid && ((valid >> field.validBit) & 1) == 0)
            continue;
        if (layout.admit != nullptr && !layout.admit(field, bytes, pattern))
            continue;
        const WORD lineInstance = field.instance >= 0 ? static_cast<WORD>(field.instance) : instance;
        const DWORD fieldId = MakeFieldId(layout.table, field.entry);
        const DWORD fieldLength = MemberLength(length, field.width);
        if (field.translate == nullptr) {
            const DWORD busError = bytes::Le32({bytes + kBusErrorOffset, 4}, 0).value_or(0);
            if (!kestral::Translate_SYS12_COMMON_QKESR_0_3(
                    bytes + field.offset, fieldLength, info, lineInstance, fieldId, 1, busError))
                return 0;
        } else if (!field.translate(bytes + field.offset, fieldLength, info, lineInstance, fieldId)) {
            return 0;
        }
    }
    return StructureResult(length, layout.size);
}

int RunNodeSelfTest(TRANSLATE_FUNC translator,
                    const char* name,
                    DWORD size,
                    unsigned singleBits,
                    ULONGLONG validBits,
                    void* translatorMap,
                    CEvtInfo& info,
                    WORD instance)
{
    std::vector<BYTE> work(size, 0);
    if (!translator(work.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    auto run = [&](ULONGLONG bits) {
        std::fill(work.begin(), work.end(), 0);
        PutValidBits(work.data(), bits);
        const int result = translator(work.data(), translatorMap, size, info, 0, 0);
        AddSelfTestLine(info, name, result, instance);
        return result;
    };
    if (!run(0))
        return 0;
    int last = 1;
    for (unsigned bit = 0; bit < singleBits; ++bit)
        last = run(1ULL << bit);
    if (!last)
        return 0;
    return run(validBits);
}

}  // namespace brannock
