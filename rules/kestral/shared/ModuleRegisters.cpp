#include "rules/kestral/shared/ModuleRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterRows.h"

namespace kestral {

namespace {

constexpr RegisterRow kBaseAddressRows[] = {
    {RegisterRow::UNSIGNED, 0x3C00000, IDS_QKSB_NODE_NUMBER},
};

// The bits of the interrupt registers in the order of their lines; the texts are numbered in that order.
constexpr unsigned kMaskBits[] = {0, 7, 4, 1, 8, 5, 2, 6, 3};
constexpr unsigned kSummaryBits[] = {0, 10, 20, 7, 17, 27, 4, 14, 24, 1,  11, 21, 8,  18, 28,
                                     5, 15, 25, 2, 12, 22, 9, 19, 6,  16, 26, 3,  13, 23};

constexpr auto kMask0Rows = BitRows(kMaskBits, IDS_INTRMASK0_ROW_1);
constexpr auto kMask1Rows = BitRows(kMaskBits, IDS_INTRMASK1_ROW_1);
constexpr auto kSummary0Rows = BitRows(kSummaryBits, IDS_INTRSUM0_ROW_1);
// Register 1 has no line for bit 23, the last row of register 0.
constexpr auto kSummary1Rows = BitRows(kSummaryBits, IDS_INTRSUM1_ROW_1);

constexpr CodeText kInterleaveValid[] = {
    {0, IDS_QKMIR_NOT_VALID},
    {1, IDS_QKMIR_VALID},
};
constexpr RegisterRow kInterleaveRows[] = {
    {RegisterRow::HEX, 0x7, IDS_QKMIR_INTERLEAVE},
    {RegisterRow::CODE, 0x80000000, 0, kInterleaveValid},
};
constexpr RegisterRow kMemoryErrorRows[] = {
    {RegisterRow::HEX, 0x7, IDS_QKMER_FAILING_STRING},
};

constexpr RowLayout kBaseAddress{IDS_PHYS_ADDRESS, 8, ValueForm::HEX, kBaseAddressRows};
constexpr RowLayout kMask0{IDS_INTRMASK0, 4, ValueForm::HEX, kMask0Rows};
constexpr RowLayout kMask1{IDS_INTRMASK1, 4, ValueForm::HEX, kMask1Rows};
constexpr RowLayout kSummary0{IDS_INTRSUM0, 4, ValueForm::HEX, kSummary0Rows};
constexpr RowLayout kSummary1{
    IDS_INTRSUM1, 4, ValueForm::HEX, std::span<const RegisterRow>(kSummary1Rows).first(kSummary1Rows.size() - 1)};
constexpr RowLayout kInterleave{IDS_QKMEM_QKMIR, 4, ValueForm::HEX, kInterleaveRows};
constexpr RowLayout kMemoryError{IDS_QKMEM_QKMER, 4, ValueForm::HEX, kMemoryErrorRows};

}  // namespace

int Translate_NODE_BASE_PHYS_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kBaseAddress, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRMASK0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMask0, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRMASK1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMask1, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRSUM0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kSummary0, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRSUM1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kSummary1, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKMIR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kInterleave, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKMER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMemoryError, field, length, info, instance, fieldId);
}

}  // namespace kestral
