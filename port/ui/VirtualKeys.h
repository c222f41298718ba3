// The home platform's virtual key of a Qt key, for the layer's windows that hand keys to the program.
#pragma once

#include "port/win32/WinTypes.h"

// 0 for a key the program's windows do not look at.
UINT VirtualKeyOf(int qtKey);
