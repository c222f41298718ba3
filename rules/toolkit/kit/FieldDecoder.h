// The parts that field decoders share: the value line, ordered condition lines, sub-field lines of bits
// gathered by bitslam, and the pattern companion that tries the decoder's trial values. A decoder of
// width W: a negative length runs RunPatternCompanion; a length below W gives 0 with no line; then its
// value line, its condition and sub-field lines, and the result 1 exactly when the length is W.
// Texts and labels load from the current resource module (the translator's CIDSResource).
#pragma once

#include "port/afx/CString.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <bit>
#include <concepts>
#include <cstring>
#include <initializer_list>
#include <span>

// The little-endian value in the field's first sizeof(T) bytes, which the caller has checked are there.
template <std::unsigned_integral T>
T ReadFieldValue(const void* field)
{
    return bytes::LoadUnchecked<T, std::endian::little>(static_cast<const unsigned char*>(field));
}

// The value line: label, the caller's field id and instance, an empty text, so that AddILV shows the
// value in hexadecimal at its type's width (HEX) or in decimal (DECIMAL, signed). The DWORD form adds no
// line for FIELD_NOT_PRESENT and succeeds.
template <typename T>
int AddValueLine(CEvtInfo& info, UINT label, DWORD fieldId, WORD instance, T value, CField::OUTFORMAT format)
{
    return AddILV(info, label, fieldId, instance, value, CString(), format);
}

// One row of an ordered condition list: its text holds when the value's bits under mask equal match.
struct ConditionLine {
    ULONGLONG mask;
    ULONGLONG match;
    UINT text;
};

constexpr ConditionLine BitSet(unsigned bit, UINT text)
{
    return {1ULL << bit, 1ULL << bit, text};
}
constexpr ConditionLine BitClear(unsigned bit, UINT text)
{
    return {1ULL << bit, 0, text};
}
// code read in the bits of mask (a contiguous group), counted from the group's lowest bit.
constexpr ConditionLine CodeIs(ULONGLONG mask, ULONGLONG code, UINT text)
{
    return {mask, (code << std::countr_zero(mask)) & mask, text};
}

// The text of every row that holds, in row order, each as a free-text line. 0 at the first line refused
// (the later rows add nothing), else 1.
int AddConditionLines(CEvtInfo& info, ULONGLONG value, std::span<const ConditionLine> rows, WORD instance);

// A sub-field line: a free-text line "%s %#*I64x" (Decimal: "%s %#*I64d") of the label text, a blank
// and the bits of value under mask gathered down to bit 0 by bitslam, right-aligned in the byte count
// bitslam reports (a zero group prints as "0"). AddILV's result.
enum class SubFieldBase { Hex, Decimal };
int AddSubFieldLine(
    CEvtInfo& info, UINT label, ULONGLONG value, ULONGLONG mask, WORD instance, SubFieldBase base = SubFieldBase::Hex);

// The pattern pass of a field decoder of width sizeof(T): each trial value stored in turn in the field
// and translated with translate(field, sizeof(T)); no call after the first that returns 0. Length -2
// (a structure's self-test) writes into the caller's field, which keeps the last value stored; any other
// negative length uses a buffer of its own. The result of the last translation made.
template <std::unsigned_integral T, typename Translate>
int RunPatternCompanion(void* field, DWORD length, std::span<const T> values, Translate translate)
{
    T local{};
    void* target = length == kPatternLength && field != nullptr ? field : &local;
    int result = 1;
    for (const T value : values) {
        const T stored = std::endian::native == std::endian::little ? value : bytes::Swap(value);
        std::memcpy(target, &stored, sizeof(T));
        result = translate(target, static_cast<DWORD>(sizeof(T)));
        if (!result)
            break;
    }
    return result;
}

template <std::unsigned_integral T, typename Translate>
int RunPatternCompanion(void* field, DWORD length, std::initializer_list<T> values, Translate translate)
{
    return RunPatternCompanion<T>(field, length, std::span<const T>(values.begin(), values.size()), translate);
}
