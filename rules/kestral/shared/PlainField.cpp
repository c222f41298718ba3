/*
 * Adds one fixed-width value as a single labelled line, through the AddILV overload that the row's
 * kind selects. TranslatePlainField is entered in two ways: with a real field, or with a length
 * that marks a pattern pass. In the second case RunPlainPattern has the same function called again
 * with test values and their width, so test values take the ordinary path below the pattern check.
 */
#include "rules/kestral/shared/PlainField.h"

#include "rules/kestral/shared/DecodedLines.h"
#include "rules/kestral/shared/FieldPattern.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/toolkit/Toolkit.h"

namespace kestral {

DWORD WidthOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Byte:
        return 1;
    case ValueKind::Word:
        return 2;
    case ValueKind::Dword:
        return 4;
    case ValueKind::Qword:
        return 8;
    }
    return 8;
}

namespace {

template <typename T>
int RunPlainPattern(const PlainField& row, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // For BYTE and WORD, ~T{0} is computed as int, so the cast brings it back to T: -1 becomes
    // 0xFF for a BYTE.
    return RunFieldPattern<T>(field, length, {static_cast<T>(~T{0}), T{0}}, [&](void* value, DWORD width) {
        return TranslatePlainField(row, value, width, info, instance, fieldId);
    });
}

}  // namespace

int TranslatePlainField(const PlainField& row, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // This has to precede the length check: length is unsigned, so a negative one would look like
    // a very long field and pass it.
    if (IsPatternPass(length)) {
        switch (row.kind) {
        case ValueKind::Byte:
            return RunPlainPattern<BYTE>(row, field, length, info, instance, fieldId);
        case ValueKind::Word:
            return RunPlainPattern<WORD>(row, field, length, info, instance, fieldId);
        case ValueKind::Dword:
            return RunPlainPattern<DWORD>(row, field, length, info, instance, fieldId);
        case ValueKind::Qword:
            return RunPlainPattern<ULONGLONG>(row, field, length, info, instance, fieldId);
        }
    }
    const DWORD width = WidthOf(row.kind);
    if (length < width || field == nullptr)
        return 0;
    const ULONGLONG value = FieldValue(field, width);
    const UINT label = TextId(row.label);
    int added = 0;
    switch (row.kind) {
    case ValueKind::Byte:
        // The casts pick the AddILV overload; an uncast value would go through the 64-bit one for
        // every kind.
        added = AddILV(info, label, fieldId, instance, static_cast<int>(value), CString(), row.format);
        break;
    case ValueKind::Word:
        added = AddILV(info, label, fieldId, instance, static_cast<WORD>(value), CString(), row.format);
        break;
    case ValueKind::Dword:
        added = AddILV(info, label, fieldId, instance, static_cast<DWORD>(value), CString(), row.format);
        break;
    case ValueKind::Qword:
        added = AddILV(info, label, fieldId, instance, value, CString(), row.format);
        break;
    }
    // A longer field keeps its line but yields 0: a Dword row given 6 bytes shows the first 4 and
    // returns 0.
    return added && length == width;
}

}  // namespace kestral
