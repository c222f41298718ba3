// Texts of the additional sense code and its qualifier (ASC/ASCQ).
#pragma once

#include <string>

#include "port/win32/WinTypes.h"

// The standard text of an ASC/ASCQ code (ASC in the high byte, ASCQ in the low byte), or "Invalid".
// ASC 0x40 with an ASCQ of 0x80 and above names a failed component by its number: one row stands
// for the whole range, and the result carries the qualifier in place of the row's "XX".
std::string LookupAscAscq(WORD code);
