// Dunmarrow's field decoders as data: each is a label, a value format, its condition and sub-field lines
// and its trial values, run by one engine over RuleKit's field-decoder parts (rules/toolkit/kit).
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/FieldDecoder.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <span>

namespace dunmarrow {

inline constexpr std::size_t kAfterAllRows = static_cast<std::size_t>(-1);

// A group of bits shown as "<label> <value>" (RuleKit's sub-field line); its result is not tested. It
// stands before condition row `before`, or after every row and the otherwise text.
struct SubField {
    ULONGLONG mask;
    UINT label;
    SubFieldBase base = SubFieldBase::Hex;
    std::size_t before = kAfterAllRows;
};

// Lines a table cannot say, added last; 0 when one is refused.
template <std::unsigned_integral T>
using FormTail = int(T value, CEvtInfo& info, WORD instance);

// A decoder of a field of type T (its width is sizeof(T)).
template <std::unsigned_integral T>
struct DecoderForm {
    UINT label;
    CField::OUTFORMAT format;
    std::span<const ConditionLine> conditions;
    std::span<const T> trials;                 // the pattern pass's values, in order
    std::span<const SubField> subFields = {};  // in line order
    UINT otherwise = 0;                        // added when no condition holds; 0: nothing
    FormTail<T>* tail = nullptr;
};

// The decoder: a negative length runs the pattern pass over the trials; a length below the width adds
// nothing and gives 0; else the value line, the lines of the form, and 1 exactly when the length is the
// width. A refused value or condition line ends it with 0.
template <std::unsigned_integral T>
int TranslateForm(const DecoderForm<T>& form, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// Trial lists: every one begins with all ones and zero.
template <std::unsigned_integral T, typename... V>
constexpr std::array<T, sizeof...(V) + 2> Trials(V... rest)
{
    return {static_cast<T>(~T{}), T{}, static_cast<T>(rest)...};
}

constexpr ULONGLONG Bit(unsigned n)
{
    return 1ULL << n;
}

// code spread over the set bits of mask, lowest first (bitunslam at compile time): a code held in bits
// that do not stand together.
constexpr ULONGLONG Spread(ULONGLONG mask, ULONGLONG code)
{
    ULONGLONG value = 0;
    for (unsigned bit = 0; bit < 64 && code != 0; ++bit) {
        if ((mask & Bit(bit)) != 0) {
            value |= (code & 1) != 0 ? Bit(bit) : 0;
            code >>= 1;
        }
    }
    return value;
}

// code read from the bits of mask, lowest first, whether or not they stand together.
constexpr ConditionLine CodeIn(ULONGLONG mask, ULONGLONG code, UINT text)
{
    return {mask, Spread(mask, code), text};
}

// Bits first to last, inclusive.
constexpr ULONGLONG Bits(unsigned last, unsigned first)
{
    return (last >= 63 ? ~0ULL : (Bit(last + 1) - 1)) & ~(Bit(first) - 1);
}

}  // namespace dunmarrow
