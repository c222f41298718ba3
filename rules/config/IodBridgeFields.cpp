#include "rules/config/IodBridgeFields.h"

#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/kestral/shared/RegisterDecoder.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <array>
#include <bit>
#include <cstddef>

namespace quenby {
namespace {

using kestral::Bit;
using kestral::Bits;

// The interrupt target registers: sub-fields only, whose lines may fail without failing the field.
constexpr DWORD kDwordTrials[] = {0xFFFFFFFFu, 0};

void AddOctalSubField(CEvtInfo& info, UINT label, ULONGLONG value, ULONGLONG mask, WORD instance)
{
    int width = 0;
    const ULONGLONG group = bitslam(value, mask, width);
    CString text;
    text.Format("%s %#*I64o", static_cast<const char*>(LoadText(label)), width, group);
    AddFreeText(info, text, instance);
}

int TargetLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    AddOctalSubField(info, IDS_INT_TARGET_0, value, Bits(5, 0), instance);
    AddOctalSubField(info, IDS_INT_TARGET_1, value, Bits(11, 6), instance);
    return 1;
}
constexpr Leaf kTargetForm{IDS_INT_TARGET, CField::HEX, {}, 0, &TargetLines};

int AddressLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    AddSubFieldLine(info, IDS_INT_PAGE_ADDRESS, value, Bits(31, 12), instance);
    AddSubFieldLine(info, IDS_INT_STRUCT_OFFSET, value, Bits(5, 2), instance);
    return 1;
}
constexpr Leaf kAddressForm{IDS_INT_ADDRESS, CField::HEX, {}, 0, &AddressLines};

int ExtensionLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    AddSubFieldLine(info, IDS_INT_UPPER_BITS, value, Bits(6, 0), instance);
    return 1;
}
constexpr Leaf kExtensionForm{IDS_INT_ADR_EXT, CField::HEX, {}, 0, &ExtensionLines};

// The MC-PCI command register: the arbitration mode, the ten setting bits (every clear text, then every
// set text), the write threshold and the three prefetch codes.
constexpr unsigned kSettingBits[] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 26};
constexpr DWORD kSettingMask = [] {
    DWORD mask = 0;
    for (unsigned bit : kSettingBits)
        mask |= static_cast<DWORD>(Bit(bit));
    return mask;
}();
constexpr ULONGLONG kArbMode = Bits(31, 30);
constexpr ULONGLONG kPrefetchFields[] = {Bits(21, 20), Bits(23, 22), Bits(25, 24)};
constexpr UINT kPrefetchTexts[] = {IDS_RD_TYPE_0, IDS_RL_TYPE_0, IDS_RM_TYPE_0};

constexpr auto kCapSettingLines = [] {
    std::array<ConditionLine, 4 + 2 * std::size(kSettingBits)> rows{};
    std::size_t at = 0;
    for (UINT code = 0; code < 4; ++code)
        rows[at++] = CodeIs(kArbMode, code, IDS_ARB_MODE_0 + code);
    for (std::size_t k = 0; k < std::size(kSettingBits); ++k)
        rows[at++] = BitClear(kSettingBits[k], static_cast<UINT>(IDS_CAP_CLEAR_0 + k));
    for (std::size_t k = 0; k < std::size(kSettingBits); ++k)
        rows[at++] = BitSet(kSettingBits[k], static_cast<UINT>(IDS_CAP_SET_0 + k));
    return rows;
}();

constexpr auto kCapPrefetchLines = [] {
    std::array<ConditionLine, 12> rows{};
    std::size_t at = 0;
    for (std::size_t field = 0; field < 3; ++field) {
        for (UINT code = 0; code < 4; ++code)
            rows[at++] = CodeIs(kPrefetchFields[field], code, kPrefetchTexts[field] + code);
    }
    return rows;
}();

int CapCtrlLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    if (!AddConditionLines(info, value, kCapSettingLines, instance))
        return 0;
    AddSubFieldLine(info, IDS_PEND_NUM_THRESHOLD, value, Bits(19, 16), instance, SubFieldBase::Decimal);
    return AddConditionLines(info, value, kCapPrefetchLines, instance);
}

