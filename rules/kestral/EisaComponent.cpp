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
constexpr DWORD kByteCount = kSubpacketSize - kHeaderSize;
constexpr BYTE kSignature[] = {0x43, 0x53, 0x45};  // "CSE"
constexpr DWORD kPhysicalDeviceId = MakeFieldId(TABLE_FNC_AND_DEV, 1);

bool Bit(BYTE value, unsigned bit)
{
    return ((value >> bit) & 1) != 0;
}

// The text of a bit in each state, as offsets from the register's first text; -1 where that state has none.
struct BitLine {
    unsigned bit;
    int setText;    // -1: no line when set
    int clearText;  // -1: no line when clear
};

bool AddBitLines(std::span<const BitLine> lines, UINT first, BYTE value, CEvtInfo& info, WORD instance)
{
    for (const BitLine& line : lines) {
        const int text = Bit(value, line.bit) ? line.setText : line.clearText;
        if (text >= 0 && !kestral::AddTextLine(info, first + static_cast<UINT>(text), instance))
            return false;
    }
    return true;
}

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

constexpr std::array<BYTE, 2> kPlainPattern{0xFF, 0};

// A register shown by its value line alone.
template <UINT Label>
int TranslateLabelOnly(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(Label, kPlainPattern, field, length, info, instance, fieldId, [](BYTE) { return true; });
}

constexpr BitLine kModeBitsBefore[] = {{5, 0, 1}, {4, 2, 3}, {6, 4, 5}};
constexpr BitLine kModeBitsAfter[] = {{3, 7, 8}};
constexpr std::array<BYTE, 10> kModePattern{0xFF, 0, 0x20, 0, 0x10, 0, 0x40, 0, 0x08, 0};

int TranslateModeSelect(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(IDS_ESC_MODE_SELECT, kModePattern, field, length, info, instance, fieldId, [&](BYTE v) {
        if (!AddBitLines(kModeBitsBefore, IDS_ESC_MODE_FIRST, v, info, instance))
            return false;
        // The multiplexer line shows bits 2-0; its result is not looked at.
        AddFreeText(info, kestral::MaskedNumberText(LoadText(IDS_ESC_MODE_FIRST + 6), v, 0x7), instance);
        return AddBitLines(kModeBitsAfter, IDS_ESC_MODE_FIRST, v, info, instance);
    });
}

constexpr BitLine kNmiStatusBits[] = {{0, 0, -1}, {2, 1, 2}, {3, 3, 4}, {6, 5, -1}, {7, 6, -1}};
constexpr std::array<BYTE, 9> kNmiStatusPattern{0xFF, 0, 0x01, 0x04, 0, 0x08, 0, 0x40, 0x80};

int TranslateNmiStatus(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(
        IDS_ESC_NMI_STATUS, kNmiStatusPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            return AddBitLines(kNmiStatusBits, IDS_ESC_NMI_STATUS_FIRST, v, info, instance);
        });
}

constexpr BitLine kNmiExtBits[] = {
    {7, 0, -1}, {0, 1, -1}, {1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {5, 10, 11}, {6, 12, -1}};
constexpr std::array<BYTE, 15> kNmiExtPattern{0xFF, 0, 0x80, 0x01, 0x02, 0, 0x04, 0, 0x08, 0, 0x10, 0, 0x20, 0, 0x40};

int TranslateNmiExtStatus(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(
        IDS_ESC_NMI_EXT_STATUS, kNmiExtPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            return AddBitLines(kNmiExtBits, IDS_ESC_NMI_EXT_STATUS_FIRST, v, info, instance);
        });
}

constexpr std::array<BYTE, 11> kLastMasterPattern{0xFF, 0, 1, 2, 4, 8, 16, 32, 64, 128, 0xFF};

int TranslateLastMaster(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(
        IDS_ESC_LAST_MASTER, kLastMasterPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            // One bit alone names its slot; anything else is undefined.
            UINT text = IDS_ESC_UNDEFINED_MASTER;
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
    return kestral::TranslateDecodedField<WORD>(
        {IDS_PHYSICAL_DEVICE_ID},
        std::span<const WORD>(kDeviceIdPattern),
        field,
        length,
        info,
        instance,
        fieldId,
        [&](WORD v) {
            // Bus, device and function; these lines' results are not looked at.
            AddFreeText(info, kestral::MaskedNumberText(LoadText(IDS_PDI_BUS), v, 0xFF00), instance);
            AddFreeText(info, kestral::MaskedNumberText(LoadText(IDS_PDI_DEVICE), v, 0x00F0), instance);
            AddFreeText(info, kestral::MaskedNumberText(LoadText(IDS_PDI_FUNCTION), v, 0x000F), instance);
            return true;
        });
}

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

bool ValidHeader(const BYTE* data, DWORD length)
{
    const bytes::Span record(data, length);
    return std::equal(std::begin(kSignature), std::end(kSignature), data) &&
           bytes::Le32(record, 4).value_or(0) == length - kHeaderSize;
}

int SelfTestSubpacket(void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> area(kSubpacketSize, 0);
    if (!Translate_ESC_SUBPACKET(area.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    // A valid header and zero registers; the physical device id keeps what the pattern pass left.
    std::copy(std::begin(kSignature), std::end(kSignature), area.begin());
    area[3] = 0;
    area[4] = kByteCount;
    std::fill(area.begin() + 5, area.begin() + 8, 0);
    std::fill(area.begin() + 10, area.end(), 0);
    const int result = Translate_ESC_SUBPACKET(area.data(), translatorMap, kSubpacketSize, info, 0, 0);
    return brannock::ReportSelfTest(info, "Translate_ESC_SUBPACKET", result, instance);
}

}  // namespace

extern "C" int Translate_FNC_AND_DEV(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    constexpr DWORD kSize = 2;
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_FNC_AND_DEV, "Translate_FNC_AND_DEV", kSize, translatorMap, info, instance);
    if (!IsPatternPass(length) && (length < kSize || data == nullptr))
        return 0;
    if (!TranslatePhysicalDeviceId(data, brannock::MemberLength(length, kSize), info, instance, kPhysicalDeviceId))
        return 0;
    return brannock::StructureResult(length, kSize);
}

extern "C" int Translate_ESC_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return SelfTestSubpacket(translatorMap, info, instance);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kSubpacketSize || data == nullptr))
        return 0;
    if (!pattern && !ValidHeader(static_cast<const BYTE*>(data), length))
        return 0;
    if (!Translate_FNC_AND_DEV(
            brannock::Member(data, kHeaderSize), translatorMap, brannock::MemberLength(length, 2), info, instance, 0))
        return 0;
    // The physical device id's lines come before the heading.
    if (!brannock::AddHeading(info, IDS_EISA_HEADING))
        return 0;
    if (!brannock::TranslateMembers(kRegisters, data, length, info, instance))
        return 0;
    return brannock::StructureResult(length, kSubpacketSize);
}
