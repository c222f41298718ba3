/*
 * Runs a DecoderForm table over one field, adding lines in a fixed order: value, condition rows
 * with sub-fields among them, otherwise text, trailing sub-fields, tail. TranslateForm drives the
 * helpers and stops at the first refusal it tests, keeping the lines already added. On a pattern
 * pass it calls itself through RunPatternCompanion with an ordinary width.
 */
#include "rules/tamsel/DecoderForm.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <type_traits>

namespace dunmarrow {

namespace {

void AddSubField(CEvtInfo& info, const SubField& subField, ULONGLONG value, WORD instance)
{
    AddSubFieldLine(info, subField.label, value, subField.mask, instance, subField.base);
}

// The condition rows with the sub-fields placed among them; 0 at the first refused row.
int AddFormLines(CEvtInfo& info,
                 std::span<const ConditionLine> conditions,
                 std::span<const SubField> subFields,
                 ULONGLONG value,
                 WORD instance)
{
    // First condition row not yet added. With five rows and sub-fields before 2 and 4, the order
    // is rows 0-1, sub-field, rows 2-3, sub-field, row 4.
    std::size_t row = 0;
    for (const SubField& subField : subFields) {
        if (subField.before == kAfterAllRows)
            continue;
        const std::size_t until = std::min(subField.before, conditions.size());
        if (until > row && !AddConditionLines(info, value, conditions.subspan(row, until - row), instance))
            return 0;
        // Never moves back, so a sub-field naming an earlier row cannot make rows appear twice.
        row = std::max(row, until);
        AddSubField(info, subField, value, instance);
    }
    return AddConditionLines(info, value, conditions.subspan(row), instance);
}

// An empty table gives false, so a form without conditions always shows its otherwise text.
bool AnyHolds(std::span<const ConditionLine> conditions, ULONGLONG value)
{
    return std::any_of(conditions.begin(), conditions.end(), [value](const ConditionLine& row) {
        return (value & row.mask) == row.match;
    });
}

}  // namespace

template <std::unsigned_integral T>
int TranslateForm(const DecoderForm<T>& form, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // Must precede the length test: DWORD is unsigned, so -1 would pass as a huge length.
    if (IsPatternPass(length)) {
        return RunPatternCompanion<T>(field, length, form.trials, [&](void* trial, DWORD width) {
            return TranslateForm(form, trial, width, info, instance, fieldId);
        });
    }
    if (length < sizeof(T) || field == nullptr)
        return 0;
    const T value = ReadFieldValue<T>(field);
    // A byte shows through the 32-bit form.
    using Shown = std::conditional_t<sizeof(T) == 1, DWORD, T>;
    if (!AddValueLine(info, form.label, fieldId, instance, static_cast<Shown>(value), form.format))
        return 0;
    if (!AddFormLines(info, form.conditions, form.subFields, value, instance))
        return 0;
    if (form.otherwise != 0 && !AnyHolds(form.conditions, value) &&
        !AddFreeText(info, LoadText(form.otherwise), instance))
        return 0;
    for (const SubField& subField : form.subFields) {
        if (subField.before == kAfterAllRows)
            AddSubField(info, subField, value, instance);
    }
    if (form.tail != nullptr && !form.tail(value, info, instance))
        return 0;
    // An overlong field still gets its lines: length 8 on a DWORD form adds them all and returns
    // 0.
    return length == sizeof(T);
}

// The template body is visible only here, so other files can link just these four widths.
template int TranslateForm(const DecoderForm<BYTE>&, void*, DWORD, CEvtInfo&, WORD, DWORD);
template int TranslateForm(const DecoderForm<WORD>&, void*, DWORD, CEvtInfo&, WORD, DWORD);
template int TranslateForm(const DecoderForm<DWORD>&, void*, DWORD, CEvtInfo&, WORD, DWORD);
template int TranslateForm(const DecoderForm<ULONGLONG>&, void*, DWORD, CEvtInfo&, WORD, DWORD);

}  // namespace dunmarrow
