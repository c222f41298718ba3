// The bridge's own registers: its physical address, the two host-address extensions, the interrupt
// control and mask registers, and the bridge's second base address register.
#include "rules/tamsel/bridges/BridgeFields.h"

#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/bridges/BridgeStrings.h"

namespace tamsel {

namespace {

using namespace dunmarrow;

// Bits 35:28 name the IOD; any other code adds no line.
constexpr ULONGLONG kIodCode = Bits(35, 28);
// The four codes are compared whole, not as a base plus an index. A value of 0xBE0000000 has 0xBE
// in bits 35:28 and gives IDS_BRIDGE_IOD_0 + 1, the text "IOD# 1".
constexpr ConditionLine kPhyAddr[] = {
    CodeIs(kIodCode, 0x9E, IDS_BRIDGE_IOD_0 + 0),
    CodeIs(kIodCode, 0xBE, IDS_BRIDGE_IOD_0 + 1),
    CodeIs(kIodCode, 0xDE, IDS_BRIDGE_IOD_0 + 2),
    CodeIs(kIodCode, 0xFE, IDS_BRIDGE_IOD_0 + 3),
};
// One trial for each row above. The ULL suffix is needed because the shifted codes reach bit 35
// and would not fit in 32 bits.
constexpr auto kPhyAddrTrials = Trials<ULONGLONG>(0x9EULL << 28, 0xBEULL << 28, 0xDEULL << 28, 0xFEULL << 28);
constexpr DecoderForm<ULONGLONG> kPhyAddrForm{IDS_BRIDGE_PHY_ADDR, CField::HEX, kPhyAddr, kPhyAddrTrials};

// Shared by the five forms that have no condition rows, and so no special codes to try.
constexpr auto kValueOnlyTrials = Trials<DWORD>();

// The label text in BridgeTexts.cpp spells out <31:27>, so this mask and that text have to change
// together; the same holds for <31:25> below.
constexpr SubField kSparseMem[] = {{Bits(31, 27), IDS_HAE_SPARSE_MEM_ADR}};
constexpr DecoderForm<DWORD> kHaeMemForm{IDS_HAE_MEM, CField::HEX, {}, kValueOnlyTrials, kSparseMem};

constexpr SubField kUpperAddress[] = {{Bits(31, 25), IDS_PCI_UPPER_ADR_BITS}};
constexpr DecoderForm<DWORD> kHaeIoForm{IDS_HAE_IO, CField::HEX, {}, kValueOnlyTrials, kUpperAddress};

// Two bits have four values and each has a row, so one line comes out whatever the register holds.
// A value of 6 has low bits 2 and selects IDS_INT_CTL_CODE_0 + 2.
constexpr ConditionLine kIntCtl[] = {
    CodeIs(Bits(1, 0), 0, IDS_INT_CTL_CODE_0 + 0),
    CodeIs(Bits(1, 0), 1, IDS_INT_CTL_CODE_0 + 1),
    CodeIs(Bits(1, 0), 2, IDS_INT_CTL_CODE_0 + 2),
    CodeIs(Bits(1, 0), 3, IDS_INT_CTL_CODE_0 + 3),
};
constexpr auto kIntCtlTrials = Trials<DWORD>(0, 1, 2, 3);
constexpr DecoderForm<DWORD> kIntCtlForm{IDS_INT_CTL, CField::HEX, kIntCtl, kIntCtlTrials};

// With empty conditions and no sub-fields, these three forms carry just a label and the
// hexadecimal value.
constexpr DecoderForm<DWORD> kIntMask0Form{IDS_INT_MASK0, CField::HEX, {}, kValueOnlyTrials};
constexpr DecoderForm<DWORD> kIntMask1Form{IDS_INT_MASK1, CField::HEX, {}, kValueOnlyTrials};
constexpr DecoderForm<DWORD> kBar2Form{IDS_BRIDGE_BAR2, CField::HEX, {}, kValueOnlyTrials};

}  // namespace

// The form's type sets the register width: this one is ULONGLONG because the IOD code lies above
// bit 31, while the other forms here are DWORD.
int Translate_T_BRIDGE_PHY_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kPhyAddrForm, field, length, info, instance, fieldId);
}

int Translate_T_HAE_MEM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kHaeMemForm, field, length, info, instance, fieldId);
}

int Translate_T_HAE_IO(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kHaeIoForm, field, length, info, instance, fieldId);
}

int Translate_T_INT_CTL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kIntCtlForm, field, length, info, instance, fieldId);
}

int Translate_T_INT_MASK0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kIntMask0Form, field, length, info, instance, fieldId);
}

int Translate_T_INT_MASK1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kIntMask1Form, field, length, info, instance, fieldId);
}

int Translate_PCI_BRIDGE_BAR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kBar2Form, field, length, info, instance, fieldId);
}

}  // namespace tamsel
