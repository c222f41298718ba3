// The decoded lines that follow a register's value line, beside RuleKit's (FieldDecoder.h): free-text lines
// of a text id, and a code's text after its caption ("%s %s").
#pragma once

#include "port/afx/CString.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

// A free-text line holding string textId of the current string table (the id as the carrier numbers it).
int AddTextLine(CEvtInfo& info, UINT textId, WORD instance);

// The little-endian value of a field of width 1, 2, 4 or 8 whose bytes the caller has checked.
ULONGLONG FieldValue(const void* field, DWORD width);

}  // namespace kestral
