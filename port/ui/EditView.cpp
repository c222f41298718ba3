/*
 * Wraps a Qt plain text edit as a view and lets the view's class decide on typed characters. A
 * filter on the edit passes each character to OnChar, and the base OnChar sets m_bDefaultChar to
 * let the edit handle the key. The text functions do nothing, or give an empty string, until
 * Create has made the edit.
 */
#include "port/ui/EditView.h"

#include "port/ui/QtText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

IMPLEMENT_DYNCREATE(CEditView, CView)

// The keys of the edit control: each character typed goes to OnChar first, as at home.
class EditKeys final : public QObject {
public:
    EditKeys(CEditView* view, QObject* parent) : QObject(parent), view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QByteArray typed = key->text().toLatin1();
        // Keys without text, such as the arrows, go straight to the edit.
        if (typed.isEmpty())
            return false;
        view->m_bDefaultChar = false;
        // The cast keeps characters above 127 positive: 0xE9 arrives as 233.
        for (char c : typed)
            view->OnChar(static_cast<unsigned char>(c), static_cast<UINT>(key->count()), 0);
        // One decision covers the whole key: a single call to the base OnChar lets it through,
        // otherwise it is swallowed.
        return !view->m_bDefaultChar;
    }

private:
    CEditView* view;
};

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
    // The edit is the filter's parent, so Qt deletes both with the view's widget.
    m_pEdit->installEventFilter(new EditKeys(this, m_pEdit));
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
    if (m_pEdit == nullptr)
        return;
    // Replaces the selection, or inserts at the caret when nothing is selected.
    m_pEdit->insertPlainText(ToQString(text));
    m_pEdit->ensureCursorVisible();  // as at home, the caret is scrolled into view
}

void CEditView::OnChar(UINT, UINT, UINT)
{
    m_bDefaultChar = true;
}

void CEditView::SetReadOnly(BOOL readOnly)
{
    if (m_pEdit != nullptr)
        m_pEdit->setReadOnly(readOnly != FALSE);
}
