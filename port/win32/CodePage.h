// The double-byte character set of the program's code page. Text here is Latin-1, which has no lead
// bytes: IsDBCSLeadByte is false unless a test puts a code page with lead-byte ranges in place, so that
// the double-byte paths of the text windows can be exercised.
#pragma once

#include "port/win32/WinTypes.h"

#include <initializer_list>
#include <utility>

BOOL IsDBCSLeadByte(BYTE testChar);

// For tests: the lead-byte ranges (first, last, both included) of the code page in use; no ranges put
// Latin-1 back.
void SetTestCodePageLeadBytes(std::initializer_list<std::pair<BYTE, BYTE>> ranges);
