// A register field: its value line, then the lines its decoder adds. The pattern pass translates each
// value of the register's pattern list in turn (RunPatternCompanion); a real run needs the register's width,
// adds the value line (a byte through the signed 32-bit AddILV, wider values at their own width) and hands
// the value to the decoder, whose FALSE ends the field with FALSE. TRUE only for the exact width.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/kestral/shared/DecodedLines.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/FieldDecoder.h"

#include <span>

namespace kestral {

struct RegisterLine {
    UINT label;  // the carrier's id (TextId applied)
    CField::OUTFORMAT format = CField::HEX;
};

// decode(T value) -> bool adds the decoded lines.
template <typename T, typename Decode>
int TranslateDecodedField(const RegisterLine& line,
                          std::span<const T> pattern,
                          void* field,
                          DWORD length,
                          CEvtInfo& info,
                          WORD instance,
                          DWORD fieldId,
                          Decode decode)
{
    if (IsPatternPass(length)) {
        return RunPatternCompanion<T>(field, length, pattern, [&](void* value, DWORD width) {
            return TranslateDecodedField<T>(line, pattern, value, width, info, instance, fieldId, decode);
        });
    }
    constexpr DWORD kWidth = sizeof(T);
    if (length < kWidth || field == nullptr)
        return 0;
    const T value = ReadFieldValue<T>(field);
    if (!::AddValueLine(info, line.label, fieldId, instance, value, line.format))
        return 0;
    return decode(value) && length == kWidth;
}

}  // namespace kestral
