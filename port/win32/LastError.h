// Per-thread last-error value, with the home platform's error numbers.
#pragma once

#include "port/win32/WinTypes.h"

DWORD GetLastError();
void SetLastError(DWORD error);
