// The PCI-EISA bridge's register fields: each register byte held in a 4-byte field, shown as a 32-bit
// hexadecimal value with a free-text line per examined bit or code. Within a run of single bits every
// clear text comes first, then every set text; the trial values follow the same order.
#include "rules/config/EisaFields.h"
#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace quenby {
namespace {

template <UINT Label>
constexpr FieldTranslator* kHexDword = &PlainValue<DWORD, Label>;

constexpr ConditionLine kCommandLow[] = {
    BitClear(0, IDS_PCICMDL_CLEAR_0 + 0),
    BitClear(1, IDS_PCICMDL_CLEAR_0 + 1),
    BitClear(2, IDS_PCICMDL_CLEAR_0 + 2),
    BitClear(3, IDS_PCICMDL_CLEAR_0 + 3),
    BitClear(4, IDS_PCICMDL_CLEAR_0 + 4),
    BitClear(5, IDS_PCICMDL_CLEAR_0 + 5),
    BitClear(6, IDS_PCICMDL_CLEAR_0 + 6),
    BitClear(7, IDS_PCICMDL_CLEAR_0 + 7),
    BitSet(0, IDS_PCICMDL_SET_0 + 0),
    BitSet(1, IDS_PCICMDL_SET_0 + 1),
    BitSet(2, IDS_PCICMDL_SET_0 + 2),
    BitSet(3, IDS_PCICMDL_SET_0 + 3),
    BitSet(4, IDS_PCICMDL_SET_0 + 4),
    BitSet(5, IDS_PCICMDL_SET_0 + 5),
    BitSet(6, IDS_PCICMDL_SET_0 + 6),
    BitSet(7, IDS_PCICMDL_SET_0 + 7),
};
constexpr DWORD kCommandLowTrials[] = {
    0xFFFFFFFFu, 0, 0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

constexpr ConditionLine kCommandHigh[] = {BitClear(0, IDS_SERR_DISABLED), BitSet(0, IDS_SERR_ENABLED)};
constexpr DWORD kCommandHighTrials[] = {0xFFFFFFFFu, 0, 0, 0x01};

// The whole 32-bit value names the stepping; any other value adds no line.
constexpr CodeText kSteppings[] = {{3, IDS_PCEB_A2_STEPPING}, {4, IDS_PCEB_B0_STEPPING}};
constexpr DWORD kRevisionTrials[] = {0xFFFFFFFFu, 0, 3, 4};
constexpr Leaf kRevisionForm{IDS_REVISION_ID, CField::HEX, kSteppings};

int LatencyLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    AddSubFieldLine(info, IDS_COUNT, value, 0xF8, instance, SubFieldBase::Decimal);
    return 1;
}
constexpr DWORD kDwordTrials[] = {0xFFFFFFFFu, 0};
constexpr Leaf kLatencyForm{IDS_MASTER_LATENCY, CField::HEX, {}, 0, &LatencyLines};

constexpr ConditionLine kControl[] = {
    CodeIs(0x18, 0, IDS_SLOW_SAMPLE),
    CodeIs(0x18, 1, IDS_TYPICAL_SAMPLE),
    CodeIs(0x18, 2, IDS_RESERVED),
    CodeIs(0x18, 3, IDS_RESERVED),
    BitClear(5, IDS_INT_ACK_DISABLED),
    BitClear(6, IDS_LINE_BUF_DISABLED),
    BitSet(5, IDS_INT_ACK_ENABLED),
    BitSet(6, IDS_LINE_BUF_ENABLED),
};
constexpr DWORD kControlTrials[] = {0xFFFFFFFFu, 0, 0, 0x08, 0x18, 0x40, 0x20, 0x20, 0x40};

constexpr ConditionLine kArbiterControl[] = {
    BitClear(0, IDS_GAT_DISABLED),
    BitClear(1, IDS_BUS_LOCK_DISABLED),
    BitClear(2, IDS_BUS_PARK_DISABLED),
    BitSet(0, IDS_GAT_ENABLED),
    BitSet(1, IDS_BUS_LOCK_ENABLED),
    BitSet(2, IDS_BUS_PARK_ENABLED),
    CodeIs(0x18, 0, IDS_TIMER_0 + 0),
    CodeIs(0x18, 1, IDS_TIMER_0 + 1),
    CodeIs(0x18, 2, IDS_TIMER_0 + 2),
    CodeIs(0x18, 3, IDS_TIMER_0 + 3),
    BitClear(7, IDS_AUTO_PEREQ_DISABLED),
    BitSet(7, IDS_AUTO_PEREQ_ENABLED),
};
constexpr DWORD kArbiterControlTrials[] = {
    0xFFFFFFFFu, 0, 0x06, 0x05, 0x03, 0x01, 0x02, 0x04, 0, 0x08, 0x10, 0x18, 0, 0x80};

constexpr ConditionLine kArbiterPriority[] = {
    BitClear(0, IDS_B0PRI_CLEAR),
    BitClear(1, IDS_B1PRI_CLEAR),
    BitSet(0, IDS_B0PRI_SET),
    BitSet(1, IDS_B1PRI_SET),
    CodeIs(0x0C, 0, IDS_B2PRI_0 + 0),
    CodeIs(0x0C, 1, IDS_B2PRI_0 + 1),
    CodeIs(0x0C, 2, IDS_B2PRI_0 + 2),
    CodeIs(0x0C, 3, IDS_B2PRI_0 + 3),
    BitClear(4, IDS_ROTATE_DISABLED_0 + 0),
    BitClear(5, IDS_ROTATE_DISABLED_0 + 1),
    BitClear(6, IDS_ROTATE_DISABLED_0 + 2),
    BitClear(7, IDS_ROTATE_DISABLED_0 + 3),
    BitSet(4, IDS_ROTATE_ENABLED_0 + 0),
    BitSet(5, IDS_ROTATE_ENABLED_0 + 1),
    BitSet(6, IDS_ROTATE_ENABLED_0 + 2),
    BitSet(7, IDS_ROTATE_ENABLED_0 + 3),
};
constexpr DWORD kArbiterPriorityTrials[] = {
    0xFFFFFFFFu, 0, 0x02, 0x01, 0x01, 0x02, 0, 0x04, 0x08, 0x0C, 0xE0, 0xD0, 0xB0, 0x70, 0x10, 0x20, 0x40, 0x80};

constexpr ConditionLine kDecodeControl[] = {
    BitClear(0, IDS_SUBTRACTIVE_DECODE),
    BitClear(4, IDS_IDEDC_DISABLED),
    BitClear(5, IDS_8259C_DISABLED),
    BitSet(0, IDS_NEGATIVE_DECODE),
    BitSet(4, IDS_IDEDC_ENABLED),
    BitSet(5, IDS_8259C_ENABLED),
};
constexpr DWORD kDecodeControlTrials[] = {0xFFFFFFFFu, 0, 0x30, 0x21, 0x11, 0x01, 0x10, 0x20};

constexpr ConditionLine kMemoryAttribute[] = {
    BitClear(0, IDS_NON_BUFFERED_0 + 0),
    BitClear(1, IDS_NON_BUFFERED_0 + 1),
    BitClear(2, IDS_NON_BUFFERED_0 + 2),
    BitClear(3, IDS_NON_BUFFERED_0 + 3),
    BitSet(0, IDS_BUFFERED_0 + 0),
    BitSet(1, IDS_BUFFERED_0 + 1),
    BitSet(2, IDS_BUFFERED_0 + 2),
    BitSet(3, IDS_BUFFERED_0 + 3),
};
constexpr DWORD kMemoryAttributeTrials[] = {0xFFFFFFFFu, 0, 0x0E, 0x0D, 0x0B, 0x07, 0x01, 0x02, 0x04, 0x08};

}  // namespace

