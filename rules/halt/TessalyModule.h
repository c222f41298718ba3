// Tessaly's module: the one its exported translators make current while they run, and its own texts.
#pragma once

#include "port/afx/Modules.h"
#include "port/win32/WinTypes.h"

#include <span>

HINSTANCE TessalyModule();
// The texts of Tessaly's own decoders, under its own numbers (the ZV6 and Kestral decoders' copies add
// theirs at the text bases 30000 and 40000).
std::span<const ModuleString> TessalyTexts();
