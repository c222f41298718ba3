/*
 * Decodes 4-byte HPC window registers and device interrupt vectors into an event: one field with
 * the register's value, then free-text lines for the parts of that value. The three window
 * translators are thin entries to TranslateWindow, which takes its label, test values and text
 * lines from switches on Window; the interrupt vector translator follows the same steps with a
 * label of its own. A pattern pass goes through RunPattern, which calls the same translator again
 * with width 4 for its test values. The calls share no mutable state beyond the event they fill.
 */
#include "rules/kestral/shared/HpcWindowDecoders.h"

#include "rules/kestral/shared/DecodedLines.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/PciTexts.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <array>
#include <bit>
#include <cstring>
#include <span>

namespace kestral {

namespace {

constexpr DWORD kWidth = 4;

CString Text(UINT id)
{
    return LoadText(TextId(id));
}

// The register's field: its label, the id with the instance, the analysis name, and the value shown as
// "%#*X" in 8 characters. The event takes the field over, also when it refuses it.
int AddRegisterField(CEvtInfo& info, const CString& label, DWORD fieldId, WORD instance, DWORD value)
{
    // The low four bits of the id carry the instance, so fieldId must leave them clear; instance
    // 17 would come out as 1.
    const DWORD id = fieldId | (instance & 0xF);
    DWORD outputs = 0;
    CString name = LookupName(id, outputs);
    CString text;
    // The width is a minimum and counts the 0X prefix: 0x1F gives four blanks and 0X1F, while
    // 0xFFFF0000 takes ten characters.
    text.Format("%#*X", 8, value);
    CField* field = new CField(id, value, label, name);
    field->AddOutput(outputs);
    field->SetTrans(text, CField::HEX, label);
    return info.AddField(field);
}

enum class Window { Mask, Base, Translated };

bool AddWindowLines(Window kind, DWORD value, CEvtInfo& info, WORD instance)
{
    switch (kind) {
    case Window::Mask: {
        // The sizes are runs of ones from bit 16 up; any other mask has no size.
        const DWORD mask = value >> 16;
        // A run of ones from bit 0 shares no bit with itself plus one: 0x000F & 0x0010 is 0, but
        // 0x0005 & 0x0006 is 4, so that mask gets no line and still counts as success.
        if ((mask & (mask + 1)) != 0)
            return true;
        // The size texts must be numbered without gaps from the 64KB one, since the count of ones
        // is the offset: value 0x000F0000 has four ones and takes the fourth text after it; 0
        // takes the 64KB text itself.
        const UINT size = IDS_WINDOW_SIZE_64KB + static_cast<UINT>(std::popcount(mask));
        return AddFreeText(info, JoinedText(Text(IDS_WINDOW_SIZE), Text(size)), instance) != 0;
    }
    case Window::Base:
        if ((value & 1) && !AddFreeText(info, Text(IDS_SCATTER_GATHER_ENABLE), instance))
            return false;
        if ((value & 2) && !AddFreeText(info, Text(IDS_WINDOW_ENABLE), instance))
            return false;
        // The address line's result is not looked at.
        AddSubFieldLine(info, TextId(IDS_WINDOW_BASE_ADDRESS), value, 0xFFFF0000, instance);
        return true;
    case Window::Translated:
        AddSubFieldLine(info, TextId(IDS_TRANSLATED_BASE_ADDRESS), value, 0x01FFFFFE, instance);
        return true;
    }
    return true;
}

constexpr UINT LabelOf(Window kind)
{
    switch (kind) {
    case Window::Mask:
        return IDS_WINDOW_MASK_REG;
    case Window::Base:
        return IDS_WINDOW_BASE_REG;
    case Window::Translated:
        return IDS_TRANSLATION_BASE_REG;
    }
    return IDS_WINDOW_MASK_REG;
}

constexpr std::array<DWORD, 19> kMaskPattern = [] {
    std::array<DWORD, 19> values{0xFFFFFFFF, 0};
    // Seventeen masks, one for each size text: k = 0 gives 0, k = 1 gives 0x00010000, k = 16 gives
    // 0xFFFF0000.
    for (unsigned k = 0; k <= 16; ++k)
        values[2 + k] = static_cast<DWORD>(((1ULL << k) - 1) << 16);
    return values;
}();
constexpr std::array<DWORD, 4> kBasePattern{0xFFFFFFFF, 0, 0x00000001, 0x00000002};
constexpr std::array<DWORD, 2> kPlainPattern{0xFFFFFFFF, 0};

std::span<const DWORD> PatternOf(Window kind)
{
    switch (kind) {
    case Window::Mask:
        return kMaskPattern;
    case Window::Base:
        return kBasePattern;
    case Window::Translated:
        return kPlainPattern;
    }
    return kPlainPattern;
}

// Values into the field itself with length -2, else into a register of our own; the next only while the
// previous run succeeded (the value is stored all the same).
template <typename Run>
int RunPattern(void* field, DWORD length, std::span<const DWORD> values, Run run)
{
    DWORD local = 0;
    void* target = length == kPatternLength && field != nullptr ? field : &local;
    int result = 1;
    for (const DWORD value : values) {
        std::memcpy(target, &value, kWidth);
        if (result)
            result = run(target);
    }
    return result;
}

int TranslateWindow(
    Window kind, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter)
{
    const char shown = letterFlag != 0 ? letter : '*';
    // This test has to come before the width check: length is unsigned, so a negative length would
    // pass as a very large width.
    if (IsPatternPass(length)) {
        // The translated base runs without its letter; the others with the letter as given.
        const DWORD flag = kind == Window::Translated ? 0 : 1;
        // The inner call has width 4 and so takes the ordinary path; flag 1 with shown already set
        // to '*' still prints '*'.
        return RunPattern(field, length, PatternOf(kind), [&](void* value) {
            return TranslateWindow(kind, value, kWidth, info, instance, fieldId, flag, shown);
        });
    }
    if (length < kWidth || field == nullptr)
        return 0;
    const DWORD value = static_cast<DWORD>(FieldValue(field, kWidth));
    CString label;
    label.Format(static_cast<const char*>(Text(LabelOf(kind))), shown, static_cast<int>(instance));
    if (!AddRegisterField(info, label, fieldId, instance, value))
        return 0;
    // A longer field is decoded from its first 4 bytes and its lines are added, yet the result is
    // 0.
    return AddWindowLines(kind, value, info, instance) && length == kWidth;
}

}  // namespace

int Translate_WMASK_A0_WIN_MASK(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter)
{
    return TranslateWindow(Window::Mask, field, length, info, instance, fieldId, letterFlag, letter);
}

int Translate_WIN_BASE_A0(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter)
{
    return TranslateWindow(Window::Base, field, length, info, instance, fieldId, letterFlag, letter);
}

int Translate_TRANS_BASE_A0(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter)
{
    return TranslateWindow(Window::Translated, field, length, info, instance, fieldId, letterFlag, letter);
}

int Translate_DEVVEC0_SL0_INTA(
    void* field, DWORD length, CEvtInfo& info, WORD vectorIndex, DWORD fieldId, DWORD numberFlag, WORD hpc)
{
    if (IsPatternPass(length)) {
        return RunPattern(field, length, kPlainPattern, [&](void* value) {
            return Translate_DEVVEC0_SL0_INTA(value, kWidth, info, vectorIndex, fieldId, 0, hpc);
        });
    }
    if (length < kWidth || field == nullptr)
        return 0;
    const DWORD value = static_cast<DWORD>(FieldValue(field, kWidth));
    CString label;
    // The slot counts from 0 and the line is the remainder: index 6 gives slot 1, line C.
    label.Format(static_cast<const char*>(Text(IDS_DEVICE_VECTOR)),
                 numberFlag != 0 ? static_cast<int>(hpc) : 65535,
                 vectorIndex / 4,
                 static_cast<char>('A' + vectorIndex % 4));
    if (!AddRegisterField(info, label, fieldId, vectorIndex, value))
        return 0;
    // The vector line's result is not looked at.
    AddSubFieldLine(info, TextId(IDS_DEVICE_VECTOR_CAPTION), value, 0xFFFF, vectorIndex);
    return length == kWidth;
}

}  // namespace kestral
