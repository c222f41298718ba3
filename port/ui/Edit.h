// CEdit: an edit control of a dialog taken over by a class of the program (subclassing), as at home: its
// key-downs, typed characters, key-ups and pastes reach the class first, and only those it hands to
// Default are done by the control. A paste by key (Ctrl+V, Shift+Insert) or by the context menu is one
// OnPaste. The control takes no dropped text, as a home edit control takes none.
#pragma once

#include "port/ui/Wnd.h"

class CDialog;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;
    ~CEdit() override;

    // Takes over the dialog's edit control id; FALSE when the dialog has no such edit.
    BOOL SubclassDlgItem(UINT id, CDialog* parent);

    CString GetWindowText() const;
    void SetWindowText(LPCTSTR text);
    // The selection, as character positions; start == end is the caret.
    void GetSel(int& start, int& end) const;
    void SetSel(int start, int end);

    // Called by the layer for the message being delivered; the handlers call Default to have the control
    // do what it would have done.
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnChar(UINT character, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnPaste();

protected:
    void Default() { m_bDefault = true; }

private:
    friend class EditFilter;
    bool m_bDefault = false;
    class EditFilter* m_pFilter = nullptr;
};
