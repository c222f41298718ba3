// The decoded lines that follow a register's value line: free-text lines of a text id, a code's text after
// its caption ("%s %s"), and a number gathered from the register's bits after its caption
// ("%s %#*I64x" or "%s %#*I64d", right-aligned in the width bitslam reports for the bits).
#pragma once

#include "port/afx/CString.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

// A free-text line holding string textId of the current string table (the id as the carrier numbers it).
int AddTextLine(CEvtInfo& info, UINT textId, WORD instance);

// "caption text", one blank between.
CString JoinedText(const CString& caption, const CString& text);

// The bits of value that mask selects, gathered, after caption in hexadecimal (or decimal).
CString MaskedNumberText(const CString& caption, ULONGLONG value, ULONGLONG mask, bool decimal = false);

// The little-endian value of a field of width 1, 2, 4 or 8 whose bytes the caller has checked.
ULONGLONG FieldValue(const void* field, DWORD width);

}  // namespace kestral
