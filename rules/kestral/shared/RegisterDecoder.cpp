/*
 * Walks a RegisterLayout: TranslateRegister reads the register, adds the value line, passes the
 * value to AddRegisterLine for each line in table order and finally to the layout's extra
 * function. A refused line whose result counts stops the walk with 0, and lines added before it
 * are not taken back. In a pattern pass RunPatterns leads back into TranslateRegister with test
 * values and the same decode flag.
 */
#include "rules/kestral/shared/RegisterDecoder.h"

#include "rules/kestral/shared/KestralTexts.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <vector>

namespace kestral {
namespace {

CString Text(UINT id)
{
    return LoadText(TextId(id));
}

// All ones and zero at the register's width, then the layout's own patterns.
template <typename T>
int RunPatterns(
    const RegisterLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, bool decode)
{
    std::vector<T> values{static_cast<T>(~T{0}), T{0}};
    // Value 3 with mask 0x0F000000 becomes 0x03000000; the cast then cuts the pattern to the
    // register's width.
    for (const RegisterPattern& pattern : layout.patterns)
        values.push_back(static_cast<T>(bitunslam(pattern.mask, pattern.value)));
    return RunPatternCompanion<T>(field, length, std::span<const T>(values), [&](void* value, DWORD width) {
        return TranslateRegister(layout, value, width, info, instance, fieldId, decode);
    });
}

}  // namespace

UINT FindCode(std::span<const RegisterCode> codes, ULONGLONG code)
{
    // The binary search relies on ascending codes; in an unsorted table a listed code could be
    // missed. Since 0 means "not found", no row can usefully carry text id 0.
    const auto found = std::lower_bound(
        codes.begin(), codes.end(), code, [](const RegisterCode& row, ULONGLONG key) { return row.value < key; });
    return found != codes.end() && found->value == code ? found->text : 0;
}

int AddRegisterLine(const RegisterLine& line, ULONGLONG value, CEvtInfo& info, WORD instance)
{
    // One common bit is enough: with when 0x6, value 0x2 gets the line and value 0x1 does not. A
    // line that does not apply returns 1, because 0 would end the whole register.
    if (line.when != 0 && (value & line.when) == 0)
        return 1;
    // Bit lines need no gathering; most lines of a register are bit lines.
    const auto field = [&] {
        int bytes = 0;
        // Gathers the masked bits down to bit 0: value 0x05000000 under mask 0x0F000000 gives 5,
        // which is what the code tables list.
        return bitslam(value, line.mask, bytes);
    };
    switch (line.kind) {
    case LineKind::Set:
        // A multi-bit mask can match neither Set nor Clear: under mask 0x6, value 0x2 has one bit
        // set and one clear, so both kinds add nothing and return 1.
        return (value & line.mask) != line.mask || AddFreeText(info, Text(line.text), instance);
    case LineKind::Clear:
        return (value & line.mask) != 0 || AddFreeText(info, Text(line.text), instance);
    case LineKind::Code: {
        const UINT code = FindCode(line.codes, field());
        return code == 0 || AddFreeText(info, Text(code), instance);
    }
    case LineKind::Prefixed: {
        const UINT code = FindCode(line.codes, field());
        if (code == 0)
            return 1;
        return AddFreeText(info, JoinedText(Text(line.text), Text(code)), instance);
    }
    // A formatted line that is refused does not end the decoder.
    case LineKind::Hex:
        AddSubFieldLine(info, TextId(line.text), value, line.mask, instance, SubFieldBase::Hex);
        return 1;
    case LineKind::Decimal:
        AddSubFieldLine(info, TextId(line.text), value, line.mask, instance, SubFieldBase::Decimal);
        return 1;
    case LineKind::Unsigned: {
        CString text;
        text.Format("%s %u", Text(line.text), static_cast<DWORD>(field()));
        AddFreeText(info, text, instance);
        return 1;
    }
    }
    return 1;
}

int TranslateRegister(
    const RegisterLayout& layout, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, bool decode)
{
    if (IsPatternPass(length)) {
        switch (layout.width) {
        case 1:
            return RunPatterns<BYTE>(layout, field, length, info, instance, fieldId, decode);
        case 8:
            return RunPatterns<ULONGLONG>(layout, field, length, info, instance, fieldId, decode);
        // Any width other than 1 or 8 is handled as a DWORD, here and in the switch that reads the
        // value; a new width has to be added to both.
        default:
            return RunPatterns<DWORD>(layout, field, length, info, instance, fieldId, decode);
        }
    }
    if (length < layout.width || field == nullptr)
        return 0;
    const UINT label = TextId(layout.label);
    ULONGLONG value = 0;
    int added = 0;
    switch (layout.width) {
    case 1:
        value = ReadFieldValue<BYTE>(field);
        added = AddValueLine(info, label, fieldId, instance, static_cast<int>(value), layout.format);
        break;
    case 8:
        value = ReadFieldValue<ULONGLONG>(field);
        added = AddValueLine(info, label, fieldId, instance, value, layout.format);
        break;
    default:
        value = ReadFieldValue<DWORD>(field);
        added = AddValueLine(info, label, fieldId, instance, static_cast<DWORD>(value), layout.format);
        break;
    }
    if (!added)
        return 0;
    if (decode) {
        for (const RegisterLine& line : layout.lines) {
            if (!AddRegisterLine(line, value, info, instance))
                return 0;
        }
        if (layout.extra != nullptr && !layout.extra(value, info, instance))
            return 0;
    }
    // The length is compared last, so an overlong field is fully decoded and still returns 0.
    return length == layout.width;
}

}  // namespace kestral
