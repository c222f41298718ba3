// The PCI device node of a PCI resource: the device's type-0 configuration header from its command
// register (configuration offset 4) through its maximum-latency byte, field by field. The second base
// address register and the four interrupt, grant and latency bytes use the decoders Quenby shares with
// the Tamsel and Kestral rules.
#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/PciTables.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/PciConfigFields.h"
#include "rules/tamsel/bridges/BridgeFields.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <vector>

namespace {

using quenby::PlainValue;
using quenby::ResourceField;

constexpr DWORD kNodeLength = 48;
constexpr DWORD kScratchSize = 60;
constexpr DWORD kClassCodeWidth = 3;

// Bits 0-9 are examined: every clear text (bit 5 has none), then every set text.
constexpr ConditionLine kCommandRows[] = {
    BitClear(0, IDS_COMMAND_CLEAR_0 + 0), BitClear(1, IDS_COMMAND_CLEAR_0 + 1), BitClear(2, IDS_COMMAND_CLEAR_0 + 2),
    BitClear(3, IDS_COMMAND_CLEAR_0 + 3), BitClear(4, IDS_COMMAND_CLEAR_0 + 4), BitClear(6, IDS_COMMAND_CLEAR_0 + 6),
    BitClear(7, IDS_COMMAND_CLEAR_0 + 7), BitClear(8, IDS_COMMAND_CLEAR_0 + 8), BitClear(9, IDS_COMMAND_CLEAR_0 + 9),
    BitSet(0, IDS_COMMAND_SET_0 + 0),     BitSet(1, IDS_COMMAND_SET_0 + 1),     BitSet(2, IDS_COMMAND_SET_0 + 2),
    BitSet(3, IDS_COMMAND_SET_0 + 3),     BitSet(4, IDS_COMMAND_SET_0 + 4),     BitSet(5, IDS_COMMAND_SET_0 + 5),
    BitSet(6, IDS_COMMAND_SET_0 + 6),     BitSet(7, IDS_COMMAND_SET_0 + 7),     BitSet(8, IDS_COMMAND_SET_0 + 8),
    BitSet(9, IDS_COMMAND_SET_0 + 9),
};
constexpr WORD kCommandTrials[] = {0xFFFF, 0,     0x3FE, 0x3FD, 0x3FB, 0x3F7, 0x3EF, 0x3BF, 0x37F, 0x2FF, 0x1FF,
                                   0x001,  0x002, 0x004, 0x008, 0x010, 0x020, 0x040, 0x080, 0x100, 0x200};

constexpr ConditionLine kStatusBits[] = {
    BitClear(5, IDS_33_MHZ),
    BitClear(6, IDS_NO_USER_FEATURES),
    BitClear(7, IDS_FAST_B2B_CLEAR),
    BitSet(5, IDS_66_MHZ),
    BitSet(6, IDS_USER_FEATURES),
    BitSet(7, IDS_FAST_B2B_SET),
    BitSet(8, IDS_DATA_PARITY),
};
constexpr ConditionLine kStatusErrors[] = {
    BitSet(11, IDS_SIGNALED_TARGET_ABORT),
    BitSet(12, IDS_RECEIVED_TARGET_ABORT),
    BitSet(13, IDS_RECEIVED_MASTER_ABORT),
    BitSet(14, IDS_SIGNALED_SYSTEM_ERROR),
    BitSet(15, IDS_DETECTED_PARITY_ERROR),
};

int StatusLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    return AddConditionLines(info, value, kStatusBits, instance) &&
           quenby::AddPairLine(info,
                               IDS_SELECT_TIMING,
                               static_cast<UINT>(IDS_TIMING_FAST + quenby::FieldBits(value, 0x600)),
                               instance) &&
           AddConditionLines(info, value, kStatusErrors, instance);
}
constexpr WORD kStatusTrials[] = {0xFFFF,
                                  0,
                                  0xC0,
                                  0xA0,
                                  0x60,
                                  0x20,
                                  0x40,
                                  0x80,
                                  0x100,
                                  0,
                                  0x200,
                                  0x400,
                                  0x600,
                                  0x800,
                                  0x1000,
                                  0x2000,
                                  0x4000,
                                  0x8000};
constexpr quenby::Leaf kStatusForm{IDS_STATUS_REGISTER, CField::HEX, {}, 0, &StatusLines};

int TranslateStatus(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return quenby::LeafDecoder<WORD, kStatusForm, kStatusTrials>(field, length, info, instance, fieldId);
}

// All ones, zero, then every class code of the table in ascending order.
const std::vector<DWORD>& ClassCodeTrials()
{
    static const std::vector<DWORD> trials = [] {
        std::vector<DWORD> values{0xFFFFFF, 0};
        for (const kestral::PciName& row : quenby::PciClasses())
            values.push_back(row.key);
        return values;
    }();
    return trials;
}

