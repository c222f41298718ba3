#include "port/ui/Edit.h"

#include "port/ui/Dialogs.h"
#include "port/ui/QtText.h"
#include "port/ui/VirtualKeys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

// The keys a dialog takes before its controls: they never reach the control's class.
bool IsDialogKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Return ||
           key == Qt::Key_Enter;
}

}  // namespace

class EditFilter final : public QObject {
public:
    explicit EditFilter(CEdit* owner) : owner(owner) {}
    CEdit* owner;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr || owner == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return !KeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsDialogKey(key->key()))
                return false;
            return !Routed([&] { owner->OnKeyUp(VirtualKeyOf(key->key()), 1, 0); });
        }
        case QEvent::ContextMenu:
            ContextMenu(edit, static_cast<QContextMenuEvent*>(event));
            return true;
        default:
            return false;
        }
    }

private:
    // Runs a handler; true when it asked for the control's own handling.
    bool Routed(const std::function<void()>& handler)
    {
        owner->m_bDefault = false;
        handler();
        const bool wanted = owner->m_bDefault;
        owner->m_bDefault = false;
        return wanted;
    }

    // True when the control is to handle the key itself.
    bool KeyPress(QKeyEvent* key)
    {
        if (IsDialogKey(key->key()))
            return true;
        const UINT repeat = key->isAutoRepeat() ? 2 : 1;
        if (!Routed([&] { owner->OnKeyDown(VirtualKeyOf(key->key()), repeat, 0); }))
            return false;
        if (key->matches(QKeySequence::Paste)) {
            owner->OnPaste();
            return false;
        }
        const QByteArray typed = key->text().toLatin1();
        for (char character : typed)
            if (!Routed([&] { owner->OnChar(static_cast<unsigned char>(character), repeat, 0); }))
                return false;
        return true;
    }

    // The control's own menu, with its Paste going to the class as a key's paste does. Qt connects that
    // action by name, so it is found by its connection.
    void ContextMenu(QLineEdit* edit, QContextMenuEvent* event)
    {
        QMenu* menu = edit->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (!QObject::disconnect(action, SIGNAL(triggered()), edit, SLOT(paste())))
                continue;
            QObject::connect(action, &QAction::triggered, edit, [this] {
                if (owner != nullptr)
                    owner->OnPaste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
};

CEdit::~CEdit()
{
    // The filter is the control's child: it is gone once the control is. A control still there belongs
    // to its dialog and stays.
    if (QWidget* edit = GetWidget()) {
        edit->removeEventFilter(m_pFilter);
        delete m_pFilter;
        UnsubclassWindow();
    }
}

BOOL CEdit::SubclassDlgItem(UINT id, CDialog* parent)
{
    auto* edit = parent != nullptr ? qobject_cast<QLineEdit*>(DialogItem(*parent, id)) : nullptr;
    if (edit == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    m_pFilter = new EditFilter(this);
    m_pFilter->setParent(edit);
    edit->installEventFilter(m_pFilter);
    edit->setAcceptDrops(false);
    // Composed input would reach the text without passing the class's character handler.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    SetWidget(edit);
    return TRUE;
}

CString CEdit::GetWindowText() const
{
    auto* edit = qobject_cast<QLineEdit*>(GetWidget());
    return edit != nullptr ? FromQString(edit->text()) : CString();
}

void CEdit::SetWindowText(LPCTSTR text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
        edit->setText(ToQString(text));
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    auto* edit = qobject_cast<QLineEdit*>(GetWidget());
    if (edit == nullptr)
        return;
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = start + static_cast<int>(edit->selectedText().size());
    } else {
        start = end = edit->cursorPosition();
    }
}

void CEdit::SetSel(int start, int end)
{
    auto* edit = qobject_cast<QLineEdit*>(GetWidget());
    if (edit == nullptr)
        return;
    const int length = static_cast<int>(edit->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    if (start == end)
        edit->setCursorPosition(start);
    else
        edit->setSelection(start, end - start);
}

void CEdit::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CEdit::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CEdit::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CEdit::OnPaste()
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
        edit->paste();
}
