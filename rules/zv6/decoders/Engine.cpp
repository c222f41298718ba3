/*
 * Turns a raw register value into report lines by walking a description table. Decode reads the
 * value, adds the label line and passes the groups in table order to AddGroupLines. For a
 * pattern-pass length it hands over to RunPatterns, which stores the patterns from ForEachPattern
 * one by one and calls Decode again with the plain width, until a call fails. CollectTexts walks
 * the same descriptions to list their strings. No state is kept between calls.
 */
#include "rules/zv6/decoders/Engine.h"

#include "port/afx/CString.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <algorithm>
#include <string_view>

namespace zv6 {
namespace {

// Width 8 is handled apart because shifting a 64-bit value by 64 is undefined. Width 2 gives
// 0xFFFF.
ULONGLONG WidthMask(unsigned width)
{
    return width >= 8 ? ~ULONGLONG{0} : (ULONGLONG{1} << (8 * width)) - 1;
}

CField::OUTFORMAT Format(Radix radix)
{
    return radix == Radix::Hex ? CField::HEX : CField::DECIMAL;
}

// The cast selects the AddILV overload, and so how wide the value is shown. A byte goes as int and
// stays within 0 to 255.
int AddLabelLine(const Register& reg, ULONGLONG value, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    const CField::OUTFORMAT format = Format(reg.labelRadix);
    switch (reg.width) {
    case 1:
        return AddILV(info, reg.label.id, fieldId, instance, static_cast<int>(value), CString(), format);
    case 2:
        return AddILV(info, reg.label.id, fieldId, instance, static_cast<WORD>(value), CString(), format);
    case 4:
        return AddILV(info, reg.label.id, fieldId, instance, static_cast<DWORD>(value), CString(), format);
    default:
        return AddILV(info, reg.label.id, fieldId, instance, value, CString(), format);
    }
}

// The line's text: the text alone, or after the group label and a blank.
CString Labelled(Text label, Text text)
{
    if (label.id == 0)
        return LoadText(text.id);
    return JoinedText(LoadText(label.id), LoadText(text.id));
}

// A linear search, so rows need no order; with duplicate codes the first row wins. The pointer
// refers into the caller's table, and null means no row.
const CodeRow* FindCode(std::span<const CodeRow> rows, ULONGLONG code)
{
    const auto hit = std::find_if(rows.begin(), rows.end(), [code](const CodeRow& row) { return row.code == code; });
    return hit != rows.end() ? &*hit : nullptr;
}

// Adds the group's lines; false when a line that must be added could not be.
bool AddGroupLines(const Group& group, ULONGLONG value, CEvtInfo& info, WORD instance)
{
    switch (group.kind) {
    case GroupKind::Bits:
        for (const BitRow& row : group.bits) {
            // A line is due when the bit's state differs from whenClear: a set bit for a plain
            // row, a clear bit for a clear row.
            const bool set = (value & Bit(row.bit)) != 0;
            if (set != row.whenClear && !AddFreeText(info, Labelled(group.label, row.text), instance))
                return false;
        }
        return true;
    case GroupKind::Codes: {
        int bytes = 0;
        // bitslam gathers the masked bits at the low end, so tables hold small codes: mask 0xC00
        // and value 0x800 give code 2.
        const CodeRow* row = FindCode(group.codes, bitslam(value, group.mask, bytes));
        const Text text = row != nullptr ? row->text : group.otherValue;
        // A code without a row and without an otherValue text has id 0, which counts as success
        // with no line added.
        return text.id == 0 || AddFreeText(info, Labelled(group.label, text), instance);
    }
    case GroupKind::Value: {
        const SubFieldBase base = group.radix == Radix::Hex ? SubFieldBase::Hex : SubFieldBase::Decimal;
        AddSubFieldLine(info, group.label.id, value, group.mask, instance, base);  // a failure is passed over
        return true;
    }
    case GroupKind::AllOnes:
        return (value & group.mask) != group.mask || AddFreeText(info, LoadText(group.label.id), instance);
    }
    return true;
}

// Hands each pattern of the register to visit, in order.
template <typename Visit>
void ForEachPattern(const Register& reg, Visit visit)
{
    // All ones must stay first and zero second, because RunPatterns recognises the zero pattern by
    // its index 1.
    visit(WidthMask(reg.width));
    visit(ULONGLONG{0});
    for (const Group& group : reg.groups) {
        switch (group.kind) {
        case GroupKind::Bits:
            for (const BitRow& row : group.bits)
                visit(row.whenClear ? group.mask & ~Bit(row.bit) : Bit(row.bit));
            break;
        case GroupKind::Codes:
            // This break leaves the switch, so the whole sub-field pattern below is skipped too.
            if (group.noPattern)
                break;
            if (group.patternCodes.empty()) {
                for (const CodeRow& row : group.codes)
                    visit(bitunslam(group.mask, row.code));
            } else {
                for (const ULONGLONG code : group.patternCodes)
                    visit(bitunslam(group.mask, code));
            }
            // Setting the whole sub-field reaches the otherValue row when the table lacks the
            // highest code.
            if (group.allSetPattern || group.otherValue.id != 0)
                visit(group.mask);
            break;
        case GroupKind::AllOnes:
            visit(group.mask);
            break;
        case GroupKind::Value:
            break;
        }
    }
}

// Low byte first, to match the read in Decode: 0x1234 at width 2 is stored as 0x34, 0x12.
void Store(BYTE* word, unsigned width, ULONGLONG value)
{
    for (unsigned i = 0; i < width; ++i)
        word[i] = static_cast<BYTE>(value >> (8 * i));
}

int RunPatterns(const Register& reg, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    BYTE scratch[8] = {};
    // The caller's field must hold reg.width bytes here, since its length argument is the pass
    // marker and gives no size. The scratch word fits the widest register.
    BYTE* work = length == kPatternLength && field != nullptr ? static_cast<BYTE*>(field) : scratch;
    int result = 1;
    bool calling = true;
    std::size_t index = 0;
    ForEachPattern(reg, [&](ULONGLONG pattern) {
        if (index++ == 1 && !calling)
            return;  // zero is written only after a good all-ones call
        Store(work, reg.width, pattern);
        if (calling) {
            // Passing the width as length keeps this call out of the pattern pass, so the
            // recursion is one level deep.
            result = Decode(reg, work, reg.width, info, instance, fieldId);
            calling = result != 0;
        }
    });
    return result;
}

}  // namespace

int Decode(const Register& reg, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // This test comes before the length check: a negative length is a huge DWORD and would pass as
    // long enough. It also lets the pass run with a null field.
    if (IsPatternPass(length))
        return RunPatterns(reg, field, length, info, instance, fieldId);
    if (length < reg.width || field == nullptr)
        return 0;
    const std::optional<ULONGLONG> value = bytes::LeN({static_cast<const BYTE*>(field), reg.width}, 0, reg.width);
    if (!value || !AddLabelLine(reg, *value, info, instance, fieldId))
        return 0;
    for (const Group& group : reg.groups) {
        if (!AddGroupLines(group, *value, info, instance))
            return 0;
    }
    // A length of 8 for a 4-byte register has added its lines by now but still returns 0.
    return length == reg.width;
}

std::vector<ModuleString> CollectTexts(std::span<const Register* const> registers)
{
    std::vector<ModuleString> rows;
    const auto add = [&rows](Text text) {
        // Both id and text must match, so equal texts under different ids stay separate rows. No
        // stored row has id 0, so the null text of an empty Text is never compared.
        const bool known = std::any_of(rows.begin(), rows.end(), [text](const ModuleString& row) {
            return row.id == text.id && std::string_view(row.text) == text.text;
        });
        if (text.id != 0 && !known)
            rows.push_back({text.id, text.text});
    };
    for (const Register* reg : registers) {
        add(reg->label);
        for (const Group& group : reg->groups) {
            add(group.label);
            add(group.otherValue);
            for (const BitRow& row : group.bits)
                add(row.text);
            for (const CodeRow& row : group.codes)
                add(row.text);
        }
    }
    return rows;
}

}  // namespace zv6
