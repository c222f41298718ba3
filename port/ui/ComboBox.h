// CComboBox: a dialog's drop-down combo box (a sorted list under a field the user may also type in),
// taken over from the dialog resource. Its window text is what the field holds, as at home.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Wnd.h"

class CDialog;

constexpr int CB_ERR = -1;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    // FALSE when the dialog has no combo box of that id.
    BOOL SubclassDlgItem(UINT id, CDialog* parent);

    // Adds to the list in its order (letters compared without regard to case); the new item's index.
    int AddString(LPCTSTR text);
    int GetCount() const;
    void GetLBText(int index, CString& text) const;
    // Chooses an item into the field (-1: none, the field emptied); CB_ERR for an index outside the list.
    int SetCurSel(int index);
    int GetCurSel() const;

    void SetWindowText(LPCTSTR text);
    CString GetWindowText() const;
};
