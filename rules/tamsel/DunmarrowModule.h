// Dunmarrow's module: the one its exported translators make current while they run, and its own texts.
#pragma once

#include "port/afx/Modules.h"
#include "port/win32/WinTypes.h"

#include <span>

HINSTANCE DunmarrowModule();
// The texts of Dunmarrow's own string table (the shared decoders' texts are added beside them).
std::span<const ModuleString> DunmarrowTexts();
