// The EISA system component's register fields: each one byte shown as a 32-bit hexadecimal value, with a
// free-text line per decoded bit or code in the order the component's registers are read; the count is
// four bytes in decimal.
#include "rules/config/EisaFields.h"
#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace quenby {
namespace {

template <UINT Label>
constexpr FieldTranslator* kHexByte = &PlainValue<BYTE, Label>;

constexpr CodeText kSteppings[] = {{2, IDS_ESC_A2_STEPPING}, {3, IDS_ESC_B0_STEPPING}};
constexpr BYTE kRevisionTrials[] = {0xFF, 0, 2, 3, 0xFF};
constexpr Leaf kRevisionForm{IDS_REVISION_ID, CField::HEX, kSteppings, IDS_UNRECOGNIZED};

// "<label> <text of code>": the text ids of a two-bit code follow each other from first.
int AddBinaryLine(CEvtInfo& info, UINT label, ULONGLONG code, WORD instance)
{
    return AddPairLine(info, label, static_cast<UINT>(IDS_BINARY_00 + code), instance);
}

constexpr ConditionLine kModeBits[] = {
    BitSet(3, IDS_NMI_ENABLED),
    BitClear(3, IDS_NMI_DISABLED),
    BitSet(4, IDS_ESC_FUNCTIONS),
    BitClear(4, IDS_GPCS_FUNCTIONS),
    BitSet(5, IDS_CONFIG_RAM_ENABLED),
    BitClear(5, IDS_CONFIG_RAM_DISABLED),
    BitSet(6, IDS_MREQ_ENABLED),
    BitClear(6, IDS_MREQ_DISABLED),
};

int ModeSelectLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    CString mux;
    mux.Format("%s %#x", static_cast<const char*>(LoadText(IDS_PIRQ_MUX)), static_cast<unsigned>(value & 0x7));
    return AddFreeText(info, mux, instance) && AddConditionLines(info, value, kModeBits, instance);
}
constexpr BYTE kModeTrials[] = {0xFF, 0, 0x08, 0, 0x10, 0, 0x20, 0, 0x40, 0};
constexpr Leaf kModeForm{IDS_MODE_SELECT, CField::HEX, {}, 0, &ModeSelectLines};

constexpr ConditionLine kBiosA[] = {
    BitSet(0, IDS_BIOS_A_BIT_0 + 0),
    BitSet(1, IDS_BIOS_A_BIT_0 + 1),
    BitSet(2, IDS_BIOS_A_BIT_0 + 2),
    BitSet(3, IDS_BIOS_A_BIT_0 + 3),
    BitSet(4, IDS_BIOS_A_BIT_0 + 4),
    BitSet(5, IDS_BIOS_A_BIT_0 + 5),
};
constexpr BYTE kBiosATrials[] = {0xFF, 0, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20};

constexpr ConditionLine kBiosB[] = {
    BitSet(0, IDS_BIOS_B_BIT_0 + 0),
    BitSet(1, IDS_BIOS_B_BIT_0 + 1),
    BitSet(2, IDS_BIOS_B_BIT_0 + 2),
    BitSet(3, IDS_BIOS_B_BIT_0 + 3),
};
constexpr BYTE kBiosBTrials[] = {0xFF, 0, 0x01, 0x02, 0x04, 0x08};

// Divisor codes 2 to 7 add no line.
constexpr ConditionLine kClockDivisor[] = {
    CodeIs(0x07, 0, IDS_DIVISOR_4),
    CodeIs(0x07, 1, IDS_DIVISOR_3),
    BitSet(3, IDS_KBFULL),
    BitSet(4, IDS_ABFULL),
    BitSet(5, IDS_COPROCESSOR_ERROR),
};
constexpr BYTE kClockTrials[] = {0xFF, 0, 0, 0x01, 0x08, 0x10, 0x20};

constexpr ConditionLine kDecodeClearFirst[] = {
    BitClear(0, IDS_RTC_DISABLED),
    BitClear(1, IDS_KBC_DISABLED),
    BitSet(0, IDS_RTC_ENABLED),
    BitSet(1, IDS_KBC_ENABLED),
};
constexpr ConditionLine kFloppyAndKeyboard[] = {
    BitClear(5, IDS_PRIMARY_FLOPPY),
    BitClear(6, IDS_KBC_XBUS),
    BitSet(4, IDS_IDE_ENABLED),
    BitSet(5, IDS_SECONDARY_FLOPPY),
    BitSet(6, IDS_KBC_NOT_XBUS),
};

