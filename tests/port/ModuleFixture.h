// A shared library with a string table of its own, for the module tests.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

HINSTANCE FixtureModule();
// Loads id with the library's table made current for the call.
CString FixtureLoad(UINT id);
