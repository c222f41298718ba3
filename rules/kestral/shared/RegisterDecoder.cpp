#include "rules/kestral/shared/RegisterDecoder.h"

#include "rules/kestral/shared/KestralTexts.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <algorithm>

namespace kestral {
namespace {

CString Text(UINT id)
{
    return LoadText(TextId(id));
}

int AddValueLine(const RegisterLayout& layout, ULONGLONG value, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    const UINT label = TextId(layout.label);
    if (layout.width == 4)
        return AddILV(info, label, fieldId, instance, static_cast<DWORD>(value), CString(), CField::HEX);
    return AddILV(info, label, fieldId, instance, value, CString(), CField::HEX);
}

int RunPatterns(
    const RegisterLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, bool decode)
{
    BYTE local[8] = {};
    BYTE* target = length == kPatternLength && field != nullptr ? static_cast<BYTE*>(field) : local;
    const ULONGLONG allOnes = layout.width == 4 ? 0xFFFFFFFFULL : ~0ULL;
    auto run = [&](ULONGLONG value) {
        for (DWORD k = 0; k < layout.width; ++k)
            target[k] = static_cast<BYTE>(value >> (8 * k));
        return TranslateRegister(layout, target, layout.width, info, instance, fieldId, decode);
    };
    int result = run(allOnes) && run(0);
    for (const RegisterPattern& pattern : layout.patterns) {
        if (!result)
            break;
        result = run(bitunslam(pattern.mask, pattern.value));
    }
    return result;
}

}  // namespace

UINT FindCode(std::span<const RegisterCode> codes, ULONGLONG code)
{
    const auto found = std::lower_bound(
        codes.begin(), codes.end(), code, [](const RegisterCode& row, ULONGLONG key) { return row.value < key; });
    return found != codes.end() && found->value == code ? found->text : 0;
}

int AddRegisterLine(const RegisterLine& line, ULONGLONG value, CEvtInfo& info, WORD instance)
{
    if (line.when != 0 && (value & line.when) == 0)
        return 1;
    int bytes = 0;
    const ULONGLONG field = bitslam(value, line.mask, bytes);
    CString text;
    switch (line.kind) {
    case LineKind::Set:
        return (value & line.mask) != line.mask || AddFreeText(info, Text(line.text), instance);
    case LineKind::Clear:
        return (value & line.mask) != 0 || AddFreeText(info, Text(line.text), instance);
    case LineKind::Code: {
        const UINT code = FindCode(line.codes, field);
        return code == 0 || AddFreeText(info, Text(code), instance);
    }
    case LineKind::Prefixed: {
        const UINT code = FindCode(line.codes, field);
        if (code == 0)
            return 1;
        text.Format("%s %s", Text(line.text), Text(code));
        return AddFreeText(info, text, instance);
    }
    case LineKind::Hex:
        text.Format("%s %#*I64x", Text(line.text), bytes, field);
        AddFreeText(info, text, instance);
        return 1;
    case LineKind::Decimal:
        text.Format("%s %#*I64d", Text(line.text), bytes, field);
        AddFreeText(info, text, instance);
        return 1;
    }
    return 1;
}

int TranslateRegister(
    const RegisterLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, bool decode)
{
    if (IsPatternPass(length))
        return RunPatterns(layout, field, length, info, instance, fieldId, decode);
    if (length < layout.width || field == nullptr)
        return 0;
    const ULONGLONG value = bytes::LeN({static_cast<const BYTE*>(field), layout.width}, 0, layout.width).value_or(0);
    if (!AddValueLine(layout, value, info, instance, fieldId))
        return 0;
    if (decode) {
        for (const RegisterLine& line : layout.lines) {
            if (!AddRegisterLine(line, value, info, instance))
                return 0;
        }
    }
    return length == layout.width;
}

}  // namespace kestral
