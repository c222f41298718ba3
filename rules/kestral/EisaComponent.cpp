// The EISA system component subpacket: the EISA bridge chip's physical device id and register bytes, after
// the fixed part of the PCI-adapter and uncorrectable error entries.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/IoMembers.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/IoStrings.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/DecodedField.h"
#include "rules/kestral/shared/PciRegisters.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using brannock::Decoded;
using brannock::FieldMember;

constexpr DWORD kSubpacketSize = 44;
constexpr DWORD kHeaderSize = 8;  // the signature, a zero byte and the byte count
// 44 - 8 = 36, the count a 44-byte record carries in its header.
constexpr DWORD kByteCount = kSubpacketSize - kHeaderSize;
constexpr BYTE kSignature[] = {0x43, 0x53, 0x45};  // "CSE"
// Translate_FNC_AND_DEV uses this id whether it is called directly or from the EISA subpacket, so
// the device id has the same name in both.
constexpr DWORD kPhysicalDeviceId = MakeFieldId(TABLE_FNC_AND_DEV, 1);

// Deduces the pattern count N, so that registers with pattern arrays of different lengths share
// one call. It is fixed to BYTE; the 16-bit device id calls TranslateDecodedField itself.
template <std::size_t N>
int TranslateRegister(UINT label,
                      const std::array<BYTE, N>& pattern,
                      void* field,
                      DWORD length,
                      CEvtInfo& info,
                      WORD instance,
                      DWORD fieldId,
                      auto decode)
{
    return kestral::TranslateDecodedField<BYTE>(
        {label}, std::span<const BYTE>(pattern), field, length, info, instance, fieldId, decode);
}

// All ones and all zeros are enough where no single bit has a line of its own.
constexpr std::array<BYTE, 2> kPlainPattern{0xFF, 0};

// A register shown by its value line alone.
template <UINT Label>
int TranslateLabelOnly(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // The callback adds no line, and its true keeps the register from counting as failed.
    return TranslateRegister(Label, kPlainPattern, field, length, info, instance, fieldId, [](BYTE) { return true; });
}

// Texts are numbered from here in display order: +0 to +5 for bits 5, 4 and 6, +6 for the
// multiplexer, +7 and +8 for bit 3.
constexpr UINT kMode = IDS_ESC_MODE_FIRST;
// Each bit has a set and a clear text, so one of the two applies to any value. For 0x30 the texts
// are +0, +2 and +5.
constexpr ConditionLine kModeBitsBefore[] = {
    BitSet(5, kMode + 0),
    BitClear(5, kMode + 1),
    BitSet(4, kMode + 2),
    BitClear(4, kMode + 3),
    BitSet(6, kMode + 4),
    BitClear(6, kMode + 5),
};
// Kept apart from the earlier bits because the multiplexer line is added between the two groups.
constexpr ConditionLine kModeBitsAfter[] = {BitSet(3, kMode + 7), BitClear(3, kMode + 8)};
// After 0xFF and 0 comes one value for each condition line, in line order: 0x20 sets bit 5, 0
// clears it, 0x10 sets bit 4, and so on. Eight conditions plus two make ten.
constexpr std::array<BYTE, 10> kModePattern{0xFF, 0, 0x20, 0, 0x10, 0, 0x40, 0, 0x08, 0};

int TranslateModeSelect(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(IDS_ESC_MODE_SELECT, kModePattern, field, length, info, instance, fieldId, [&](BYTE v) {
        if (!AddConditionLines(info, v, kModeBitsBefore, instance))
            return false;
        // The multiplexer line shows bits 2-0; its result is not looked at.
        AddSubFieldLine(info, kMode + 6, v, 0x7, instance);
        return AddConditionLines(info, v, kModeBitsAfter, instance) != 0;
    });
}

constexpr UINT kNmi = IDS_ESC_NMI_STATUS_FIRST;
// Bits 0, 6 and 7 have a line just for the set state, while bits 2 and 3 have one for either
// state. The value 0x41 therefore selects +0, +2, +4 and +5.
constexpr ConditionLine kNmiStatusBits[] = {
    BitSet(0, kNmi + 0),
    BitSet(2, kNmi + 1),
    BitClear(2, kNmi + 2),
    BitSet(3, kNmi + 3),
    BitClear(3, kNmi + 4),
    BitSet(6, kNmi + 5),
    BitSet(7, kNmi + 6),
};
// 0xFF and 0, then one value for each of the seven conditions above, in the same order.
constexpr std::array<BYTE, 9> kNmiStatusPattern{0xFF, 0, 0x01, 0x04, 0, 0x08, 0, 0x40, 0x80};