int ChipSelectALines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    return AddConditionLines(info, value, kDecodeClearFirst, instance) &&
           AddBinaryLine(info, IDS_FLOPPY_IDE, FieldBits(value, 0x0C), instance) &&
           AddConditionLines(info, value, kFloppyAndKeyboard, instance);
}
constexpr BYTE kChipSelectATrials[] = {
    0xFF, 0, 0x02, 0x01, 0x01, 0x02, 0, 0x04, 0x08, 0x0C, 0x50, 0x30, 0x10, 0x20, 0x40};
constexpr Leaf kChipSelectAForm{IDS_PCS_A, CField::HEX, {}, 0, &ChipSelectALines};

constexpr ConditionLine kPortsAndCram[] = {
    CodeIs(0x30, 0, IDS_LPT_0 + 0),
    CodeIs(0x30, 1, IDS_LPT_0 + 1),
    CodeIs(0x30, 2, IDS_LPT_0 + 2),
    CodeIs(0x30, 3, IDS_LPT_0 + 3),
    BitClear(6, IDS_PORT92_DISABLED),
    BitClear(7, IDS_CRAM_DISABLED),
    BitSet(6, IDS_PORT92_ENABLED),
    BitSet(7, IDS_CRAM_ENABLED),
};

int ChipSelectBLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    return AddBinaryLine(info, IDS_SERIAL_A, FieldBits(value, 0x03), instance) &&
           AddConditionLines(info, value, kPortsAndCram, instance);
}
constexpr BYTE kChipSelectBTrials[] = {0xFF, 0, 0, 0x01, 0x02, 0x03, 0, 0x10, 0x20, 0x30, 0x80, 0x40, 0x40, 0x80};
constexpr Leaf kChipSelectBForm{IDS_PCS_B, CField::HEX, {}, 0, &ChipSelectBLines};

constexpr ConditionLine kXBus[] = {
    BitSet(0, IDS_GPXBC_BIT_0 + 0),
    BitSet(1, IDS_GPXBC_BIT_0 + 1),
    BitSet(2, IDS_GPXBC_BIT_0 + 2),
};
constexpr BYTE kXBusTrials[] = {0xFF, 0, 0x01, 0x02, 0x04};

}  // namespace

FieldTranslator* const Translate_EISAREG_CNT = &PlainValue<DWORD, IDS_ESC_REGISTERS, CField::DECIMAL>;

FieldTranslator* const Translate_CDD_EISA_ESC_RID = &LeafDecoder<BYTE, kRevisionForm, kRevisionTrials>;

FieldTranslator* const Translate_CDD_EISA_MS = &LeafDecoder<BYTE, kModeForm, kModeTrials>;

FieldTranslator* const Translate_CDD_EISA_ESC_BIOSCSA = &RowsRegister<BYTE, IDS_BIOS_CS_A, kBiosA, kBiosATrials>;

FieldTranslator* const Translate_CDD_EISA_ESC_BIOSCSB = &RowsRegister<BYTE, IDS_BIOS_CS_B, kBiosB, kBiosBTrials>;

FieldTranslator* const Translate_CDD_EISA_ESC_CLKDIV =
    &RowsRegister<BYTE, IDS_CLOCK_DIVISOR, kClockDivisor, kClockTrials>;

FieldTranslator* const Translate_CDD_EISA_ESC_PCSA = &LeafDecoder<BYTE, kChipSelectAForm, kChipSelectATrials>;

FieldTranslator* const Translate_CDD_EISA_ESC_PCSB = &LeafDecoder<BYTE, kChipSelectBForm, kChipSelectBTrials>;

FieldTranslator* const kEisaIdDecoders[4] = {
    kHexByte<IDS_EISA_ID_BYTE_1 + 0>,
    kHexByte<IDS_EISA_ID_BYTE_1 + 1>,
    kHexByte<IDS_EISA_ID_BYTE_1 + 2>,
    kHexByte<IDS_EISA_ID_BYTE_1 + 3>,
};

FieldTranslator* const Translate_CDD_EISA_ESC_SGRBA = &PlainValue<BYTE, IDS_SCATTER_GATHER>;

FieldTranslator* const kChipSelectDecoders[9] = {
    kHexByte<IDS_GPCS_LOW_0 + 0>,
    kHexByte<IDS_GPCS_LOW_0 + 1>,
    kHexByte<IDS_GPCS_LOW_0 + 2>,
    kHexByte<IDS_GPCS_LOW_0 + 3>,
    kHexByte<IDS_GPCS_LOW_0 + 4>,
    kHexByte<IDS_GPCS_LOW_0 + 5>,
    kHexByte<IDS_GPCS_LOW_0 + 6>,
    kHexByte<IDS_GPCS_LOW_0 + 7>,
    kHexByte<IDS_GPCS_LOW_0 + 8>,
};

FieldTranslator* const Translate_CDD_EISA_ESC_GPXBC = &RowsRegister<BYTE, IDS_GPXBC, kXBus, kXBusTrials>;

}  // namespace quenby
