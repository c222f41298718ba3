// Dunmarrow's field decoders as data: each is a label, a value format, its condition and sub-field lines
// and its trial values, run by one engine over RuleKit's field-decoder parts (rules/toolkit/kit).
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/FieldDecoder.h"

#include <array>
#include <concepts>
#include <span>

namespace dunmarrow {

// A group of bits shown as "<label> <value>" (RuleKit's sub-field line); its result is not tested.
struct SubField {
    ULONGLONG mask;
    UINT label;
};

enum class SubFieldPlace { AfterConditions, BeforeConditions };

// A decoder of a field of type T (its width is sizeof(T)).
template <std::unsigned_integral T>
struct DecoderForm {
    UINT label;
    CField::OUTFORMAT format;
    std::span<const ConditionLine> conditions;
    std::span<const T> trials;  // the pattern pass's values, in order
    std::span<const SubField> subFields = {};
    SubFieldPlace place = SubFieldPlace::AfterConditions;
    UINT otherwise = 0;  // added when no condition holds; 0: nothing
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

// Bits first to last, inclusive.
constexpr ULONGLONG Bits(unsigned last, unsigned first)
{
    return (last >= 63 ? ~0ULL : (Bit(last + 1) - 1)) & ~(Bit(first) - 1);
}

}  // namespace dunmarrow
