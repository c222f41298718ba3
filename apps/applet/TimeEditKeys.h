// What a typed character does to the time edit's HH:MM:SS text: digits overwrite one place at a time,
// skipping the colons, and only digits that keep a valid time are taken. Kept apart from the control so
// the table of keystrokes can be checked without a window.
#pragma once

#include "port/afx/CString.h"

struct TimeEditText {
    CString text;
    int selectionStart = 0;
    int selectionEnd = 0;  // the caret, after a change
};

// Applies one typed character; false, with everything unchanged, when it is discarded.
bool TypeTimeEditCharacter(TimeEditText& edit, char character);
