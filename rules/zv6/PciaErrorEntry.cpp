// The PCI-adapter error entry of QK6 systems: the software error flags and the PCI-adapter subpacket
// (without group or heading), then the PCI bus snapshot (software flag 53) and the EISA system component
// (52). It has no self-test of its own: every negative length runs its pattern pass, over a zero-filled
// entry of its own, since the caller's data may be of any size.
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/EntryMarks.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontModule.h"
#include "util/Bytes.h"

#include "port/translation/TransHelpers.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

using namespace pellmont;

constexpr DWORD kEntrySize = 464;
constexpr DWORD kFlagsOffset = 16;
constexpr DWORD kSubpacketOffset = 24;
constexpr DWORD kSubpacketSize = 440;
constexpr DWORD kEisaComponentSize = 44;
constexpr DWORD kSizeFieldWidth = 4;

bool Has(ULONGLONG flags, unsigned bit)
{
    return ((flags >> bit) & 1) != 0;
}

// The parts after the subpacket, each within the length; their end, or none when one fails.
std::optional<std::uint64_t> TranslateOptionalParts(
    BYTE* entry, void* translatorMap, DWORD length, CEvtInfo& info, ULONGLONG flags)
{
    const bytes::Span block(entry, length);
    std::uint64_t position = kEntrySize;
    if (Has(flags, kPciBusSnapshotFlag)) {
        const std::optional<DWORD> size = bytes::Le32(block, position);
        if (!size)
            return std::nullopt;
        const std::uint64_t snapshot = std::uint64_t{*size} + kSizeFieldWidth;
        if (!bytes::Fits(length, position, snapshot) ||
            !Brannock().pciBusSnapshot(entry + position, translatorMap, static_cast<DWORD>(snapshot), info, 0, 0))
            return std::nullopt;
        position += snapshot;
    }
    if (Has(flags, kEisaComponentFlag)) {
        if (!bytes::Fits(length, position, kEisaComponentSize) ||
            !Brannock().eisaSubpacket(entry + position, translatorMap, kEisaComponentSize, info, 0, 0))
            return std::nullopt;
        position += kEisaComponentSize;
    }
    return position;
}

// The two fixed parts with the length given, or with a negative length (for -1 their self-tests).
bool TranslateFixedParts(BYTE* entry, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    return Translate_SW_ERR_FLAGS(entry, translatorMap, pattern ? length : 24, info, instance, 0) &&
           Brannock().pciaSubpacket(
               entry + kSubpacketOffset, translatorMap, pattern ? length : kSubpacketSize, info, instance, 2, 1, 0);
}

// The flags of the zero-filled entry announce no part, so the pass ends with the subpacket.
int RunPatternPass(void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    std::array<BYTE, kEntrySize> entry{};
    return TranslateFixedParts(entry.data(), translatorMap, length, info, instance);
}

}  // namespace

extern "C" int Translate_PCIA_ERROR_ENTRY_QK6(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(PellmontModule());
    if (IsPatternPass(length)) {
        MarkForAnalysis(info);
        return RunPatternPass(translatorMap, length, info, instance);
    }
    if (length < kEntrySize || data == nullptr)
        return 0;
    MarkForAnalysis(info);
    BYTE* entry = static_cast<BYTE*>(data);
    if (!TranslateFixedParts(entry, translatorMap, length, info, instance))
        return 0;
    const ULONGLONG flags = bytes::Le64({entry, kEntrySize}, kFlagsOffset).value_or(0);
    const std::optional<std::uint64_t> end = TranslateOptionalParts(entry, translatorMap, length, info, flags);
    return end && *end == length;
}
