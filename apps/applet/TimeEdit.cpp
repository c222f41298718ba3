/*
 * Hands typed characters to TypeTimeEditCharacter and writes the text back only when the character
 * was taken, with the caret behind the new digit; Delete never reaches the base class.
 */
#include "apps/applet/TimeEdit.h"

#include "apps/applet/ScanPeriod.h"
#include "apps/applet/TimeEditKeys.h"
#include "port/ui/Resources.h"

IMPLEMENT_DYNAMIC(CTimeEdit, CEdit)

int CTimeEdit::GetTotalSeconds(LPCTSTR text) const
{
    if (text != nullptr)
        return ::GetTotalSeconds(text);
    return ::GetTotalSeconds(GetWindowText());
}

void CTimeEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key != VK_DELETE)
        CEdit::OnKeyDown(key, repeat, flags);
}

void CTimeEdit::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (key != VK_DELETE)
        CEdit::OnKeyUp(key, repeat, flags);
}

void CTimeEdit::OnChar(UINT character, UINT /*repeat*/, UINT /*flags*/)
{
    // Larger codes would be cut by the cast to char: 0x131 would become 0x31, the digit 1.
    if (character > 0xFF)
        return;
    TimeEditText edit{GetWindowText(), 0, 0};
    GetSel(edit.selectionStart, edit.selectionEnd);
    if (!TypeTimeEditCharacter(edit, static_cast<char>(character)))
        return;
    SetWindowText(edit.text);
    SetSel(edit.selectionEnd, edit.selectionEnd);
}
