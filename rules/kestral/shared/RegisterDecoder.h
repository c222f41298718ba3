// The Kestral register decoders as data: a register is its label, its width and the lines its bits give,
// in output order; one walker adds the value line, then each line whose condition holds. The texts are
// Brannock's string numbers (loaded at the carrier's text base).
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace kestral {

// A code of a register field and its text. Code tables ascend by value.
struct RegisterCode {
    ULONGLONG value;
    UINT text;
};

enum class LineKind : unsigned char {
    Set,       // the text when every bit of the mask is set
    Clear,     // the text when every bit of the mask is clear
    Code,      // the text of the field's code; a code without a row adds nothing
    Prefixed,  // "%s %s": the text, a blank and the text of the field's code
    Hex,       // "%s %#*I64x": the text, a blank and the field right-aligned in its bitslam width
    Decimal,   // "%s %#*I64d": the same in decimal
    Unsigned,  // "%s %u": the text, a blank and the field in decimal; the line's result is not looked at
};

struct RegisterLine {
    LineKind kind;
    ULONGLONG mask;
    UINT text;
    std::span<const RegisterCode> codes = {};
    // Nonzero: the line only when the register has one of these bits set.
    ULONGLONG when = 0;
};

// A pattern value: value spread over mask (bitunslam); a plain value has mask ~0.
struct RegisterPattern {
    ULONGLONG value;
    ULONGLONG mask = ~0ULL;
};

// Lines that a table cannot say, added after the layout's own; FALSE when one is refused.
using ExtraLines = int (*)(ULONGLONG value, CEvtInfo& info, WORD instance);

struct RegisterLayout {
    UINT label;
    DWORD width;  // 1, 4 or 8; a 1-byte register's value line shows it as a signed 32-bit number
    std::span<const RegisterLine> lines;
    // Tried after all ones and zero.
    std::span<const RegisterPattern> patterns;
    ExtraLines extra = nullptr;
    // The value line's format: HEX, or DECIMAL (a 4-byte register as a signed decimal).
    CField::OUTFORMAT format = CField::HEX;
};

inline constexpr ULONGLONG Bit(unsigned bit)
{
    return 1ULL << bit;
}

// Bits high to low, inclusive.
inline constexpr ULONGLONG Bits(unsigned high, unsigned low)
{
    return (high == 63 ? ~0ULL : (Bit(high + 1) - 1)) & ~(Bit(low) - 1);
}

// Count Set lines of consecutive bits from firstBit, with consecutive texts from firstText.
template <std::size_t Count>
constexpr std::array<RegisterLine, Count> BitLines(unsigned firstBit, UINT firstText)
{
    std::array<RegisterLine, Count> lines{};
    for (std::size_t k = 0; k < Count; ++k)
        lines[k] = {LineKind::Set, Bit(firstBit + k), static_cast<UINT>(firstText + k)};
    return lines;
}

// Count patterns of one bit each, from firstBit up.
template <std::size_t Count>
constexpr std::array<RegisterPattern, Count> BitPatterns(unsigned firstBit)
{
    std::array<RegisterPattern, Count> patterns{};
    for (std::size_t k = 0; k < Count; ++k)
        patterns[k] = {Bit(firstBit + k)};
    return patterns;
}

// One pattern per code of the first Count codes, placed in the field's mask.
template <std::size_t Count>
constexpr std::array<RegisterPattern, Count> CodePatterns(const RegisterCode* codes, ULONGLONG mask)
{
    std::array<RegisterPattern, Count> patterns{};
    for (std::size_t k = 0; k < Count; ++k)
        patterns[k] = {codes[k].value, mask};
    return patterns;
}

// The patterns that lines imply, in line order: each Set line's mask, then each code of a Code or
// Prefixed line placed in its field.
constexpr std::size_t PatternCount(std::span<const RegisterLine> lines)
{
    std::size_t count = 0;
    for (const RegisterLine& line : lines)
        count += line.kind == LineKind::Set                                       ? 1
                 : line.kind == LineKind::Code || line.kind == LineKind::Prefixed ? line.codes.size()
                                                                                  : 0;
    return count;
}

template <std::size_t Count>
constexpr std::array<RegisterPattern, Count> LinePatterns(std::span<const RegisterLine> lines)
{
    std::array<RegisterPattern, Count> patterns{};
    std::size_t at = 0;
    for (const RegisterLine& line : lines) {
        if (line.kind == LineKind::Set)
            patterns[at++] = {line.mask};
        if (line.kind == LineKind::Code || line.kind == LineKind::Prefixed) {
            for (const RegisterCode& code : line.codes)
                patterns[at++] = {code.value, line.mask};
        }
    }
    return patterns;
}

// One pattern per code of the table.
template <std::size_t Count>
constexpr std::array<RegisterPattern, Count> CodePatterns(const RegisterCode (&codes)[Count], ULONGLONG mask)
{
    return CodePatterns<Count>(&codes[0], mask);
}

// Lines or patterns of several arrays, one after the other.
template <typename T, std::size_t... Sizes>
constexpr std::array<T, (Sizes + ...)> Join(const std::array<T, Sizes>&... parts)
{
    std::array<T, (Sizes + ...)> joined{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + at), at += Sizes), ...);
    return joined;
}

// A field translator on the register at field: the value line (FIELD_NOT_PRESENT in a 4-byte register
// adds none), then, when decode is set, its lines. A refused value, code or text line ends it with FALSE;
// the result of a Hex or Decimal line is not looked at. TRUE only for a length of exactly the width; a
// negative length runs the pattern pass.
int TranslateRegister(const RegisterLayout& layout,
                      void* field,
                      DWORD length,
                      CEvtInfo& info,
                      WORD instance,
                      DWORD fieldId,
                      bool decode = true);

// One line of a register holding value; FALSE when a line whose result counts is refused.
int AddRegisterLine(const RegisterLine& line, ULONGLONG value, CEvtInfo& info, WORD instance);

// The text of code in the table, or 0.
UINT FindCode(std::span<const RegisterCode> codes, ULONGLONG code);

}  // namespace kestral
