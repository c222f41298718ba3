// What the program asks of the desktop: a document opened by the program for its type (the help index,
// for one), and the picture of its windows.
#pragma once

#include "port/win32/WinTypes.h"

BOOL ShellOpenDocument(LPCTSTR path);
// The picture of the program's windows, as XPM text.
void SetApplicationIcon(const char* const* xpm);
