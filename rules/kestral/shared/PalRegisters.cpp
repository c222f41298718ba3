/*
 * Turns one 64-bit PAL register into a hexadecimal line whose label is chosen by register index; a
 * pattern pass re-enters the same function with test values.
 */
#include "rules/kestral/shared/PalRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/FieldPattern.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/toolkit/Toolkit.h"
#include "util/Bytes.h"

namespace kestral {

int TranslatePalRegister(unsigned index, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return RunFieldPattern<ULONGLONG>(field, length, {~0ULL, 0ULL}, [&](void* value, DWORD width) {
            return TranslatePalRegister(index, value, width, info, instance, fieldId);
        });
    }
    constexpr DWORD kWidth = 8;
    if (length < kWidth || field == nullptr || index >= kPalRegisterCount)
        return 0;
    const ULONGLONG value = bytes::Le64({static_cast<const BYTE*>(field), kWidth}, 0).value_or(0);
    const UINT label = TextId(IDS_PAL_SHADOW_REG_0 + index);
    // A field longer than 8 bytes still gets its line but returns 0, since success means the exact
    // width.
    return AddILV(info, label, fieldId, instance, value, CString(), CField::HEX) && length == kWidth;
}

}  // namespace kestral