int TranslateNmiStatus(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(
        IDS_ESC_NMI_STATUS, kNmiStatusPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            return AddConditionLines(info, v, kNmiStatusBits, instance) != 0;
        });
}

constexpr UINT kExt = IDS_ESC_NMI_EXT_STATUS_FIRST;
// Bit 7 comes first, ahead of bits 0-6, and the patterns below follow that order. Bits 7, 0 and 6
// have no clear text; 0x80 selects +0 and then the clear texts +3, +5, +7, +9 and +11.
constexpr ConditionLine kNmiExtBits[] = {
    BitSet(7, kExt + 0),
    BitSet(0, kExt + 1),
    BitSet(1, kExt + 2),
    BitClear(1, kExt + 3),
    BitSet(2, kExt + 4),
    BitClear(2, kExt + 5),
    BitSet(3, kExt + 6),
    BitClear(3, kExt + 7),
    BitSet(4, kExt + 8),
    BitClear(4, kExt + 9),
    BitSet(5, kExt + 10),
    BitClear(5, kExt + 11),
    BitSet(6, kExt + 12),
};
constexpr std::array<BYTE, 15> kNmiExtPattern{0xFF, 0, 0x80, 0x01, 0x02, 0, 0x04, 0, 0x08, 0, 0x10, 0, 0x20, 0, 0x40};

int TranslateNmiExtStatus(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(
        IDS_ESC_NMI_EXT_STATUS, kNmiExtPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            return AddConditionLines(info, v, kNmiExtBits, instance) != 0;
        });
}

// The eight single-bit values reach each slot text; the closing 0xFF, like the 0, reaches the
// undefined text.
constexpr std::array<BYTE, 11> kLastMasterPattern{0xFF, 0, 1, 2, 4, 8, 16, 32, 64, 128, 0xFF};

int TranslateLastMaster(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(
        IDS_ESC_LAST_MASTER, kLastMasterPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            // One bit alone names its slot; anything else is undefined.
            UINT text = IDS_ESC_UNDEFINED_MASTER;
            // 0x04 matches at slot 2 and gives IDS_ESC_LAST_MASTER_SLOT_1 + 2. 0 and 0x0C match no
            // slot and keep the undefined text.
            for (unsigned slot = 0; slot < 8; ++slot) {
                if (v == (1u << slot))
                    text = IDS_ESC_LAST_MASTER_SLOT_1 + slot;
            }
            return kestral::AddTextLine(info, text, instance) != 0;
        });
}

constexpr std::array<WORD, 2> kDeviceIdPattern{0xFFFF, 0};

int TranslatePhysicalDeviceId(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return kestral::TranslateDecodedField<WORD>({IDS_PHYSICAL_DEVICE_ID},
                                                std::span<const WORD>(kDeviceIdPattern),
                                                field,
                                                length,
                                                info,
                                                instance,
                                                fieldId,
                                                [&](WORD v) {
                                                    // Bus, device and function; these lines' results are not looked at.
                                                    AddSubFieldLine(info, IDS_PDI_BUS, v, 0xFF00, instance);
                                                    // The three masks split the word without overlap:
                                                    // 0x0123 has 0x01 under the first, 2 under this one
                                                    // and 3 under the last.
                                                    AddSubFieldLine(info, IDS_PDI_DEVICE, v, 0x00F0, instance);
                                                    AddSubFieldLine(info, IDS_PDI_FUNCTION, v, 0x000F, instance);
                                                    return true;
                                                });
}

// Entry numbers skip one wherever the register offsets leave a gap: offset 12 is entry 7 and
// offset 16 is entry 9, while the adjacent offsets 20-23 are entries 11-14.
constexpr DWORD Id(DWORD entry)
{
    return MakeFieldId(TABLE_ESC_SUBPACKET, entry);
}

