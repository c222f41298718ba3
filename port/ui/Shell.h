// Handing a document to the desktop's program for its type (the help index, for one).
#pragma once

#include "port/win32/WinTypes.h"

BOOL ShellOpenDocument(LPCTSTR path);
