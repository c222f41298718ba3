/*
 * Turns a raw field into one labelled line through AddILV: a 32-bit number, or text of a fixed
 * width. In a pattern pass both functions put test values in place of the field and call
 * themselves with a real width, so one path formats both. A null or too short field gives 0 and no
 * line.
 */
#include "rules/kestral/FieldLines.h"

#include "rules/kestral/shared/FieldPattern.h"
#include "rules/toolkit/Toolkit.h"
#include "util/Bytes.h"

#include <cstring>
#include <vector>

namespace brannock {

int TranslateDwordField(UINT label, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return kestral::RunFieldPattern<DWORD>(field, length, {0xFFFFFFFFu, 0u}, [&](void* value, DWORD width) {
            return TranslateDwordField(label, value, width, info, instance, fieldId);
        });
    }
    constexpr DWORD kWidth = 4;
    if (length < kWidth || field == nullptr)
        return 0;
    const DWORD value = bytes::Le32({static_cast<const BYTE*>(field), kWidth}, 0).value_or(0);
    return AddILV(info, label, fieldId, instance, value, CString(), CField::HEX) && length == kWidth;
}

int TranslateTextField(UINT label, DWORD width, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        std::vector<char> local(width, 'a');
        // The caller's buffer is overwritten only when the length is exactly kPatternLength;
        // otherwise the local run stands in.
        char* target = length == kPatternLength && field != nullptr ? static_cast<char*>(field) : local.data();
        std::memset(target, 'a', width);
        return TranslateTextField(label, width, target, width, info, instance, fieldId);
    }
    if (length < width || field == nullptr)
        return 0;
    const char* text = static_cast<const char*>(field);
    const void* nul = std::memchr(text, '\0', width);
    // Without a NUL the text takes the full width.
    const int count = static_cast<int>(nul != nullptr ? static_cast<const char*>(nul) - text : width);
    // A longer field still gets its line, yet the result is 0.
    return AddILV(info, label, fieldId, instance, CString(text, count), CString(), CField::TEXT) && length == width;
}

}  // namespace brannock
