// Texts of the "Unique Error Value" codes of the Aic78xx driver.
#pragma once

#include <string>

#include "port/win32/WinTypes.h"

// The text of an Aic78xx code, or "Invalid". Codes 0x000Dxxxx report a tag rejected by the SCSI
// target in their low byte: one row stands for them all, and the result names the target in place
// of the row's "XX)".
std::string LookupAic78xxError(DWORD code);
