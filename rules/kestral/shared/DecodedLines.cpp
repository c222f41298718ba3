/*
 * Turns text numbers into free-text event lines and register bytes into little-endian values, with
 * zero standing in when the read fails.
 */
#include "rules/kestral/shared/DecodedLines.h"

#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace kestral {

int AddTextLine(CEvtInfo& info, UINT textId, WORD instance)
{
    return AddFreeText(info, LoadText(textId), instance);
}

ULONGLONG FieldValue(const void* field, DWORD width)
{
    return bytes::LeN({static_cast<const BYTE*>(field), width}, 0, width).value_or(0);
}

}  // namespace kestral
