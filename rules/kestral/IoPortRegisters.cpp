/*
 * Turns the I/O port's registers into labelled text by pairing constant decode tables with one
 * shared routine, TranslateRegister. Code tables feed line tables, line tables feed the pattern
 * lists, and a RegisterLayout ties label, width, lines and patterns together. Each translator
 * function names one layout and passes its own arguments through unchanged, so all differences
 * between registers lie in the tables. The tables are compile-time constants and the functions
 * share no mutable state, so calls may come in any order.
 */
#include "rules/kestral/IoPortRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterDecoder.h"

namespace brannock {

namespace {

using kestral::Bit;
using kestral::LineKind;
using kestral::LinePatterns;
using kestral::PatternCount;
using kestral::RegisterCode;
using kestral::RegisterLayout;
using kestral::RegisterLine;
using kestral::RegisterPattern;
using kestral::TranslateRegister;

// The mask covers the low eight bits; bits 8-31 of the register have no line here.
constexpr RegisterLine kCpuMaskLines[] = {
    {LineKind::Hex, 0xFF, IDS_QKCPUMASK_VALUE},
};

// Texts for bits 1-0 of the mode select register. All four codes have one, so this field yields a
// text whatever the register holds.
constexpr RegisterCode kArbitration[] = {
    {0, IDS_ICCMSR_ARBITRATION_0 + 0},
    {1, IDS_ICCMSR_ARBITRATION_0 + 1},
    {2, IDS_ICCMSR_ARBITRATION_0 + 2},
    {3, IDS_ICCMSR_ARBITRATION_0 + 3},
};
// Indexed by the field value after it is moved down from bits 3-2, not by the raw bits: 0x08 under
// mask 0x0C is code 2.
constexpr RegisterCode kSuppress[] = {
    {0, IDS_ICCMSR_SUPPRESS_0 + 0},
    {1, IDS_ICCMSR_SUPPRESS_0 + 1},
    {2, IDS_ICCMSR_SUPPRESS_0 + 2},
    {3, IDS_ICCMSR_SUPPRESS_0 + 3},
};
// Two coded fields fill the low four bits and four single-bit flags the next four. A register
// value of 0x96 gives arbitration code 2, suppress code 1, and the flag texts + 0 and + 3 for bits
// 4 and 7. The flag texts must stay consecutive in the string table because they are addressed by
// offset.
constexpr RegisterLine kModeSelectLines[] = {
    {LineKind::Prefixed, 0x03, IDS_ICCMSR_ARBITRATION, kArbitration},
    {LineKind::Prefixed, 0x0C, IDS_ICCMSR_SUPPRESS, kSuppress},
    {LineKind::Set, 0x10, IDS_ICCMSR_FM_ACK + 0},
    {LineKind::Set, 0x20, IDS_ICCMSR_FM_ACK + 1},
    {LineKind::Set, 0x40, IDS_ICCMSR_FM_ACK + 2},
    {LineKind::Set, 0x80, IDS_ICCMSR_FM_ACK + 3},
};

// Codes 0 and 3 of the coded fields have no text.
constexpr RegisterCode kDownQuillon[] = {
    {1, IDS_ICCNSE_DOWN_QUILLON_A},
    {2, IDS_ICCNSE_DOWN_QUILLON_B},
};
// Selected by bits 26-25, directly above the down-quillon field in bits 24-23: 0x04000000 is code
// 2 here.
constexpr RegisterCode kUpQuillon[] = {
    {1, IDS_ICCNSE_UP_QUILLON_A},
    {2, IDS_ICCNSE_UP_QUILLON_B},
};
// Selected by bits 21-20, so 0x00100000 is code 1 and 0x00200000 is code 2. Bit 22 above them is a
// separate flag.
constexpr RegisterCode kUpHdp[] = {
    {1, IDS_ICCNSE_UP_HDP_A},
    {2, IDS_ICCNSE_UP_HDP_B},
};
// Bits 0-3 are not decoded.
constexpr RegisterLine kIccErrorLines[] = {
    {LineKind::Prefixed, 0x01800000, IDS_ICCNSE_DOWN_QUILLON, kDownQuillon},
    {LineKind::Prefixed, 0x06000000, IDS_ICCNSE_UP_QUILLON, kUpQuillon},

    {LineKind::Set, 1u << 4, IDS_ICCNSE_BIT_4 + 0},
    {LineKind::Set, 1u << 5, IDS_ICCNSE_BIT_4 + 1},
    {LineKind::Set, 1u << 6, IDS_ICCNSE_BIT_4 + 2},
    {LineKind::Set, 1u << 7, IDS_ICCNSE_BIT_4 + 3},
    {LineKind::Set, 1u << 8, IDS_ICCNSE_BIT_4 + 4},
    {LineKind::Set, 1u << 9, IDS_ICCNSE_BIT_4 + 5},
    {LineKind::Set, 1u << 10, IDS_ICCNSE_BIT_4 + 6},
    {LineKind::Set, 1u << 11, IDS_ICCNSE_BIT_4 + 7},
    {LineKind::Set, 1u << 12, IDS_ICCNSE_BIT_4 + 8},
    {LineKind::Set, 1u << 13, IDS_ICCNSE_BIT_4 + 9},
    {LineKind::Set, 1u << 14, IDS_ICCNSE_BIT_4 + 10},
    {LineKind::Set, 1u << 15, IDS_ICCNSE_BIT_4 + 11},
    {LineKind::Set, 1u << 16, IDS_ICCNSE_BIT_4 + 12},
    {LineKind::Set, 1u << 17, IDS_ICCNSE_BIT_4 + 13},
    {LineKind::Set, 1u << 18, IDS_ICCNSE_BIT_4 + 14},
    {LineKind::Set, 1u << 19, IDS_ICCNSE_BIT_4 + 15},
    {LineKind::Set, 1u << 22, IDS_ICCNSE_MULTIPLE_INTERRUPT},
    {LineKind::Set, 1u << 27, IDS_ICCNSE_BIT_27 + 0},
    {LineKind::Set, 1u << 28, IDS_ICCNSE_BIT_27 + 1},
    {LineKind::Set, 1u << 29, IDS_ICCNSE_BIT_27 + 2},
    {LineKind::Set, 1u << 30, IDS_ICCNSE_BIT_27 + 3},
    {LineKind::Set, 1u << 31, IDS_ICCNSE_BIT_27 + 4},
    {LineKind::Prefixed, 0x00300000, IDS_ICCNSE_UP_HDP, kUpHdp},
};

// One flag per hose: bit n goes with text + n, so 0x05 names hoses 0 and 2.
constexpr RegisterLine kMailboxLines[] = {
    {LineKind::Set, 1u << 0, IDS_ICCMTR_HOSE_0 + 0},
    {LineKind::Set, 1u << 1, IDS_ICCMTR_HOSE_0 + 1},
    {LineKind::Set, 1u << 2, IDS_ICCMTR_HOSE_0 + 2},
    {LineKind::Set, 1u << 3, IDS_ICCMTR_HOSE_0 + 3},
};

// Selected by bits 23-22 of the IDP error register, a different place from the up-quillon field of
// the ICC error register: 0x00400000 is code 1. Values 0 and 3 have no entry.
constexpr RegisterCode kIdpUpQuillon[] = {
    {1, IDS_IDPNSE_UP_QUILLON_A},
    {2, IDS_IDPNSE_UP_QUILLON_B},
};
// Under mask 0x06000000 the value 0x02000000 is code 1 and 0x04000000 is code 2; 0 and 3 have no
// entry. The ICC error register uses the same mask for its up-quillon field, so the two tables
// must not be swapped.
constexpr RegisterCode kRmMask[] = {
    {1, IDS_IDPNSE_RM_MASK_A},
    {2, IDS_IDPNSE_RM_MASK_B},
};
// The correctable RM mask field lies in bits 26-25, free bits beside the up-quillon field.
constexpr RegisterLine kIdpErrorLines[] = {
    {LineKind::Prefixed, 0x00C00000, IDS_IDPNSE_UP_QUILLON, kIdpUpQuillon},

    {LineKind::Set, 1u << 0, IDS_IDPNSE_BIT_0 + 0},
    {LineKind::Set, 1u << 1, IDS_IDPNSE_BIT_0 + 1},
    {LineKind::Set, 1u << 2, IDS_IDPNSE_BIT_0 + 2},
    {LineKind::Set, 1u << 3, IDS_IDPNSE_BIT_0 + 3},
    {LineKind::Set, 1u << 4, IDS_IDPNSE_BIT_0 + 4},
    {LineKind::Set, 1u << 5, IDS_IDPNSE_BIT_0 + 5},
    {LineKind::Set, 1u << 24, IDS_IDPNSE_COMMAND_PARITY},
    {LineKind::Set, 1u << 27, IDS_IDPNSE_INTERNAL},
    {LineKind::Set, 1u << 28, IDS_IDPNSE_CSR_PARITY},
    {LineKind::Set, 1u << 31, IDS_IDPNSE_HOSE_RESET},
    {LineKind::Prefixed, 0x06000000, IDS_IDPNSE_RM_MASK, kRmMask},
};

// The mask spans the low 16 bits as one unit; bits 16-31 have no line.
constexpr RegisterLine kVectorLines[] = {
    {LineKind::Set, 0xFFFF, IDS_IDPVR_VECTOR},
};

// Same bit arrangement as the mailbox lines but with its own texts, so a change to one table does
// not reach the other.
constexpr RegisterLine kWindowLines[] = {
    {LineKind::Set, 1u << 0, IDS_ICCWTR_HOSE_0 + 0},
    {LineKind::Set, 1u << 1, IDS_ICCWTR_HOSE_0 + 1},
    {LineKind::Set, 1u << 2, IDS_ICCWTR_HOSE_0 + 2},
    {LineKind::Set, 1u << 3, IDS_ICCWTR_HOSE_0 + 3},
};

// Each IDP voltage-margin register's bit 31; label and text alternate from 7210.
constexpr RegisterLine kIdpMarginLines[] = {
    {LineKind::Set, 1u << 31, IDS_IDPDR_0 + 1},
    {LineKind::Set, 1u << 31, IDS_IDPDR_0 + 3},
    {LineKind::Set, 1u << 31, IDS_IDPDR_0 + 5},
    {LineKind::Set, 1u << 31, IDS_IDPDR_0 + 7},
};

// The pattern count is a template argument and so must be known at compile time, which is why the
// line table is named twice. Both mentions must be the same table; the list then follows when
// lines are added or removed.
constexpr auto kModeSelectPatterns = LinePatterns<PatternCount(kModeSelectLines)>(kModeSelectLines);
constexpr auto kIccErrorPatterns = LinePatterns<PatternCount(kIccErrorLines)>(kIccErrorLines);
constexpr auto kMailboxPatterns = LinePatterns<PatternCount(kMailboxLines)>(kMailboxLines);
constexpr auto kIdpErrorPatterns = LinePatterns<PatternCount(kIdpErrorLines)>(kIdpErrorLines);
constexpr auto kVectorPatterns = LinePatterns<PatternCount(kVectorLines)>(kVectorLines);
constexpr auto kWindowPatterns = LinePatterns<PatternCount(kWindowLines)>(kWindowLines);
// One pattern serves all four margin registers, because their single lines test the same bit.
constexpr RegisterPattern kIdpMarginPatterns[] = {{Bit(31)}};

// Indexed by mapping register number, so entry n must keep label + n. The empty line and pattern
// lists mean that no bit of these registers has a text of its own.
constexpr RegisterLayout kMappings[] = {
    {IDS_QKMMR_0 + 0, 4, {}, {}},
    {IDS_QKMMR_0 + 1, 4, {}, {}},
    {IDS_QKMMR_0 + 2, 4, {}, {}},
    {IDS_QKMMR_0 + 3, 4, {}, {}},
    {IDS_QKMMR_0 + 4, 4, {}, {}},
    {IDS_QKMMR_0 + 5, 4, {}, {}},
    {IDS_QKMMR_0 + 6, 4, {}, {}},
    {IDS_QKMMR_0 + 7, 4, {}, {}},
};
// Has a line but an empty pattern list, unlike the other layouts here that have lines.
constexpr RegisterLayout kCpuMask{IDS_QKCPUMASK, 4, kCpuMaskLines, {}};
// The positional values are label, width in bytes, lines and patterns, in the order that kIdpError
// spells out by name.
constexpr RegisterLayout kModeSelect{IDS_ICCMSR, 4, kModeSelectLines, kModeSelectPatterns};
constexpr RegisterLayout kIccError{IDS_ICCNSE, 4, kIccErrorLines, kIccErrorPatterns};
constexpr RegisterLayout kMailbox{IDS_ICCMTR, 4, kMailboxLines, kMailboxPatterns};
// The one layout in this table set that gives a format; the others leave that member at its
// default.
constexpr RegisterLayout kIdpError{
    .label = IDS_IDPNSE, .width = 4, .lines = kIdpErrorLines, .patterns = kIdpErrorPatterns, .format = CField::DECIMAL};
constexpr RegisterLayout kVector{IDS_IDPVR, 4, kVectorLines, kVectorPatterns};
constexpr RegisterLayout kWindow{IDS_ICCWTR, 4, kWindowLines, kWindowPatterns};
// Eight bytes wide where the other registers here take four, and without lines or patterns.
constexpr RegisterLayout kMailboxPointer{IDS_QKMBPR, 8, {}, {}};
// Each register gets a one-element slice of the shared line table; with the whole table, bit 31
// would carry the texts of all four registers. Register n takes label + 2n and line n, whose text
// is + 2n + 1: register 2 uses + 4 and + 5. The spans point into static arrays, so they stay valid
// for the whole run.
constexpr RegisterLayout kIdpMargins[] = {
    {IDS_IDPDR_0 + 0, 4, std::span(kIdpMarginLines).subspan(0, 1), kIdpMarginPatterns},
    {IDS_IDPDR_0 + 2, 4, std::span(kIdpMarginLines).subspan(1, 1), kIdpMarginPatterns},
    {IDS_IDPDR_0 + 4, 4, std::span(kIdpMarginLines).subspan(2, 1), kIdpMarginPatterns},
    {IDS_IDPDR_0 + 6, 4, std::span(kIdpMarginLines).subspan(3, 1), kIdpMarginPatterns},
};

}  // namespace

// The signature has no register index, so each mapping register needs a function of its own;
// instance is handed on and does not choose the layout.
int Translate_SYS12_QKIOP_QKMMR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[3], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR4(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[4], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR5(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[5], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR6(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[6], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_QKMMR7(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMappings[7], field, length, info, instance, fieldId);
}

// Uses the layout with the low-byte line, so unlike the mapping registers it has more than a label
// to show.
int Translate_SYS12_QKIOP_QKCPUMASK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kCpuMask, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_ICCMSR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kModeSelect, field, length, info, instance, fieldId);
}

// Returns the shared decoder's result unchanged, as do the other translators here.
int Translate_ICCNSE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIccError, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_ICCMTR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMailbox, field, length, info, instance, fieldId);
}

// The decimal format comes with the layout; nothing in this call shows it.
int Translate_IDPNSE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIdpError, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPVR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kVector, field, length, info, instance, fieldId);
}

int Translate_ICCWTR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kWindow, field, length, info, instance, fieldId);
}

// The eight-byte width is in the layout; the length argument is passed on as received.
int Translate_SYS12_QKIOP_QKMBPR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMailboxPointer, field, length, info, instance, fieldId);
}

// The index picks label, text and line slice together, so the number in the function name and the
// index must agree.
int Translate_SYS12_QKIOP_IDPDR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIdpMargins[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIdpMargins[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIdpMargins[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKIOP_IDPDR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIdpMargins[3], field, length, info, instance, fieldId);
}

}  // namespace brannock
