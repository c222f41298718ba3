// A register decoder declared as its layout: the value line, then one decoded line per row in output
// order. Every Kestral register decoder that is a value and rows is one of these; the few with lines of
// their own build on AddRowLines.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

#include <array>
#include <cstddef>
#include <span>

namespace kestral {

// One code of a coded field and its text.
struct CodeText {
    ULONGLONG code;
    UINT text;
};

struct RegisterRow {
    enum Kind : BYTE {
        BIT,      // text when every bit of mask is set
        CODE,     // the code's text, after "prefix " when there is a prefix; an unlisted code adds nothing
        HEX,      // "prefix %#*I64x" of the gathered bits in their bitslam width; the line's result is not used
        DECIMAL,  // the same with "%#*I64d"
        UNSIGNED  // "prefix %u"; the line's result is not used
    };
    Kind kind;
    ULONGLONG mask;
    UINT text;                             // BIT: the text; the others: the prefix (0: none)
    std::span<const CodeText> codes = {};  // CODE only
    ULONGLONG when = 0;                    // the row applies only when every bit of this is set
};

// How the value line shows the register.
enum class ValueForm : BYTE {
    HEX,              // unsigned at the register's width (a 32-bit FIELD_NOT_PRESENT adds no line)
    DECIMAL,          // unsigned 32-bit, shown as a signed decimal
    SIGNED_BYTE_HEX,  // a 1-byte register as a signed 32-bit number, hexadecimal
};

struct RowLayout {
    UINT label;
    BYTE width;  // 1, 4 or 8
    ValueForm form;
    std::span<const RegisterRow> rows;
    // The pattern values after all ones and zero; empty: each bit row's mask and each listed code in
    // row order.
    std::span<const ULONGLONG> patterns = {};
};

// One bit row for each bit of bits, in that order, their texts numbered from firstText.
template <std::size_t N>
constexpr std::array<RegisterRow, N> BitRows(const unsigned (&bits)[N], UINT firstText)
{
    std::array<RegisterRow, N> rows{};
    for (std::size_t k = 0; k < N; ++k)
        rows[k] = {RegisterRow::BIT, 1ULL << bits[k], static_cast<UINT>(firstText + k)};
    return rows;
}

// One bit row for each of bits 0 to N-1.
template <std::size_t N>
constexpr std::array<RegisterRow, N> LowBitRows(UINT firstText)
{
    unsigned bits[N]{};
    for (std::size_t k = 0; k < N; ++k)
        bits[k] = static_cast<unsigned>(k);
    return BitRows(bits, firstText);
}

// The value line and the rows of value; false when a line whose result counts could not be added.
bool AddRowLines(const RowLayout& layout, ULONGLONG value, CEvtInfo& info, WORD instance, DWORD fieldId);

// The whole field translator: pattern pass for a negative length, FALSE without lines below the width,
// TRUE only for exactly the width.
int TranslateRows(const RowLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral
