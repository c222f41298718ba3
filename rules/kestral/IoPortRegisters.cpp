#include "rules/kestral/IoPortRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterRows.h"

namespace brannock {

namespace {

using kestral::CodeText;
using kestral::RegisterRow;
using kestral::RowLayout;
using kestral::TranslateRows;
using kestral::ValueForm;

constexpr RegisterRow kCpuMaskRows[] = {
    {RegisterRow::HEX, 0xFF, IDS_QKCPUMASK_VALUE},
};

constexpr CodeText kArbitration[] = {
    {0, IDS_ICCMSR_ARBITRATION_0 + 0},
    {1, IDS_ICCMSR_ARBITRATION_0 + 1},
    {2, IDS_ICCMSR_ARBITRATION_0 + 2},
    {3, IDS_ICCMSR_ARBITRATION_0 + 3},
};
constexpr CodeText kSuppress[] = {
    {0, IDS_ICCMSR_SUPPRESS_0 + 0},
    {1, IDS_ICCMSR_SUPPRESS_0 + 1},
    {2, IDS_ICCMSR_SUPPRESS_0 + 2},
    {3, IDS_ICCMSR_SUPPRESS_0 + 3},
};
constexpr RegisterRow kModeSelectRows[] = {
    {RegisterRow::CODE, 0x03, IDS_ICCMSR_ARBITRATION, kArbitration},
    {RegisterRow::CODE, 0x0C, IDS_ICCMSR_SUPPRESS, kSuppress},
    {RegisterRow::BIT, 0x10, IDS_ICCMSR_FM_ACK + 0},
    {RegisterRow::BIT, 0x20, IDS_ICCMSR_FM_ACK + 1},
    {RegisterRow::BIT, 0x40, IDS_ICCMSR_FM_ACK + 2},
    {RegisterRow::BIT, 0x80, IDS_ICCMSR_FM_ACK + 3},
};

// Codes 0 and 3 of the coded fields have no text.
constexpr CodeText kDownQuillon[] = {
    {1, IDS_ICCNSE_DOWN_QUILLON_A},
    {2, IDS_ICCNSE_DOWN_QUILLON_B},
};
constexpr CodeText kUpQuillon[] = {
    {1, IDS_ICCNSE_UP_QUILLON_A},
    {2, IDS_ICCNSE_UP_QUILLON_B},
};
constexpr CodeText kUpHdp[] = {
    {1, IDS_ICCNSE_UP_HDP_A},
    {2, IDS_ICCNSE_UP_HDP_B},
};
// Bits 0-3 are not decoded.
constexpr RegisterRow kIccErrorRows[] = {
    {RegisterRow::CODE, 0x01800000, IDS_ICCNSE_DOWN_QUILLON, kDownQuillon},
    {RegisterRow::CODE, 0x06000000, IDS_ICCNSE_UP_QUILLON, kUpQuillon},

    {RegisterRow::BIT, 1u << 4, IDS_ICCNSE_BIT_4 + 0},
    {RegisterRow::BIT, 1u << 5, IDS_ICCNSE_BIT_4 + 1},
    {RegisterRow::BIT, 1u << 6, IDS_ICCNSE_BIT_4 + 2},
    {RegisterRow::BIT, 1u << 7, IDS_ICCNSE_BIT_4 + 3},
    {RegisterRow::BIT, 1u << 8, IDS_ICCNSE_BIT_4 + 4},
    {RegisterRow::BIT, 1u << 9, IDS_ICCNSE_BIT_4 + 5},
    {RegisterRow::BIT, 1u << 10, IDS_ICCNSE_BIT_4 + 6},
    {RegisterRow::BIT, 1u << 11, IDS_ICCNSE_BIT_4 + 7},
    {RegisterRow::BIT, 1u << 12, IDS_ICCNSE_BIT_4 + 8},
    {RegisterRow::BIT, 1u << 13, IDS_ICCNSE_BIT_4 + 9},
    {RegisterRow::BIT, 1u << 14, IDS_ICCNSE_BIT_4 + 10},
    {RegisterRow::BIT, 1u << 15, IDS_ICCNSE_BIT_4 + 11},
    {RegisterRow::BIT, 1u << 16, IDS_ICCNSE_BIT_4 + 12},
    {RegisterRow::BIT, 1u << 17, IDS_ICCNSE_BIT_4 + 13},
    {RegisterRow::BIT, 1u << 18, IDS_ICCNSE_BIT_4 + 14},
    {RegisterRow::BIT, 1u << 19, IDS_ICCNSE_BIT_4 + 15},
    {RegisterRow::BIT, 1u << 22, IDS_ICCNSE_MULTIPLE_INTERRUPT},
    {RegisterRow::BIT, 1u << 27, IDS_ICCNSE_BIT_27 + 0},
    {RegisterRow::BIT, 1u << 28, IDS_ICCNSE_BIT_27 + 1},
    {RegisterRow::BIT, 1u << 29, IDS_ICCNSE_BIT_27 + 2},
    {RegisterRow::BIT, 1u << 30, IDS_ICCNSE_BIT_27 + 3},
    {RegisterRow::BIT, 1u << 31, IDS_ICCNSE_BIT_27 + 4},
    {RegisterRow::CODE, 0x00300000, IDS_ICCNSE_UP_HDP, kUpHdp},
};

constexpr RegisterRow kMailboxRows[] = {
    {RegisterRow::BIT, 1u << 0, IDS_ICCMTR_HOSE_0 + 0},
    {RegisterRow::BIT, 1u << 1, IDS_ICCMTR_HOSE_0 + 1},
    {RegisterRow::BIT, 1u << 2, IDS_ICCMTR_HOSE_0 + 2},
    {RegisterRow::BIT, 1u << 3, IDS_ICCMTR_HOSE_0 + 3},
};

constexpr CodeText kIdpUpQuillon[] = {
    {1, IDS_IDPNSE_UP_QUILLON_A},
    {2, IDS_IDPNSE_UP_QUILLON_B},
};
constexpr CodeText kRmMask[] = {
    {1, IDS_IDPNSE_RM_MASK_A},
    {2, IDS_IDPNSE_RM_MASK_B},
};
// The correctable RM mask field lies in bits 26-25, free bits beside the up-quillon field.
constexpr RegisterRow kIdpErrorRows[] = {
    {RegisterRow::CODE, 0x00C00000, IDS_IDPNSE_UP_QUILLON, kIdpUpQuillon},

    {RegisterRow::BIT, 1u << 0, IDS_IDPNSE_BIT_0 + 0},
    {RegisterRow::BIT, 1u << 1, IDS_IDPNSE_BIT_0 + 1},
    {RegisterRow::BIT, 1u << 2, IDS_IDPNSE_BIT_0 + 2},
    {RegisterRow::BIT, 1u << 3, IDS_IDPNSE_BIT_0 + 3},
    {RegisterRow::BIT, 1u << 4, IDS_IDPNSE_BIT_0 + 4},
    {RegisterRow::BIT, 1u << 5, IDS_IDPNSE_BIT_0 + 5},
    {RegisterRow::BIT, 1u << 24, IDS_IDPNSE_COMMAND_PARITY},
    {RegisterRow::BIT, 1u << 27, IDS_IDPNSE_INTERNAL},
    {RegisterRow::BIT, 1u << 28, IDS_IDPNSE_CSR_PARITY},
    {RegisterRow::BIT, 1u << 31, IDS_IDPNSE_HOSE_RESET},
    {RegisterRow::CODE, 0x06000000, IDS_IDPNSE_RM_MASK, kRmMask},
};

constexpr RegisterRow kVectorRows[] = {
    {RegisterRow::BIT, 0xFFFF, IDS_IDPVR_VECTOR},
};

constexpr RegisterRow kWindowRows[] = {
    {RegisterRow::BIT, 1u << 0, IDS_ICCWTR_HOSE_0 + 0},
    {RegisterRow::BIT, 1u << 1, IDS_ICCWTR_HOSE_0 + 1},
    {RegisterRow::BIT, 1u << 2, IDS_ICCWTR_HOSE_0 + 2},
    {RegisterRow::BIT, 1u << 3, IDS_ICCWTR_HOSE_0 + 3},
};

// Each IDP voltage-margin register's bit 31; label and text alternate from 7210.
constexpr RegisterRow kIdpMarginRows[] = {
    {RegisterRow::BIT, 1u << 31, IDS_IDPDR_0 + 1},
    {RegisterRow::BIT, 1u << 31, IDS_IDPDR_0 + 3},
    {RegisterRow::BIT, 1u << 31, IDS_IDPDR_0 + 5},
    {RegisterRow::BIT, 1u << 31, IDS_IDPDR_0 + 7},
};

constexpr RowLayout kMappings[] = {

    {IDS_QKMMR_0 + 0, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 1, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 2, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 3, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 4, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 5, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 6, 4, ValueForm::HEX, {}},
    {IDS_QKMMR_0 + 7, 4, ValueForm::HEX, {}},
};
constexpr RowLayout kCpuMask{IDS_QKCPUMASK, 4, ValueForm::HEX, kCpuMaskRows};
constexpr RowLayout kModeSelect{IDS_ICCMSR, 4, ValueForm::HEX, kModeSelectRows};
constexpr RowLayout kIccError{IDS_ICCNSE, 4, ValueForm::HEX, kIccErrorRows};
constexpr RowLayout kMailbox{IDS_ICCMTR, 4, ValueForm::HEX, kMailboxRows};
constexpr RowLayout kIdpError{IDS_IDPNSE, 4, ValueForm::DECIMAL, kIdpErrorRows};
constexpr RowLayout kVector{IDS_IDPVR, 4, ValueForm::HEX, kVectorRows};
constexpr RowLayout kWindow{IDS_ICCWTR, 4, ValueForm::HEX, kWindowRows};
constexpr RowLayout kMailboxPointer{IDS_QKMBPR, 8, ValueForm::HEX, {}};
constexpr RowLayout kIdpMargins[] = {

    {IDS_IDPDR_0 + 0, 4, ValueForm::HEX, std::span(kIdpMarginRows).subspan(0, 1)},
    {IDS_IDPDR_0 + 2, 4, ValueForm::HEX, std::span(kIdpMarginRows).subspan(1, 1)},
    {IDS_IDPDR_0 + 4, 4, ValueForm::HEX, std::span(kIdpMarginRows).subspan(2, 1)},
    {IDS_IDPDR_0 + 6, 4, ValueForm::HEX, std::span(kIdpMarginRows).subspan(3, 1)},
};

}  // namespace

int Translate_SYS12_QKIOP_QKMMR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[3], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR4(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[4], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR5(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[5], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR6(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[6], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR7(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMappings[7], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKCPUMASK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kCpuMask, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_ICCMSR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kModeSelect, field, length, info, instance, fieldId);
}

int Translate_ICCNSE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kIccError, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_ICCMTR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMailbox, field, length, info, instance, fieldId);
}

int Translate_IDPNSE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kIdpError, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPVR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kVector, field, length, info, instance, fieldId);
}

int Translate_ICCWTR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kWindow, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMBPR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMailboxPointer, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kIdpMargins[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kIdpMargins[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kIdpMargins[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kIdpMargins[3], field, length, info, instance, fieldId);
}

}  // namespace brannock
