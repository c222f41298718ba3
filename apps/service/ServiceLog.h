// The service log: the service's standard error, which the service manager appends to
// $SORVIK_ROOT/log/NAME.log and systemd hands to the journal. Every failure that changes what the
// service does gets one line there that says what failed, on what, and why.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>

// Writes the line and its newline with one write, so that lines of several threads never mix.
void WriteServiceLog(const std::string& line);
// "Error N: text" for a system error number, the text without its line end; "Error N" when it has none.
std::string ErrorDescription(DWORD error);
