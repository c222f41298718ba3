/*
 * Turns a register into its value line and one line for each row that applies. TranslateRows
 * either starts a pattern pass or checks the length, reads the bytes as a little-endian number and
 * hands it to AddRowLines, which can also be called directly with a value already read. For a
 * pattern pass, PatternValues lists the test values and RunPattern leads back into TranslateRows
 * with them. The bool results mean "not refused", so a row that adds nothing still counts as
 * success.
 */
#include "rules/kestral/shared/RegisterRows.h"

#include "rules/kestral/shared/KestralTexts.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <vector>

namespace kestral {

namespace {

ULONGLONG AllOnes(BYTE width)
{
    // Width 8 is separate because shifting a 64-bit number by 64 is undefined; width 4 gives (1 <<
    // 32) - 1 = 0xFFFFFFFF.
    return width >= 8 ? ~0ULL : (1ULL << (8 * width)) - 1;
}

bool AddValueLine(const RowLayout& layout, ULONGLONG value, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    const UINT label = TextId(layout.label);
    // The form takes precedence over the width: DECIMAL passes the low 32 bits and SIGNED_BYTE_HEX
    // the low 8, and only HEX looks at the width.
    switch (layout.form) {
    case ValueForm::DECIMAL:
        return AddILV(info, label, fieldId, instance, static_cast<DWORD>(value), CString(), CField::DECIMAL);
    case ValueForm::SIGNED_BYTE_HEX:
        return AddILV(info, label, fieldId, instance, static_cast<int>(value & 0xFF), CString(), CField::HEX);
    case ValueForm::HEX:
        break;
    }
    if (layout.width == 8)
        return AddILV(info, label, fieldId, instance, value, CString(), CField::HEX);
    return AddILV(info, label, fieldId, instance, static_cast<DWORD>(value), CString(), CField::HEX);
}

const CodeText* FindCode(std::span<const CodeText> codes, ULONGLONG code)
{
    // A linear search, so the table may be in any order and the first of two equal codes wins.
    for (const CodeText& row : codes) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// One row's line; false only when a line whose result counts was refused.
bool AddRowLine(const RegisterRow& row, ULONGLONG value, CEvtInfo& info, WORD instance)
{
    int bytes = 0;
    const ULONGLONG field = bitslam(value, row.mask, bytes);
    CString line;
    switch (row.kind) {
    case RegisterRow::BIT:
        return (value & row.mask) != row.mask || AddFreeText(info, LoadText(TextId(row.text)), instance);
    case RegisterRow::CODE: {
        const CodeText* code = FindCode(row.codes, field);
        if (code == nullptr)
            return true;
        // Without a prefix the code's text goes out alone, which avoids a leading blank.
        if (row.text == 0)
            return AddFreeText(info, LoadText(TextId(code->text)), instance);
        line.Format("%s %s", LoadText(TextId(row.text)), LoadText(TextId(code->text)));
        return AddFreeText(info, line, instance);
    }
    case RegisterRow::HEX:
        AddSubFieldLine(info, TextId(row.text), value, row.mask, instance, SubFieldBase::Hex);
        return true;
    case RegisterRow::DECIMAL:
        AddSubFieldLine(info, TextId(row.text), value, row.mask, instance, SubFieldBase::Decimal);
        return true;
    case RegisterRow::UNSIGNED:
        line.Format("%s %u", LoadText(TextId(row.text)), static_cast<DWORD>(field));
        AddFreeText(info, line, instance);
        return true;
    }
    return true;
}

std::vector<ULONGLONG> PatternValues(const RowLayout& layout)
{
    std::vector<ULONGLONG> values{AllOnes(layout.width), 0};
    // A layout's own patterns replace those derived from its rows; they are not added to them. All
    // ones and zero stay in front either way.
    if (!layout.patterns.empty()) {
        values.insert(values.end(), layout.patterns.begin(), layout.patterns.end());
        return values;
    }
    for (const RegisterRow& row : layout.rows) {
        if (row.kind == RegisterRow::BIT)
            values.push_back(row.mask);
        if (row.kind == RegisterRow::CODE) {
            for (const CodeText& code : row.codes)
                values.push_back(bitunslam(row.mask, code.code));
        }
    }
    return values;
}

template <typename T>
int RunPattern(const RowLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    std::vector<T> values;
    for (const ULONGLONG value : PatternValues(layout))
        values.push_back(static_cast<T>(value));
    // The span points into the local vector, which therefore has to live until the pass returns.
    return RunPatternCompanion<T>(field, length, std::span<const T>(values), [&](void* target, DWORD width) {
        return TranslateRows(layout, target, width, info, instance, fieldId);
    });
}

}  // namespace

bool AddRowLines(const RowLayout& layout, ULONGLONG value, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (!AddValueLine(layout, value, info, instance, fieldId))
        return false;
    for (const RegisterRow& row : layout.rows) {
        // Every bit of when is required: with when 0x6, value 0x2 skips the row. A when of 0 lets
        // every value through, since 0 equals 0.
        if ((value & row.when) != row.when)
            continue;
        if (!AddRowLine(row, value, info, instance))
            return false;
    }
    return true;
}

int TranslateRows(const RowLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        switch (layout.width) {
        case 1:
            return RunPattern<BYTE>(layout, field, length, info, instance, fieldId);
        case 4:
            return RunPattern<DWORD>(layout, field, length, info, instance, fieldId);
        default:
            return RunPattern<ULONGLONG>(layout, field, length, info, instance, fieldId);
        }
    }
    if (length < layout.width || field == nullptr)
        return 0;
    // The span covers layout.width bytes, not length, so bytes after the register are not read.
    const ULONGLONG value = bytes::LeN({static_cast<const BYTE*>(field), layout.width}, 0, layout.width).value_or(0);
    return AddRowLines(layout, value, info, instance, fieldId) && length == layout.width;
}

}  // namespace kestral
