// The pages' help hook: in help mode the control under the mouse cursor, otherwise the one with the
// keyboard focus, gets the popup of its help id at its bottom-right corner.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Geometry.h"
#include "port/win32/WinTypes.h"

class CWnd;

// The poll of the help cursor that sets a page's help-mode flag: timer 1, every 100 ms.
constexpr UINT_PTR HelpModeTimer = 1;
constexpr UINT HelpModePollMs = 100;

// The applet's help file, standing for the home ".HLP": the HTML index share/doc/sorvik/wyvora.html
// beside the install directory, as the windowed program keeps its own; empty when the directory is not
// known.
CString AppletHelpFile();

// The help id's popup at the window rectangle's bottom-right corner.
void ShowHelpPopup(DWORD helpId, const CRect& rect);

// Handles one help request of a page; a request without a focus window goes to the page's default.
void ShowPageHelp(CWnd& page, bool helpMode, DWORD data, UINT command);
