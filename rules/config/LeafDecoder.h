// The frame of Quenby's field decoders and the openings of its structures. A field decoder: a labelled value line, then
// at most one free-text line naming the value's code. A decoder with trial values runs them as its pattern pass; one
// without ("as is") decodes what the field holds whatever the length's sign.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <concepts>
#include <span>

namespace quenby {

struct CodeText {
    ULONGLONG code;
    UINT text;
};

// The text of code in rows (searched in place), else otherText; 0 for both adds no line.
int AddCodeLine(CEvtInfo& info, ULONGLONG code, std::span<const CodeText> rows, UINT otherText, WORD instance);

struct Leaf {
    UINT label;
    CField::OUTFORMAT format;
    std::span<const CodeText> codes = {};
    UINT otherText = 0;
};

template <std::unsigned_integral T>
int AddLeafLines(const Leaf& leaf, const void* field, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    const T value = ReadFieldValue<T>(field);
    return AddValueLine(info, leaf.label, fieldId, instance, value, leaf.format) &&
           AddCodeLine(info, value, leaf.codes, leaf.otherText, instance);
}

// A decoder of width sizeof(T) with a pattern companion over trials.
template <std::unsigned_integral T>
int DecodeLeaf(const Leaf& leaf,
               std::span<const T> trials,
               void* field,
               DWORD length,
               CEvtInfo& info,
               WORD instance,
               DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return RunPatternCompanion<T>(field, length, trials, [&](void* value, DWORD width) {
            return DecodeLeaf<T>(leaf, trials, value, width, info, instance, fieldId);
        });
    }
    if (length < sizeof(T) || field == nullptr)
        return 0;
    return AddLeafLines<T>(leaf, field, info, instance, fieldId) && length == sizeof(T);
}

// A decoder without a pattern companion: the length is tested as an unsigned number, so a pattern
// pass decodes the field's present contents and succeeds.
template <std::unsigned_integral T>
int DecodeLeafAsIs(const Leaf& leaf, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (length < sizeof(T) || field == nullptr)
        return 0;
    return AddLeafLines<T>(leaf, field, info, instance, fieldId) && (IsPatternPass(length) || length == sizeof(T));
}

// A structure of at least size bytes at data cannot be translated (a pattern pass checks no size).
inline bool TooShort(const void* data, DWORD length, DWORD size)
{
    return !IsPatternPass(length) && (length < size || data == nullptr);
}

// Opens a system resource subpacket of at least minimum bytes: its 16-byte header. 0 when it is too
// short (no line) or the header fails.
int OpenResource(void* data, void* translatorMap, DWORD length, DWORD minimum, CEvtInfo& info, WORD instance);

// A fixed field of a structure: where it lies and how it is decoded.
struct ResourceField {
    DWORD offset;
    DWORD width;
    FieldTranslator* decode;
    DWORD entry;
};

// Each field in order, with its width (a pattern pass: the structure's length) and its entry of table;
// 0 at the first failure, else the last field's result.
int DecodeFields(
    void* data, DWORD length, std::span<const ResourceField> fields, DWORD table, CEvtInfo& info, WORD instance);

}  // namespace quenby
