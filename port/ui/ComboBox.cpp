/*
 * Drives an editable QComboBox of a dialog through the CComboBox calls. SubclassDlgItem has to
 * attach the widget first; the other methods fetch it again through Combo() and, when there is
 * none, give CB_ERR, zero or empty text or do nothing. List and field are separate state: the
 * field may hold text that matches no item.
 */
#include "port/ui/ComboBox.h"

#include "port/ui/ControlParts.h"
#include "port/ui/Dialogs.h"
#include "port/ui/QtText.h"

#include <QComboBox>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

QWidget* NewDialogComboBox(QWidget* dialog)
{
    auto* combo = new QComboBox(dialog);
    combo->setEditable(true);
    // Typed text stays in the field; the list holds only what the program adds.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    return combo;
}

namespace {

QComboBox* Combo(const CWnd& window)
{
    return qobject_cast<QComboBox*>(window.GetWidget());
}

}  // namespace

BOOL CComboBox::SubclassDlgItem(UINT id, CDialog* parent)
{
    // The cast gives null for a widget of another kind, so such an id fails like a missing one and
    // leaves this object unchanged.
    auto* combo = parent != nullptr ? qobject_cast<QComboBox*>(DialogItem(*parent, id)) : nullptr;
    if (combo == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    SetWidget(combo);
    return TRUE;
}

int CComboBox::AddString(LPCTSTR text)
{
    QComboBox* combo = Combo(*this);
    if (combo == nullptr)
        return CB_ERR;
    const QString item = ToQString(text);
    int at = 0;
    // Equal texts go after those already there: adding "ALPHA" to "Alpha", "beta" passes index 0
    // and returns 1. Later items move up by one, so indexes kept by a caller go stale.
    while (at < combo->count() && QString::compare(combo->itemText(at), item, Qt::CaseInsensitive) <= 0)
        ++at;
    // Inserting must not change the field's text.
    const QString typed = combo->currentText();
    // QComboBox makes the first item put into an empty list current, which would show it in the
    // field.
    combo->insertItem(at, item);
    combo->setEditText(typed);
    return at;
}

int CComboBox::GetCount() const
{
    QComboBox* combo = Combo(*this);
    return combo != nullptr ? combo->count() : 0;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    QComboBox* combo = Combo(*this);
    text = combo != nullptr && index >= 0 && index < combo->count() ? FromQString(combo->itemText(index)) : CString();
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* combo = Combo(*this);
    if (combo == nullptr || index < -1 || index >= combo->count())
        return CB_ERR;
    combo->setCurrentIndex(index);
    // Clearing succeeds but also returns CB_ERR, so the result alone does not tell it from a
    // refused index.
    if (index == -1) {
        combo->setEditText(QString());
        return CB_ERR;
    }
    return index;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = Combo(*this);
    if (combo == nullptr)
        return CB_ERR;
    // Text typed over a chosen item leaves nothing chosen, as at home.
    const int index = combo->currentIndex();
    // The comparison is exact, including case: with "Red" chosen and "red" typed over it, the
    // answer is CB_ERR.
    return index >= 0 && combo->itemText(index) == combo->currentText() ? index : CB_ERR;
}

void CComboBox::SetWindowText(LPCTSTR text)
{
    if (QComboBox* combo = Combo(*this))
        combo->setEditText(ToQString(text));
}

CString CComboBox::GetWindowText() const
{
    QComboBox* combo = Combo(*this);
    return combo != nullptr ? FromQString(combo->currentText()) : CString();
}