FieldTranslator* const Translate_CDD_PCI_PCEB_VIDL = &PlainValue<DWORD, IDS_PCEB_VIDL>;

FieldTranslator* const Translate_CDD_PCI_PCEB_VIDH = &PlainValue<DWORD, IDS_PCEB_VIDH>;

FieldTranslator* const Translate_CDD_PCI_PCEB_DIDL = &PlainValue<DWORD, IDS_PCEB_DIDL>;

FieldTranslator* const Translate_CDD_PCI_PCEB_DIDH = &PlainValue<DWORD, IDS_PCEB_DIDH>;

FieldTranslator* const Translate_CDD_PCI_PCEB_PCICMDL =
    &RowsRegister<DWORD, IDS_PCICMDL, kCommandLow, kCommandLowTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_PCICMDH =
    &RowsRegister<DWORD, IDS_PCICMDH, kCommandHigh, kCommandHighTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_RID = &LeafDecoder<DWORD, kRevisionForm, kRevisionTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_MTL = &LeafDecoder<DWORD, kLatencyForm, kDwordTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_PCICON = &RowsRegister<DWORD, IDS_PCI_CONTROL, kControl, kControlTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_ARBCON =
    &RowsRegister<DWORD, IDS_ARBITER_CONTROL, kArbiterControl, kArbiterControlTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_ARBPRI =
    &RowsRegister<DWORD, IDS_ARBITER_PRIORITY, kArbiterPriority, kArbiterPriorityTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_PDCON =
    &RowsRegister<DWORD, IDS_DECODE_CONTROL, kDecodeControl, kDecodeControlTrials>;

FieldTranslator* const Translate_CDD_PCI_PCEB_EPMRA =
    &RowsRegister<DWORD, IDS_MEM_ATTRIBUTE, kMemoryAttribute, kMemoryAttributeTrials>;

FieldTranslator* const kMemoryRegionDecoders[4] = {
    kHexDword<IDS_MEM_REGION_0 + 0>,
    kHexDword<IDS_MEM_REGION_0 + 1>,
    kHexDword<IDS_MEM_REGION_0 + 2>,
    kHexDword<IDS_MEM_REGION_0 + 3>,
};

}  // namespace quenby
