// The uncorrectable log frame of the 660 and 670 machine checks: the six fixed parts, then the optional
// parts that the software flags announce, back to back from offset 384: the system-bus snapshot (flag
// 32), the PCI-adapter subpacket (51), the PCI bus snapshot (53) and the EISA system component (52).
// Sizes come from the data; a part that does not fit in the bytes left ends the frame with FALSE, and
// offsets are computed in 64 bits. Bytes after the last part are ignored.
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/EntryMarks.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontModule.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/Record.h"
#include "util/Bytes.h"

#include "port/translation/TransHelpers.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace pellmont;

constexpr DWORD kFrameSize = 384;
constexpr DWORD kFlagsOffset = 16;
constexpr DWORD kPalcodeOffset = 376;
constexpr DWORD kPciaSubpacketSize = 440;
constexpr DWORD kEisaComponentSize = 44;
constexpr DWORD kSizeFieldWidth = 4;

constexpr Part kFixedParts[] = {
    Structure(0, 24, &Translate_SW_ERR_FLAGS),
    Structure(24, 64, &CallCommonQkepHeader),
    Structure(88, 24, &Translate_CA_SYS12_COMMON_LOGOUT),
    Structure(112, 136, &Translate_SYS12_ZV6_660_670_CPU_REGS),
    Structure(248, 128, &Translate_SYS12_QK6_660_670_SYS_REGS),
    Field(376, 8, 1, &kestral::Translate_SYS12_630_PALCODE),
};

bool Has(ULONGLONG flags, unsigned bit)
{
    return ((flags >> bit) & 1) != 0;
}

// The optional parts, each within the length. In a pattern pass each announced part runs its own
// self-test instead, and nothing is read from the data.
class OptionalParts {
public:
    OptionalParts(BYTE* frame, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
        : m_frame(frame),
          m_map(translatorMap),
          m_length(length),
          m_pattern(IsPatternPass(length)),
          m_info(info),
          m_instance(instance)
    {
    }

    bool Translate(ULONGLONG flags)
    {
        return (!Has(flags, kSnapshotFlag) || SystemBusSnapshot()) &&
               (!Has(flags, kPciaSubpacketFlag) || PciaSubpacket()) &&
               (!Has(flags, kPciBusSnapshotFlag) || PciBusSnapshot(Has(flags, kPciaSubpacketFlag))) &&
               (!Has(flags, kEisaComponentFlag) || EisaComponent());
    }

private:
    // The part's size field: the bytes that follow it; none when it does not fit.
    std::optional<DWORD> SizeField() const
    {
        return m_pattern ? DWORD{0} : bytes::Le32({m_frame, m_length}, m_position);
    }

    bool Fits(std::uint64_t count) const { return m_pattern || bytes::Fits(m_length, m_position, count); }

    BYTE* At() const { return m_pattern ? nullptr : m_frame + m_position; }

    DWORD LengthOf(std::uint64_t length) const { return m_pattern ? kSelfTestLength : static_cast<DWORD>(length); }

    // The header is given the whole snapshot, its size field included: the node walk stays within the
    // length it is given, and the size value alone would leave the last node's last 4 bytes out.
    bool SystemBusSnapshot()
    {
        const std::optional<DWORD> size = SizeField();
        if (!size)
            return false;
        const std::uint64_t snapshot = std::uint64_t{*size} + kSizeFieldWidth;
        if (!Fits(snapshot))
            return false;
        if (!AddSnapshotGroupLine(m_info, FID_GROUP_START, m_instance) ||
            !Translate_SYS12_QKSB_HDR(At(), m_map, LengthOf(snapshot), m_info, m_instance, 0))
            return false;
        m_position += snapshot;
        return AddSnapshotGroupLine(m_info, FID_GROUP_END, m_instance);
    }

    bool PciaSubpacket()
    {
        if (!Fits(kPciaSubpacketSize) ||
            !Brannock().pciaSubpacket(At(), m_map, LengthOf(kPciaSubpacketSize), m_info, m_instance, 2, 1, 1))
            return false;
        m_position += kPciaSubpacketSize;
        return true;
    }

    // Behind the PCI-adapter subpacket the snapshot takes 8 bytes more than its size field says.
    bool PciBusSnapshot(bool afterPciaSubpacket)
    {
        const std::optional<DWORD> size = SizeField();
        if (!size)
            return false;
        const std::uint64_t length = std::uint64_t{*size} + kSizeFieldWidth;
        if (!Fits(length) || !Brannock().pciBusSnapshot(At(), m_map, LengthOf(length), m_info, m_instance, 0))
            return false;
        m_position += afterPciaSubpacket ? length + 8 : length;
        return true;
    }

    bool EisaComponent()
    {
        return Fits(kEisaComponentSize) &&
               Brannock().eisaSubpacket(At(), m_map, LengthOf(kEisaComponentSize), m_info, m_instance, 0);
    }

    BYTE* m_frame;
    void* m_map;
    DWORD m_length;
    bool m_pattern;
    CEvtInfo& m_info;
    WORD m_instance;
    std::uint64_t m_position = kFrameSize;
};

// The exact-size run of the self-test sees what the pattern pass left, but for the PAL code revision.
void ZeroPalcode(std::span<BYTE> buffer)
{
    std::fill(buffer.begin() + kPalcodeOffset, buffer.end(), BYTE{0});
}

int TranslateFrame(BYTE* frame, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kFrameSize || frame == nullptr))
        return 0;
    MarkForAnalysis(info);
    if (!TranslateParts(kFixedParts, TABLE_UNCORRECTABLE_LOG_FRAME, frame, translatorMap, length, info, instance))
        return 0;
    const ULONGLONG flags =
        frame != nullptr ? bytes::Le64({frame, kFlagsOffset + 8}, kFlagsOffset).value_or(0) : ULONGLONG{0};
    const bool passed = OptionalParts(frame, translatorMap, length, info, instance).Translate(flags);
    // So that the self-test's exact-size run walks no optional part; only -2 writes into the data.
    if (length == kPatternLength && frame != nullptr)
        std::fill_n(frame + kFlagsOffset, 8, BYTE{0});
    return passed;
}

}  // namespace

extern "C" int Translate_SYS12_UNCORRECTABLE_LOG_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(PellmontModule());
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME,
                           "Translate_SYS12_UNCORRECTABLE_LOG_FRAME",
                           kFrameSize,
                           translatorMap,
                           info,
                           instance,
                           &ZeroPalcode);
    return TranslateFrame(static_cast<BYTE*>(data), translatorMap, length, info, instance);
}
