#include "rules/kestral/IoEntries.h"

#include "rules/kestral/Brannock.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace brannock {

namespace {

constexpr DWORD kGenericFlagsWord = 20;
constexpr DWORD kEisaSize = 44;

}  // namespace

void MarkForAnalysis(CEvtInfo& info)
{
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("ZQP_SYS12_ZV5");
}

bool GenericFlag(const void* data, unsigned bit)
{
    const DWORD word =
        bytes::Le32({static_cast<const BYTE*>(data), kGenericFlagsWord + 4}, kGenericFlagsWord).value_or(0);
    return ((word >> bit) & 1) != 0;
}

void SetGenericFlag(void* data, unsigned bit)
{
    static_cast<BYTE*>(data)[kGenericFlagsWord + bit / 8] |= static_cast<BYTE>(1u << (bit % 8));
}

int TranslateOptionalParts(
    bytes::Span record, DWORD offset, DWORD gap, bool pattern, void* translatorMap, CEvtInfo& info)
{
    // The parts are only read; the translators take a pointer to the bytes.
    BYTE* bytes = const_cast<BYTE*>(record.data());
    DWORD remaining = static_cast<DWORD>(record.size()) - offset;
    if (GenericFlag(bytes, kPciBusFlag)) {
        if (pattern) {
            if (!Translate_PCI_BUS_SNAP(bytes + offset, translatorMap, kSelfTestLength, info, 0, 0))
                return 0;
        } else {
            // The size word comes from the data: compared without adding to it.
            if (remaining < 4)
                return 0;
            const DWORD size = bytes::Le32(record, offset).value_or(0);
            if (size > remaining - 4)
                return 0;
            if (!Translate_PCI_BUS_SNAP(bytes + offset, translatorMap, size + 4, info, 0, 0))
                return 0;
            remaining -= size + 4;
            offset += size + 4;
            if (remaining < gap)
                return 0;
            remaining -= gap;
            offset += gap;
        }
    }
    if (GenericFlag(bytes, kEisaFlag)) {
        if (pattern)
            return Translate_ESC_SUBPACKET(bytes + offset, translatorMap, kSelfTestLength, info, 0, 0);
        if (remaining < kEisaSize)
            return 0;
        if (!Translate_ESC_SUBPACKET(bytes + offset, translatorMap, kEisaSize, info, 0, 0))
            return 0;
        remaining -= kEisaSize;
    }
    return pattern || remaining == 0;
}

}  // namespace brannock