// Three bytes: programming interface, sub-class, base class. The value line shows the base class alone
// in its own text; the whole code names the class.
int TranslateClassCode(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        BYTE local[kClassCodeWidth] = {};
        BYTE* target = length == kPatternLength && field != nullptr ? static_cast<BYTE*>(field) : local;
        int result = 1;
        for (const DWORD code : ClassCodeTrials()) {
            target[0] = static_cast<BYTE>(code);
            target[1] = static_cast<BYTE>(code >> 8);
            target[2] = static_cast<BYTE>(code >> 16);
            result = TranslateClassCode(target, kClassCodeWidth, info, instance, fieldId);
            if (!result)
                break;
        }
        return result;
    }
    if (length < kClassCodeWidth || field == nullptr)
        return 0;
    const BYTE* bytes = static_cast<const BYTE*>(field);
    const DWORD code = bytes[0] | (DWORD{bytes[1]} << 8) | (DWORD{bytes[2]} << 16);
    const ULONGLONG baseClass = bytes[2];
    CString shown;
    shown.Format("%#*x", 2, static_cast<unsigned>(baseClass));
    if (!AddILV(info, IDS_DEVICE_CLASS_CODE, fieldId, instance, baseClass, shown, CField::HEX))
        return 0;
    const char* name = kestral::FindPciName(quenby::PciClasses(), code);
    if (name != nullptr && !AddFreeText(info, CString(name), instance))
        return 0;
    return length == kClassCodeWidth;
}

template <const kestral::PlainField& Row>
int SharedPlainField(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return kestral::TranslatePlainField(Row, field, length, info, instance, fieldId);
}

// In the node's order, which is not that of its table's entries. Bytes 36-43 and 48-55 are not read.
const ResourceField kNodeFields[] = {
    {0, 2, &quenby::RowsRegister<WORD, IDS_COMMAND_REGISTER, kCommandRows, kCommandTrials>, 1},
    {2, 2, &TranslateStatus, 2},
    {4, 1, &PlainValue<BYTE, IDS_DEVICE_REVISION>, 3},
    {5, 3, &TranslateClassCode, 4},
    {8, 1, &PlainValue<BYTE, IDS_CACHE_LINE_SIZE>, 18},
    {9, 1, &PlainValue<BYTE, IDS_LATENCY_TIMER>, 5},
    {10, 1, &PlainValue<BYTE, IDS_HEADER_TYPE>, 19},
    {11, 1, &PlainValue<BYTE, IDS_BIST>, 6},
    {12, 4, &PlainValue<DWORD, IDS_BAR_1 + 0>, 7},
    {16, 4, &tamsel::Translate_PCI_BRIDGE_BAR2, 8},
    {20, 4, &PlainValue<DWORD, IDS_BAR_1 + 2>, 9},
    {24, 4, &PlainValue<DWORD, IDS_BAR_1 + 3>, 10},
    {28, 4, &PlainValue<DWORD, IDS_BAR_1 + 4>, 11},
    {32, 4, &PlainValue<DWORD, IDS_BAR_1 + 5>, 12},
    {44, 4, &PlainValue<DWORD, IDS_EXPANSION_ROM>, 13},
    {56, 1, &SharedPlainField<kestral::pci::kInterruptLineRouting>, 14},
    {57, 1, &SharedPlainField<kestral::pci::kInterruptPinBeingUsed>, 15},
    {58, 1, &SharedPlainField<kestral::pci::kMinBusGrantBurst>, 16},
    {59, 1, &SharedPlainField<kestral::pci::kMaxBusLatency>, 17},
};

// The pattern pass over a zeroed scratch that holds every field, then a run of the cleared scratch with
// the node's own length.
int NodeSelfTest(void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> scratch(kScratchSize, 0);
    if (!Translate_DEVICE_PCI_DEVICE_NODE(scratch.data(), translatorMap, kPatternLength, info, 0, 0, kScratchSize))
        return 0;
    std::fill(scratch.begin(), scratch.end(), BYTE{0});
    const int result =
        Translate_DEVICE_PCI_DEVICE_NODE(scratch.data(), translatorMap, kNodeLength, info, 0, 0, kScratchSize);
    AddSelfTestLine(info, "Translate_DEVICE_PCI_DEVICE_NODE", result, instance);
    return result;
}

}  // namespace

extern "C" int Translate_DEVICE_PCI_DEVICE_NODE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/, DWORD available)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength)
        return NodeSelfTest(translatorMap, info, instance);
    // 48 bytes satisfy the node; a field past the available bytes ends it with FALSE, its lines kept.
    if (quenby::TooShort(data, length, kNodeLength) ||
        !quenby::DecodeFields(data, length, kNodeFields, TABLE_DEVICE_PCI_DEVICE_NODE, info, instance, available))
        return 0;
    return brannock::StructureResult(length, kNodeLength);
}
