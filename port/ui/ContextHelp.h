// Context help without a help engine. The home caption's "?" button and its help cursor are Qt's What's
// This mode (Shift+F1, or EnterContextHelpMode), whose cursor IsContextHelpCursor tests. A window with
// WS_EX_CONTEXTHELP (CWnd::ModifyStyleEx) sends itself WinHelp(0, HELP_CONTEXT) for F1 and for a click
// in that mode, as the home help message reaches it. The help system shows popups of our own texts by
// help id and opens the HTML index that stands for a help file's topic finder.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Geometry.h"
#include "port/win32/WinTypes.h"

#include <span>

class CWnd;
class QWidget;

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FINDER = 0x000B;
constexpr UINT HELP_SETPOPUP_POS = 0x000D;

constexpr DWORD WS_EX_CONTEXTHELP = 0x00000400;

struct ContextHelpText {
    DWORD helpId;
    const char* text;
};

// The popup texts of a module, for its lifetime (string literals).
void RegisterContextHelpTexts(std::span<const ContextHelpText> texts);

// HELP_SETPOPUP_POS places the next popup at (low word x, high word y, screen pixels); HELP_CONTEXTPOPUP
// shows the text of help id data there (FALSE without one); HELP_FINDER opens the help file, an HTML index
// (FALSE when it does not exist). Other commands do nothing and give FALSE.
BOOL WinHelp(LPCTSTR helpFile, UINT command, DWORD data);
// The text a popup of the help id shows; empty without one.
CString ContextHelpTextOf(DWORD helpId);
// The last popup shown, for tests: its text and where it was placed.
CString LastContextHelpPopup(CPoint* at = nullptr);

// For the layer's windows: the help keys and clicks of the window, and a control's help id.
void InstallContextHelp(CWnd* owner);
void SetContextHelpId(QWidget* widget, DWORD helpId);

void EnterContextHelpMode();
bool IsContextHelpCursor();

// The help id and screen rectangle of the window under the mouse cursor, or of the one with the keyboard
// focus; false when there is no such window (the id may be 0).
bool ContextHelpWindowUnderCursor(DWORD& helpId, CRect& rect);
bool ContextHelpWindowWithFocus(DWORD& helpId, CRect& rect);
