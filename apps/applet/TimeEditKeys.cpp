/*
 * Turns one keystroke into a changed text: the character is checked against the place it would
 * fill, and only then does ReplaceOne write it and move the caret, so a refusal leaves the edit
 * untouched.
 */
#include "apps/applet/TimeEditKeys.h"

#include <algorithm>

namespace {

// The selection the digit replaces, as the edit control clamps it to its text.
void ReplaceOne(TimeEditText& edit, int position, char digit)
{
    const int length = edit.text.GetLength();
    const int from = std::min(position, length);
    const int to = std::min(position + 1, length);
    edit.text = edit.text.Left(from) + CString(digit) + edit.text.Mid(to);
    edit.selectionStart = edit.selectionEnd = from + 1;
}

}  // namespace

bool TypeTimeEditCharacter(TimeEditText& edit, char character)
{
    if (character < '0' || character > '9')
        return false;
    int position = edit.selectionStart;
    // The form has eight places, 0 to 7, so a caret at its end takes nothing.
    if (position >= 8)
        return false;
    // In "12:34:56" a 5 typed at place 2 goes to place 3, giving "12:54:56" with the caret at 4.
    if (position == 2 || position == 5)
        ++position;
    switch (position) {
    case 0:
        if (character > '2')
            return false;
        // A tens digit of 2 pulls hours 24-29 down to 23.
        if (character == '2' && edit.text.GetLength() >= 2 && edit.text[1] >= '3')
            edit.text.SetAt(1, '3');
        break;
    case 1:
        if (edit.text.GetLength() >= 1 && edit.text[0] == '2' && character > '3')
            return false;
        break;
    case 3:
    case 6:
        if (character > '5')
            return false;
        break;
    default:
        break;
    }
    ReplaceOne(edit, position, character);
    return true;
}
