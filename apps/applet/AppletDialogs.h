// The applet's dialogs (the pages 129 and 130 and the mail settings) and context help texts, registered
// once per process before the first sheet.
#pragma once

#include "port/win32/WinTypes.h"

void RegisterWyvoraResources();

// The module whose string table holds the applet's name, description and caption.
HINSTANCE AppletResourceModule();
