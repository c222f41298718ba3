// CEditView: a view that is a plain multi-line edit control (QPlainTextEdit inside the view's window).
// Text goes in and out as the program's 8-bit text.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/View.h"

class QPlainTextEdit;

class CEditView : public CView {
    DECLARE_DYNCREATE(CEditView)
public:
    CEditView();
    ~CEditView() override;

    BOOL Create(CWnd* parent, CCreateContext* context) override;
    void OnSize(UINT type, int cx, int cy) override;

    CString GetText() const;
    void SetText(LPCTSTR text);
    // Replaces the selection, or inserts at the caret when nothing is selected.
    void ReplaceSel(LPCTSTR text);
    void SetReadOnly(BOOL readOnly);

    // A typed character (Enter is '\r', Backspace '\b'), repeat times, before the edit control sees it;
    // the edit control processes the key only when an override calls this.
    virtual void OnChar(UINT key, UINT repeat, UINT flags);

    QPlainTextEdit* Edit() const { return m_pEdit; }

private:
    friend class EditKeys;
    QPlainTextEdit* m_pEdit = nullptr;
    bool m_bDefaultChar = false;
};
