// The fixed-pitch font dialog over a font description as the registry keeps it.
#pragma once

#include "port/ui/TextWnd.h"

#include <functional>

// Shows screen fonts of fixed pitch, starting from font; TRUE with font set when the user chose one.
BOOL ChooseFixedFont(CWnd* parent, CTextFont& font);

// For tests: the handler answers for the user (TRUE with the font set, or FALSE).
using FontDialogHandler = std::function<BOOL(CTextFont& font)>;
FontDialogHandler SetFontDialogHandler(FontDialogHandler handler);
