#include "rules/tamsel/DecoderForm.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>

namespace dunmarrow {

namespace {

void AddSubFields(CEvtInfo& info, std::span<const SubField> subFields, ULONGLONG value, WORD instance)
{
    for (const SubField& subField : subFields)
        AddSubFieldLine(info, subField.label, value, subField.mask, instance);
}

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
    if (IsPatternPass(length)) {
        return RunPatternCompanion<T>(field, length, form.trials, [&](void* trial, DWORD width) {
            return TranslateForm(form, trial, width, info, instance, fieldId);
        });
    }
    if (length < sizeof(T) || field == nullptr)
        return 0;
    const T value = ReadFieldValue<T>(field);
    if (!AddValueLine(info, form.label, fieldId, instance, value, form.format))
        return 0;
    if (form.place == SubFieldPlace::BeforeConditions)
        AddSubFields(info, form.subFields, value, instance);
    if (!AddConditionLines(info, value, form.conditions, instance))
        return 0;
    if (form.otherwise != 0 && !AnyHolds(form.conditions, value) &&
        !AddFreeText(info, LoadText(form.otherwise), instance))
        return 0;
    if (form.place == SubFieldPlace::AfterConditions)
        AddSubFields(info, form.subFields, value, instance);
    return length == sizeof(T);
}

template int TranslateForm(const DecoderForm<WORD>&, void*, DWORD, CEvtInfo&, WORD, DWORD);
template int TranslateForm(const DecoderForm<DWORD>&, void*, DWORD, CEvtInfo&, WORD, DWORD);
template int TranslateForm(const DecoderForm<ULONGLONG>&, void*, DWORD, CEvtInfo&, WORD, DWORD);

}  // namespace dunmarrow
