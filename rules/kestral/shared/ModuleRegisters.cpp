/*
 * Decodes seven CPU-module and memory-module registers from compile-time tables. Each translator
 * passes its layout to TranslateRegister, and the layout points at the register's lines and, for
 * five of the seven, at test patterns derived from such lines. The interrupt registers come from
 * bare lists of bit numbers, which SetLines turns into lines with consecutive text ids, so bit
 * lists and texts have to keep one order.
 */
#include "rules/kestral/shared/ModuleRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterDecoder.h"

#include <array>
#include <cstddef>

namespace kestral {

namespace {

// Four bits hold the node: an address of 0x01C00000 has 7 in bits 25-22.
constexpr RegisterLine kBaseAddressLines[] = {
    {LineKind::Unsigned, Bits(25, 22), IDS_QKSB_NODE_NUMBER},
};

// The bits of the interrupt registers in the order of their lines; the texts are numbered in that order.
constexpr unsigned kMaskBits[] = {0, 7, 4, 1, 8, 5, 2, 6, 3};
constexpr unsigned kSummaryBits[] = {0, 10, 20, 7, 17, 27, 4, 14, 24, 1,  11, 21, 8,  18, 28,
                                     5, 15, 25, 2, 12, 22, 9, 19, 6,  16, 26, 3,  13, 23};

// Line k shows bits[k] with text firstText + k. For kMaskBits, k = 1 is bit 7 with the second
// text, "CPU Halt Enable". N comes from the list, so lines and bits have the same count.
template <std::size_t N>
constexpr std::array<RegisterLine, N> SetLines(const unsigned (&bits)[N], UINT firstText)
{
    std::array<RegisterLine, N> lines{};
    for (std::size_t k = 0; k < N; ++k)
        lines[k] = {LineKind::Set, Bit(bits[k]), static_cast<UINT>(firstText + k)};
    return lines;
}

constexpr auto kMask0Lines = SetLines(kMaskBits, IDS_INTRMASK0_ROW_1);
constexpr auto kMask1Lines = SetLines(kMaskBits, IDS_INTRMASK1_ROW_1);
constexpr auto kSummary0Lines = SetLines(kSummaryBits, IDS_INTRSUM0_ROW_1);
// Register 1 has no line for bit 23, the last row of register 0.
constexpr auto kSummary1Lines = SetLines(kSummaryBits, IDS_INTRSUM1_ROW_1);
// The view leaves 28 of the 29 entries, matching the rows that the register 1 texts have. It
// points into kSummary1Lines, which has static storage, so a layout can hold it.
constexpr std::span<const RegisterLine> kSummary1Shown = std::span(kSummary1Lines).first(kSummary1Lines.size() - 1);
// Both mask registers use these patterns, since their lines test the same bits and differ in text
// ids alone. A separate bit list for register 1 would need its own patterns.
constexpr auto kMaskPatterns = LinePatterns<PatternCount(kMask0Lines)>(kMask0Lines);
constexpr auto kSummary0Patterns = LinePatterns<PatternCount(kSummary0Lines)>(kSummary0Lines);
constexpr auto kSummary1Patterns = LinePatterns<PatternCount(kSummary1Shown)>(kSummary1Shown);

constexpr RegisterCode kInterleaveValid[] = {
    {0, IDS_QKMIR_NOT_VALID},
    {1, IDS_QKMIR_VALID},
};
// A value of 0x80000005 gives interleave 5 and the text for code 1. The code line has text id 0
// because its text comes from the table, which covers both values of a single bit.
constexpr RegisterLine kInterleaveLines[] = {
    {LineKind::Hex, Bits(2, 0), IDS_QKMIR_INTERLEAVE},
    {LineKind::Code, Bit(31), 0, kInterleaveValid},
};
constexpr auto kInterleavePatterns = LinePatterns<PatternCount(kInterleaveLines)>(kInterleaveLines);
constexpr RegisterLine kMemoryErrorLines[] = {
    {LineKind::Hex, Bits(2, 0), IDS_QKMER_FAILING_STRING},
};

constexpr RegisterLayout kBaseAddress{IDS_PHYS_ADDRESS, 8, kBaseAddressLines, {}};
constexpr RegisterLayout kMask0{IDS_INTRMASK0, 4, kMask0Lines, kMaskPatterns};
constexpr RegisterLayout kMask1{IDS_INTRMASK1, 4, kMask1Lines, kMaskPatterns};
constexpr RegisterLayout kSummary0{IDS_INTRSUM0, 4, kSummary0Lines, kSummary0Patterns};
constexpr RegisterLayout kSummary1{IDS_INTRSUM1, 4, kSummary1Shown, kSummary1Patterns};
constexpr RegisterLayout kInterleave{IDS_QKMEM_QKMIR, 4, kInterleaveLines, kInterleavePatterns};
constexpr RegisterLayout kMemoryError{IDS_QKMEM_QKMER, 4, kMemoryErrorLines, {}};

}  // namespace

int Translate_NODE_BASE_PHYS_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kBaseAddress, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRMASK0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMask0, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRMASK1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMask1, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRSUM0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kSummary0, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRSUM1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kSummary1, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKMIR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kInterleave, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKMER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMemoryError, field, length, info, instance, fieldId);
}

}  // namespace kestral