constexpr auto kCapTrials = [] {
    std::array<DWORD, 2 + 4 + 2 * std::size(kSettingBits) + 12> trials{0xFFFFFFFFu, 0};
    std::size_t at = 2;
    for (DWORD code = 0; code < 4; ++code)
        trials[at++] = code << 30;
    for (unsigned bit : kSettingBits)
        trials[at++] = kSettingMask & ~static_cast<DWORD>(Bit(bit));
    for (unsigned bit : kSettingBits)
        trials[at++] = static_cast<DWORD>(Bit(bit));
    for (ULONGLONG field : kPrefetchFields) {
        for (ULONGLONG code = 0; code < 4; ++code)
            trials[at++] = static_cast<DWORD>(code << std::countr_zero(field));
    }
    return trials;
}();
constexpr Leaf kCapForm{IDS_MC_PCI_COMMAND, CField::HEX, {}, 0, &CapCtrlLines};

// The device type and revision register: chip revision, arbiter, R6820 revision, device class, R6810
// revision and module type, in that order.
constexpr CodeText kBridgeClasses[] = {
    {0x0600, IDS_CLASS_HOST_BRIDGE + 0},
    {0x0601, IDS_CLASS_HOST_BRIDGE + 1},
    {0x0602, IDS_CLASS_HOST_BRIDGE + 2},
    {0x0603, IDS_CLASS_HOST_BRIDGE + 3},
    {0x0604, IDS_CLASS_HOST_BRIDGE + 4},
    {0x0605, IDS_CLASS_HOST_BRIDGE + 5},
    {0x0606, IDS_CLASS_HOST_BRIDGE + 6},
    {0x0607, IDS_CLASS_HOST_BRIDGE + 7},
    {0x0608, IDS_CLASS_HOST_BRIDGE + 8},
};
constexpr CodeText kModuleTypes[] = {{0, IDS_R6810_LEFT_HAND}, {1, IDS_R6810_RIGHT_HAND}};
constexpr ConditionLine kArbiter[] = {BitClear(15, IDS_CAP_ARBITER_ENABLED), BitSet(15, IDS_PCI_EISA_BRIDGE_PRESENT)};

int PciRevLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    AddSubFieldLine(info, IDS_CAP_CHIP_REVISION, value, Bits(3, 0), instance);
    if (!AddConditionLines(info, value, kArbiter, instance))
        return 0;
    AddSubFieldLine(info, IDS_R6820_REVISION, value, Bits(7, 4), instance);
    if (!AddCodeLine(info, FieldBits(value, Bits(31, 16)), kBridgeClasses, IDS_CLASS_UNRECOGNIZED, instance))
        return 0;
    AddSubFieldLine(info, IDS_R6810_REVISION, value, Bits(11, 8), instance);
    return AddCodeLine(info, FieldBits(value, Bits(14, 12)), kModuleTypes, IDS_R6810_RESERVED, instance);
}

constexpr auto kPciRevTrials = [] {
    std::array<DWORD, 2 + 2 + std::size(kBridgeClasses) + 1 + 3> trials{0xFFFFFFFFu, 0, 0, 0x8000};
    std::size_t at = 4;
    for (const CodeText& row : kBridgeClasses)
        trials[at++] = static_cast<DWORD>(row.code << 16);
    trials[at++] = 0xFFFF0000u;
    trials[at++] = 0;
    trials[at++] = 1u << 12;
    trials[at++] = 7u << 12;
    return trials;
}();
constexpr Leaf kPciRevForm{IDS_DEV_TYPE_REV, CField::HEX, {}, 0, &PciRevLines};

}  // namespace

FieldTranslator* const Translate_BUS_BRIDGE_INT_TARGET = &LeafDecoder<DWORD, kTargetForm, kDwordTrials>;

FieldTranslator* const Translate_BUS_BRIDGE_INT_ADDRESS = &LeafDecoder<DWORD, kAddressForm, kDwordTrials>;

FieldTranslator* const Translate_BUS_BRIDGE_INT_ADR_EXT = &LeafDecoder<DWORD, kExtensionForm, kDwordTrials>;

FieldTranslator* const Translate_T_CAP_CTRL = &LeafDecoder<DWORD, kCapForm, kCapTrials>;

FieldTranslator* const Translate_T_PCI_REV = &LeafDecoder<DWORD, kPciRevForm, kPciRevTrials>;

}  // namespace quenby