// The fourteen registers in offset order.
const FieldMember kRegisters[] = {
    Decoded(12, Id(7), &TranslateLabelOnly<IDS_ESC_REVISION_ID>, 1),
    Decoded(16, Id(9), &TranslateModeSelect, 1),
    Decoded(20, Id(11), &TranslateLabelOnly<IDS_ESC_MOTHERBOARD_ID_0 + 0>, 1),
    Decoded(21, Id(12), &TranslateLabelOnly<IDS_ESC_MOTHERBOARD_ID_0 + 1>, 1),
    Decoded(22, Id(13), &TranslateLabelOnly<IDS_ESC_MOTHERBOARD_ID_0 + 2>, 1),
    Decoded(23, Id(14), &TranslateLabelOnly<IDS_ESC_MOTHERBOARD_ID_0 + 3>, 1),
    Decoded(24, Id(15), &TranslateLabelOnly<IDS_ESC_SCATTER_GATHER_BASE>, 1),
    Decoded(28, Id(17), &kestral::Translate_ESC_PIRQ_ROUTE_CSR_0, 1),
    Decoded(29, Id(18), &kestral::Translate_ESC_PIRQ_ROUTE_CSR_1, 1),
    Decoded(30, Id(19), &kestral::Translate_ESC_PIRQ_ROUTE_CSR_2, 1),
    Decoded(31, Id(20), &kestral::Translate_ESC_PIRQ_ROUTE_CSR_3, 1),
    Decoded(32, Id(21), &TranslateNmiStatus, 1),
    Decoded(36, Id(23), &TranslateNmiExtStatus, 1),
    Decoded(40, Id(25), &TranslateLastMaster, 1),
};

// Needs a non-null record of at least 44 bytes, which the caller checks first; this keeps the
// reads in range and the subtraction from wrapping. The count is compared with the length passed
// in, not with a fixed 36, so a 50-byte record must say 42. A count that cannot be read becomes 0
// and fails.
bool ValidHeader(const BYTE* data, DWORD length)
{
    const bytes::Span record(data, length);
    return std::equal(std::begin(kSignature), std::end(kSignature), data) &&
           bytes::Le32(record, 4).value_or(0) == length - kHeaderSize;
}

// Runs the subpacket translator twice on one work area: first as a pattern pass, then as a real
// 44-byte record that has to get through the header check. The shared RunSelfTest is not used,
// since this structure needs a header put in place between the runs.
int SelfTestSubpacket(void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> area(kSubpacketSize, 0);
    // A failed pattern pass ends the test here, before anything is reported.
    if (!Translate_ESC_SUBPACKET(area.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    // A valid header and zero registers; the physical device id keeps what the pattern pass left.
    std::copy(std::begin(kSignature), std::end(kSignature), area.begin());
    area[3] = 0;
    // Together with the zeros in bytes 5-7 this is 36 in little-endian order, equal to 44 - 8 as
    // ValidHeader demands.
    area[4] = kByteCount;
    std::fill(area.begin() + 5, area.begin() + 8, 0);
    // Starts at 10 to step over the device id in bytes 8-9.
    std::fill(area.begin() + 10, area.end(), 0);
    const int result = Translate_ESC_SUBPACKET(area.data(), translatorMap, kSubpacketSize, info, 0, 0);
    return brannock::ReportSelfTest(info, "Translate_ESC_SUBPACKET", result, instance);
}

}  // namespace

// Serves as a structure of its own and as the first member of the EISA subpacket, which calls it
// for bytes 8-9.
extern "C" int Translate_FNC_AND_DEV(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    constexpr DWORD kSize = 2;
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_FNC_AND_DEV, "Translate_FNC_AND_DEV", kSize, translatorMap, info, instance);
    // The pattern pass carries a marker instead of a byte count, so the size rule applies to real
    // data alone.
    if (!IsPatternPass(length) && (length < kSize || data == nullptr))
        return 0;
    if (!TranslatePhysicalDeviceId(data, brannock::MemberLength(length, kSize), info, instance, kPhysicalDeviceId))
        return 0;
    return brannock::StructureResult(length, kSize);
}

// Checks come first, then the device id, the heading and the fourteen registers; a failure at any
// step returns 0 and skips the rest.
extern "C" int Translate_ESC_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return SelfTestSubpacket(translatorMap, info, instance);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kSubpacketSize || data == nullptr))
        return 0;
    // Has to follow the size check, because ValidHeader reads the first 8 bytes unconditionally.
    // The pattern pass is exempt: the self-test starts it on a zeroed area with no signature.
    if (!pattern && !ValidHeader(static_cast<const BYTE*>(data), length))
        return 0;
    if (!Translate_FNC_AND_DEV(
            brannock::Member(data, kHeaderSize), translatorMap, brannock::MemberLength(length, 2), info, instance, 0))
        return 0;
    // The physical device id's lines come before the heading.
    if (!brannock::AddHeading(info, IDS_EISA_HEADING))
        return 0;
    // Offsets in kRegisters count from the start of the subpacket, so data is passed whole and not
    // advanced past the header.
    if (!brannock::TranslateMembers(kRegisters, data, length, info, instance))
        return 0;
    return brannock::StructureResult(length, kSubpacketSize);
}
