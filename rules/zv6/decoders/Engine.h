// The register decoder engine of the ZV6 and QK6 registers: one description per register, read by one
// decoder and by its pattern pass. A register is its label line and then its groups in table order:
// single bits (a line when set, or when clear for a clear row), code tables, value lines and all-ones
// groups. Every text in a description carries its final string id (the carrier's text base added).
//
// Lines and their failures: the label line and every bit, code or all-ones line end the decoder with
// FALSE when they cannot be added, keeping the lines before; a value line that cannot be added is passed
// over. The result is TRUE only for a length equal to the register's width; a longer length still adds
// every line. A negative length runs the pattern pass instead.
#pragma once

#include "port/afx/Modules.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace zv6 {

// A text of the string table: its id, and the text itself for the table. Id 0 stands for none.
struct Text {
    UINT id = 0;
    const char* text = nullptr;
};

enum class Radix : unsigned char { Hex, Decimal };

struct BitRow {
    unsigned bit;
    Text text;
    bool whenClear = false;  // the line stands for the bit being 0
};

struct CodeRow {
    ULONGLONG code;
    Text text;
};

enum class GroupKind : unsigned char { Bits, Codes, Value, AllOnes };

struct Group {
    GroupKind kind;
    // Bits: the bits of all rows; Codes, Value: the sub-field; AllOnes: the bits that must all be set.
    ULONGLONG mask = 0;
    // Bits, Codes: the group label put before each line ("%s %s"), or none. Value: the value's name.
    // AllOnes: the line.
    Text label{};
    std::span<const BitRow> bits{};
    std::span<const CodeRow> codes{};
    Text otherValue{};                          // Codes: the line of any value the table lacks
    std::span<const ULONGLONG> patternCodes{};  // Codes: the codes the pattern pass places, if not the table's
    bool allSetPattern = false;                 // Codes: a last pattern with the whole sub-field set
    bool noPattern = false;                     // Codes: the pattern pass places none of its codes
    Radix radix = Radix::Decimal;               // Value: "%s %#*I64d" or "%s %#*I64x", at bitslam's width
};

struct Register {
    Text label;
    unsigned width;  // 1, 2, 4 or 8 bytes, little-endian; a byte is shown as a zero-extended int
    Radix labelRadix = Radix::Hex;
    std::span<const Group> groups{};
};

constexpr ULONGLONG Bit(unsigned bit)
{
    return ULONGLONG{1} << bit;
}

// Bit rows for the bits first, first + 1, ..., with the texts at the ids firstId, firstId + 1, ...
template <std::size_t N>
constexpr std::array<BitRow, N> BitRun(unsigned first, UINT firstId, const char* const (&texts)[N])
{
    std::array<BitRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {static_cast<unsigned>(first + i), {static_cast<UINT>(firstId + i), texts[i]}};
    return rows;
}

// Code rows for the codes 0, 1, ..., with the texts at the ids firstId, firstId + 1, ...
template <std::size_t N>
constexpr std::array<CodeRow, N> CodeRun(UINT firstId, const char* const (&texts)[N])
{
    std::array<CodeRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {i, {static_cast<UINT>(firstId + i), texts[i]}};
    return rows;
}

// A group of single bits; its mask is the bits of its rows.
constexpr Group Bits(std::span<const BitRow> rows, Text label = {})
{
    ULONGLONG mask = 0;
    for (const BitRow& row : rows)
        mask |= Bit(row.bit);
    return {.kind = GroupKind::Bits, .mask = mask, .label = label, .bits = rows};
}

// A group of single bits under a mask wider than its rows: a clear row's pattern is the whole mask but
// its bit.
constexpr Group BitsIn(ULONGLONG mask, std::span<const BitRow> rows, Text label = {})
{
    Group group = Bits(rows, label);
    group.mask = mask;
    return group;
}

constexpr Group Codes(ULONGLONG mask, std::span<const CodeRow> rows, Text label = {}, Text otherValue = {})
{
    return {.kind = GroupKind::Codes, .mask = mask, .label = label, .codes = rows, .otherValue = otherValue};
}

// A code group whose pattern pass places these codes instead of the table's.
constexpr Group WithPatternCodes(Group group, std::span<const ULONGLONG> codes)
{
    group.patternCodes = codes;
    return group;
}

// A code group whose pattern pass ends with the whole sub-field set.
constexpr Group WithAllSetPattern(Group group)
{
    group.allSetPattern = true;
    return group;
}

// A code group that the pattern pass leaves out.
constexpr Group WithoutPattern(Group group)
{
    group.noPattern = true;
    return group;
}

constexpr Group Value(ULONGLONG mask, Text name, Radix radix)
{
    return {.kind = GroupKind::Value, .mask = mask, .label = name, .radix = radix};
}

constexpr Group AllOnes(ULONGLONG mask, Text line)
{
    return {.kind = GroupKind::AllOnes, .mask = mask, .label = line};
}

// The decoder: the field-translator form, the register's value read from exactly its width. A negative
// length runs the pattern pass: all ones, zero, then per group in table order each code placed with
// bitunslam (then the whole sub-field, for a table with a row for any other value or an all-set
// pattern; nothing for a group without pattern), each set row's bit alone and each clear row's group mask without its
// bit, each all-ones group's mask, and nothing for a value line. Each pattern is written into the work word (the
// caller's field for length -2, else a word of the pass's own) and decoded at the register's width. After the first
// FALSE no call is made but the patterns are still written (zero only after a good all-ones call); the result is that
// of the last call.
int Decode(const Register& reg, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// The texts of the registers for the carrier's string table, each id and text once.
std::vector<ModuleString> CollectTexts(std::span<const Register* const> registers);

}  // namespace zv6
