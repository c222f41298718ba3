// The system's own message table behind FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM): one text per error
// number the layer reports, and the mapping of Linux errno values onto those numbers.
#pragma once

#include "port/win32/WinTypes.h"

// The message text of an error number, ending with CR LF as the home table's do; null when there is none.
const char* SystemMessageText(DWORD messageId);

// The error number that stands for a Linux errno value (ERROR_INVALID_FUNCTION when none fits better).
DWORD Win32ErrorFromErrno(int errnoValue);
