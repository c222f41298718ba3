// The frame of Quenby's field decoders and the openings of its structures. A field decoder: a labelled value line, then
// at most one free-text line naming the value's code. A decoder with trial values runs them as its pattern pass; one
// without ("as is") decodes what the field holds whatever the length's sign.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <bit>
#include <concepts>
#include <span>

namespace quenby {

struct CodeText {
    ULONGLONG code;
    UINT text;
};

// The text of code in rows (searched in place), else otherText; 0 for both adds no line.
int AddCodeLine(CEvtInfo& info, ULONGLONG code, std::span<const CodeText> rows, UINT otherText, WORD instance);

// A free-text line "%s %s": the label text, a blank and the second text.
int AddPairLine(CEvtInfo& info, UINT label, UINT text, WORD instance);

// The bits of value under mask (a contiguous group), counted from the group's lowest bit.
constexpr ULONGLONG FieldBits(ULONGLONG value, ULONGLONG mask)
{
    return (value & mask) >> std::countr_zero(mask);
}

// The lines a register decoder adds after its value and code lines; 0 when a line that counts is refused.
using LeafLines = int (*)(ULONGLONG value, CEvtInfo& info, WORD instance);

struct Leaf {
    UINT label;
    CField::OUTFORMAT format;
    std::span<const CodeText> codes = {};
    UINT otherText = 0;
    LeafLines lines = nullptr;
};

// A byte's value line shows it as a signed 32-bit number, wider values at their own width.
template <std::unsigned_integral T>
int AddLeafLines(const Leaf& leaf, const void* field, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    const T value = ReadFieldValue<T>(field);
    const auto shown = [&] {
        if constexpr (sizeof(T) == 1)
            return static_cast<int>(value);
        else
            return value;
    };
    return AddValueLine(info, leaf.label, fieldId, instance, shown(), leaf.format) &&
           AddCodeLine(info, value, leaf.codes, leaf.otherText, instance) &&
           (leaf.lines == nullptr || leaf.lines(value, info, instance));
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

// A decoder of width sizeof(T) that adds its value line alone; its pattern pass tries all ones, then zero.
template <std::unsigned_integral T, UINT Label, CField::OUTFORMAT Format = CField::HEX>
int PlainValue(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr T kTrials[] = {static_cast<T>(~T{0}), T{0}};
    return DecodeLeaf<T>({Label, Format}, kTrials, field, length, info, instance, fieldId);
}

// DecodeLeaf as a field translator of its own, for the tables of a structure's fields.
template <std::unsigned_integral T, const Leaf& Form, const auto& Trials>
int LeafDecoder(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeLeaf<T>(Form, std::span<const T>(Trials), field, length, info, instance, fieldId);
}

// The lines of a register that are its condition rows alone.
template <const auto& Rows>
int ConditionRows(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    return AddConditionLines(info, value, Rows, instance);
}

template <UINT Label, const auto& Rows>
inline constexpr Leaf kRowsForm{Label, CField::HEX, {}, 0, &ConditionRows<Rows>};

// A register of width sizeof(T) shown in hexadecimal with the text of each condition row that holds.
template <std::unsigned_integral T, UINT Label, const auto& Rows, const auto& Trials>
int RowsRegister(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return LeafDecoder<T, kRowsForm<Label, Rows>, Trials>(field, length, info, instance, fieldId);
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
// 0 at the first failure, else the last field's result. A field that does not lie within the first bound
// bytes is not read and ends the walk with 0 (a pattern pass has no bound).
int DecodeFields(void* data,
                 DWORD length,
                 std::span<const ResourceField> fields,
                 DWORD table,
                 CEvtInfo& info,
                 WORD instance,
                 DWORD bound = 0xFFFFFFFF);

// A block of fixed fields, as its structure translator lays it out.
struct Block {
    StructureTranslator* self;  // for the self-test
    const char* name;
    DWORD size;
    std::span<const ResourceField> fields;
    DWORD table;
    bool exact = true;  // a length above the size gives FALSE once every line is added
};

// The structure translator of a block, in Quenby's string table: -1 its self-test, a length below its
// size FALSE with no line, then its fields in order.
int TranslateBlock(const Block& block, void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance);

}  // namespace quenby
