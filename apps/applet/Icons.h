// The applet's icons as XPM text (ours): 131 is the Control Panel's, 132 the sheet's.
#pragma once

#include "port/win32/WinTypes.h"

// The picture of an icon resource; null for an id the applet has no icon of.
const char* const* AppletIcon(UINT id);
