#include "port/ui/EditView.h"

#include "port/ui/QtText.h"

#include <QPlainTextEdit>
#include <QWidget>

IMPLEMENT_DYNCREATE(CEditView, CView)

CEditView::CEditView() = default;
CEditView::~CEditView() = default;

BOOL CEditView::Create(CWnd* parent, CCreateContext* context)
{
    if (!CView::Create(parent, context))
        return FALSE;
    m_pEdit = new QPlainTextEdit(GetWidget());
    m_pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pEdit->setGeometry(0, 0, GetWidget()->width(), GetWidget()->height());
    GetWidget()->setFocusProxy(m_pEdit);
    return TRUE;
}

void CEditView::OnSize(UINT, int cx, int cy)
{
    if (m_pEdit != nullptr)
        m_pEdit->setGeometry(0, 0, cx, cy);
}

CString CEditView::GetText() const
{
    return m_pEdit != nullptr ? FromQString(m_pEdit->toPlainText()) : CString();
}

void CEditView::SetText(LPCTSTR text)
{
    if (m_pEdit != nullptr)
        m_pEdit->setPlainText(ToQString(text));
}

void CEditView::ReplaceSel(LPCTSTR text)
{
    if (m_pEdit != nullptr)
        m_pEdit->insertPlainText(ToQString(text));
}

void CEditView::SetReadOnly(BOOL readOnly)
{
    if (m_pEdit != nullptr)
        m_pEdit->setReadOnly(readOnly != FALSE);
}
