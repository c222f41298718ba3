/*
 * Turns registered dialog resources into Qt widgets and runs them as modal dialogs, modeless
 * dialogs or pages on another widget. Building places the controls, tags each with its id,
 * attaches the window and then runs OnInitDialog, which loads the controls from the members. Later
 * calls find a control again by that id tag, and Qt signals come back as OnOK, OnCancel,
 * OnDlgCommand or OnDlgNotify. UpdateData drives the exchange in both directions, and a failed
 * validation leaves it by an exception. The file and find dialogs stand apart from the resources,
 * and process-wide handlers can answer modal and file dialogs in place of the user.
 */
#include "port/ui/Dialogs.h"

#include "port/afx/MessageBox.h"
#include "port/ui/ContextHelp.h"
#include "port/ui/ControlParts.h"
#include "port/ui/DialogParts.h"
#include "port/ui/QtText.h"
#include "port/ui/WinApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QValidator>

#include <cstdint>
#include <map>
#include <mutex>

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CFindReplaceDialog, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// Guards the resource map. RegisterDialogResource and FindDialogResource take it before they call
// DialogResources(), which does no locking itself.
std::mutex resourceLock;
std::map<UINT, DialogResource>& DialogResources()
{
    // Being local to the function, the map is built on first use, so a resource can be registered
    // during static initialization of another source file.
    static std::map<UINT, DialogResource> resources;
    return resources;
}

DialogHandler& DialogScript()
{
    // Empty until SetDialogHandler fills it, and DoModal takes an empty handler to mean that the
    // user answers. No lock guards it, so set it on the thread that runs the dialogs.
    static DialogHandler handler;
    return handler;
}

FileDialogHandler& FileDialogScript()
{
    static FileDialogHandler handler;
    return handler;
}

// The dynamic property that ties a widget to its resource id. PlaceControls writes it; DialogItem,
// SetDlgItemText and GetDlgItemText search by it.
constexpr const char* kControlIdProperty = "sorvikControlId";

// The dialog's window: Escape and the close box go to the dialog's handlers, as at home.
class DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog* owner, QWidget* parent, bool modeless) : QDialog(parent), owner(owner), modeless(modeless) {}
    CDialog* owner;
    bool modeless;

    void reject() override
    {
        // QDialog calls reject() for Escape. The base version is not called, so the dialog stays
        // open unless OnCancel ends it. The owner is null once the CDialog is destroyed, and
        // Escape then does nothing.
        if (owner != nullptr)
            owner->OnCancel();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // For a modal dialog the base handler calls reject(), so the close box ends in OnCancel
        // too, and an OnCancel that leaves the dialog visible also refuses the close.
        if (!modeless || owner == nullptr) {
            QDialog::closeEvent(event);
            return;
        }
        // Qt must not hide the window by itself here: the close is refused and WM_CLOSE decides
        // what becomes of the dialog.
        event->ignore();
        owner->SendMessage(WM_CLOSE);
    }
};

// A multi-line edit's text ends its lines with CR LF, as at home; Qt's editor keeps LF alone.
QString FromEditLineEnds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Expects text with bare LF, as QPlainTextEdit returns it. Text that already holds CR LF would
// come out with CR CR LF.
QString ToEditLineEnds(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A digits-only edit drops the other characters typed, as the home style does; pastes pass.
class TypedDigitsOnly final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Returning true swallows the key. Backspace, Enter and control combinations yield no text
        // or an unprintable character, so they pass; "7" passes and "a" is dropped.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return text.size() == 1 && text[0].isPrint() && !text[0].isDigit();
    }
};

// A failed exchange, from CDataExchange::Fail to UpdateData.
struct DataExchangeFailure {};

// An edit's limit as at home: typing stops at it, text the program sets is not cut (Qt's maxLength
// would cut both, and the length check of the exchange could never fail).
class TypedLengthLimit final : public QValidator {
public:
    TypedLengthLimit(int count, QObject* parent) : QValidator(parent), count(count) {}
    // With count 5, a fifth character is Acceptable and a sixth Invalid, which makes QLineEdit
    // refuse the edit. setText is not refused, so text that is too long can still reach the check
    // in DDV_MaxChars.
    State validate(QString& input, int&) const override { return input.size() <= count ? Acceptable : Invalid; }

private:
    int count;
};

}  // namespace

QWidget* DialogOwnerWidget(CWnd* parent)
{
    // A parent without a widget counts as no parent. The result can be null when there is no main
    // window either, and the dialog then has no owner.
    if (parent != nullptr && parent->GetWidget() != nullptr)
        return parent->GetWidget()->window();
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetWidget() : nullptr;
}

void RegisterDialogResource(UINT id, const DialogResource& resource)
{
    std::lock_guard<std::mutex> guard(resourceLock);
    // A second registration of an id replaces the first. The copy is shallow: the caption, the
    // control array and the control texts must stay alive as long as dialogs may be built from
    // them.
    DialogResources()[id] = resource;
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplate(templateId)
{
    // Just remembers the id and the parent. No window exists until DoModal, Create or BuildOn, and
    // a missing resource shows up there.
    m_pParentWnd = parent;
}

CDialog::~CDialog()
{
    // Cuts the window's link back to this object, so that a late Escape or close does not call
    // into a destroyed dialog. DialogWidget has no Q_OBJECT, hence dynamic_cast and not
    // qobject_cast; for a page the cast gives null.
    if (auto* dialog = dynamic_cast<DialogWidget*>(GetWidget()))
        dialog->owner = nullptr;
}

QDialog* CDialog::Dialog() const
{
    return qobject_cast<QDialog*>(GetWidget());  // null for a sheet's page
}

BOOL FindDialogResource(UINT id, DialogResource& resource)
{
    std::lock_guard<std::mutex> guard(resourceLock);
    auto found = DialogResources().find(id);
    if (found == DialogResources().end())
        return FALSE;
    // Copied out so that the lock is released before the caller builds controls and runs handlers.
    resource = found->second;
    return TRUE;
}

// Shared by DoModal and Create. FALSE means that the resource is unknown or that OnInitDialog
// refused; in the second case the window is already destroyed again.
BOOL CDialog::Build(bool modeless)
{
    DialogResource resource{};
    if (!FindDialogResource(m_nTemplate, resource))
        return FALSE;
    auto* dialog = new DialogWidget(this, DialogOwnerWidget(m_pParentWnd), modeless);
    dialog->setWindowTitle(ToQString(resource.caption));
    DialogUnits units(dialog->font());
    dialog->setFixedSize(units.X(resource.cx), units.Y(resource.cy));
    PlaceControls(dialog, resource);
    // The window has to be attached before OnInitDialog, because DialogItem searches the attached
    // widget and would find no control for UpdateData(FALSE).
    SetWidget(dialog);
    if (!OnInitDialog()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::BuildOn(QWidget* host)
{
    DialogResource resource{};
    if (!FindDialogResource(m_nTemplate, resource))
        return FALSE;
    // A plain QWidget, not a QDialog, so Dialog() is null for a page and EndDialog does nothing on
    // it.
    auto* page = new QWidget(host);
    DialogUnits units(page->font());
    page->setFixedSize(units.X(resource.cx), units.Y(resource.cy));
    PlaceControls(page, resource);
    SetWidget(page);
    page->show();
    // Unlike Build, a FALSE from OnInitDialog is passed on here without destroying the page.
    return OnInitDialog();
}

// Makes each control a direct child of host, tags it with its id and places it. Signals are
// connected with host as context, so the connections end with host. It runs before the window is
// attached, so the initial texts come from the resource and the members' values follow in
// OnInitDialog.
void CDialog::PlaceControls(QWidget* host, const DialogResource& resource)
{
    // Uses the host's own font, the same one the callers sized the host with, so that controls and
    // window scale alike. With an average letter width of 6 pixels, 50 units across give 50 * 6 /
    // 4 = 75 pixels.
    DialogUnits units(host->font());
    for (const DialogControl& control : resource.controls) {
        QWidget* widget = nullptr;
        const UINT id = control.id;
        switch (control.kind) {
        case DialogControlKind::label:
            widget = new QLabel(ToQString(control.text), host);
            break;
        case DialogControlKind::icon: {
            auto* label = new QLabel(host);
            label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
            widget = label;
            break;
        }
        case DialogControlKind::edit: {
            auto* edit = new QLineEdit(ToQString(control.text), host);
            // Connected after the constructor has set the text, so the resource's text raises no
            // EN_CHANGE. Text set later does, including that from UpdateData(FALSE) in
            // OnInitDialog, so an OnDlgNotify override must cope with controls that are not loaded
            // yet.
            QObject::connect(edit, &QLineEdit::textChanged, host, [this, id] { OnDlgNotify(id, EN_CHANGE); });
            widget = edit;
            break;
        }
        case DialogControlKind::readOnlyEdit: {
            auto* edit = new QLineEdit(ToQString(control.text), host);
            edit->setReadOnly(true);
            widget = edit;
            break;
        }
        case DialogControlKind::readOnlyMultiLineEdit: {
            auto* edit = new QPlainTextEdit(FromEditLineEnds(ToQString(control.text)), host);
            edit->setReadOnly(true);
            widget = edit;
            break;
        }
        case DialogControlKind::numberEdit: {
            auto* edit = new QLineEdit(ToQString(control.text), host);
            // The edit owns the filter, which therefore goes away with it.
            edit->installEventFilter(new TypedDigitsOnly(edit));
            QObject::connect(edit, &QLineEdit::textChanged, host, [this, id] { OnDlgNotify(id, EN_CHANGE); });
            widget = edit;
            break;
        }
        case DialogControlKind::multiLineEdit:
        case DialogControlKind::scrollingReadOnlyEdit: {
            auto* edit = new QPlainTextEdit(FromEditLineEnds(ToQString(control.text)), host);
            edit->setReadOnly(control.kind == DialogControlKind::scrollingReadOnlyEdit);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab moves on to the next control, as in the single-line edits, and does not insert a
            // tab character.
            edit->setTabChangesFocus(true);
            if (control.kind == DialogControlKind::multiLineEdit)
                QObject::connect(edit, &QPlainTextEdit::textChanged, host, [this, id] { OnDlgNotify(id, EN_CHANGE); });
            widget = edit;
            break;
        }
        case DialogControlKind::sunkenLabel: {
            auto* label = new QLabel(ToQString(control.text), host);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            widget = label;
            break;
        }
        case DialogControlKind::button:
        case DialogControlKind::hiddenButton:
        case DialogControlKind::defaultButton: {
            auto* button = new QPushButton(ToQString(control.text), host);
            button->setDefault(control.kind == DialogControlKind::defaultButton);
            // OK and Cancel go to their virtual handlers and never reach OnDlgCommand. The id is
            // captured by value because the control it comes from is a loop variable.
            QObject::connect(button, &QPushButton::clicked, host, [this, id] {
                if (id == IDOK)
                    OnOK();
                else if (id == IDCANCEL)
                    OnCancel();
                else
                    OnDlgCommand(id);
            });
            widget = button;
            break;
        }
        case DialogControlKind::radio:
        case DialogControlKind::check:
        case DialogControlKind::hiddenCheck: {
            QAbstractButton* button = nullptr;
            if (control.kind == DialogControlKind::radio)
                button = new QRadioButton(ToQString(control.text), host);
            else
                button = new QCheckBox(ToQString(control.text), host);
            // Uses clicked and not toggled: CheckDlgButton changes the state without calling
            // OnDlgCommand, so loading the controls does not look like a user's choice. Radio
            // buttons are siblings under host, which Qt treats as one exclusive group, whatever
            // group box surrounds them.
            QObject::connect(button, &QAbstractButton::clicked, host, [this, id] { OnDlgCommand(id); });
            widget = button;
            break;
        }
        case DialogControlKind::groupBox:
            widget = new QGroupBox(ToQString(control.text), host);
            widget->lower();  // the controls it frames stay clickable
            break;
        case DialogControlKind::multiSelectListBox: {
            auto* list = new QListWidget(host);
            list->setSelectionMode(QAbstractItemView::MultiSelection);
            // Raised for changes by the program as well, so CListBox::SetSel leads to
            // LBN_SELCHANGE too.
            QObject::connect(
                list, &QListWidget::itemSelectionChanged, host, [this, id] { OnDlgNotify(id, LBN_SELCHANGE); });
            widget = list;
            break;
        }
        case DialogControlKind::tree:
            widget = NewDialogTree(host);
            break;
        case DialogControlKind::comboBox:
            widget = NewDialogComboBox(host);
            break;
        }
        widget->setProperty(kControlIdProperty, id);
        if (control.kind == DialogControlKind::hiddenCheck || control.kind == DialogControlKind::hiddenButton)
            widget->hide();
        widget->setGeometry(units.X(control.x), units.Y(control.y), units.X(control.cx), units.Y(control.cy));
    }
}

// Returns -1 when no dialog could be built, which includes an OnInitDialog that returned FALSE.
// The window is gone on return, so callers read the results from the members that OnOK saved, not
// from the controls.
int CDialog::DoModal()
{
    if (!Build(false))
        return -1;
    int result;
    // The handler gets the dialog after OnInitDialog and without an event loop. What it returns is
    // the result, even if it called OnOK or EndDialog with another value.
    if (DialogScript())
        result = DialogScript()(*this);
    else
        result = Dialog()->exec();
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent, BOOL windowModal)
{
    m_nTemplate = templateId;
    if (parent != nullptr)
        m_pParentWnd = parent;
    // Set before Build, because OnInitDialog may call EndDialog, which picks hide() or done() by
    // this flag.
    m_bModeless = true;
    if (!Build(true))
        return FALSE;
    // Qt applies a new modality when a window is next shown, so it is set before the caller shows
    // the dialog.
    if (windowModal)
        Dialog()->setWindowModality(Qt::WindowModal);
    return TRUE;
}

// An override should call this one or UpdateData(FALSE) itself, otherwise the controls keep the
// resource's texts.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

// Runs DoDataExchange with a fresh CDataExchange. On a failed save the members exchanged up to
// that point keep their new values, including the one that failed its check; nothing is rolled
// back.
BOOL CDialog::UpdateData(BOOL save)
{
    CDataExchange dx(this, save);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        // The DDX_ functions note their control's id before they touch it, so this is the control
        // whose validation failed.
        if (QWidget* control = DialogItem(*this, dx.m_idLastControl))
            control->setFocus();
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    // Without a QDialog, as before building or for a page, there is nothing to end.
    if (Dialog() == nullptr)
        return;
    // A modeless dialog has no exec() waiting for a result, so the result is dropped and the
    // window is kept for another ShowWindow. For a modal one done() makes exec() return the
    // result.
    if (m_bModeless)
        Dialog()->hide();
    else
        Dialog()->done(result);
}

// Returns the first child that carries the id, or null when there is no window or no match. A
// child without the property reads as 0, so the lookup is meaningful for ids other than 0.
QWidget* DialogItem(const CDialog& dialog, UINT id)
{
    if (dialog.GetWidget() == nullptr)
        return nullptr;
    for (QWidget* widget : dialog.GetWidget()->findChildren<QWidget*>())
        if (widget->property(kControlIdProperty).toUInt() == id)
            return widget;
    return nullptr;
}

void CDialog::CheckDlgButton(UINT id, BOOL checked)
{
    // Qt does not let the checked button of an exclusive group be unchecked. To clear a radio
    // button that has siblings, check another one; passing FALSE for it has no effect.
    if (auto* button = qobject_cast<QAbstractButton*>(DialogItem(*this, id)))
        button->setChecked(checked != FALSE);
}

BOOL CDialog::IsDlgButtonChecked(UINT id) const
{
    auto* button = qobject_cast<QAbstractButton*>(DialogItem(*this, id));
    return button != nullptr && button->isChecked() ? TRUE : FALSE;
}

void CDialog::EnableDlgItem(UINT id, BOOL enable)
{
    if (QWidget* widget = DialogItem(*this, id))
        widget->setEnabled(enable != FALSE);
}

void CDialog::GotoDlgCtrl(UINT id)
{
    QWidget* widget = DialogItem(*this, id);
    if (widget == nullptr)
        return;
    widget->setFocus();
    // Applies to single-line edits; a multi-line edit gets the focus and keeps its selection.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

void CDialog::SetDlgItemContextHelpId(UINT id, DWORD helpId)
{
    SetContextHelpId(DialogItem(*this, id), helpId);
}

BOOL CDialog::IsDlgItemEnabled(UINT id) const
{
    QWidget* widget = DialogItem(*this, id);
    return widget != nullptr && widget->isEnabled() ? TRUE : FALSE;
}

void CDialog::ClickDlgItem(UINT id)
{
    // click() runs the same clicked connection as the mouse, including the toggle of a check box.
    // Qt ignores it on a disabled button, just as for the user.
    if (auto* button = qobject_cast<QAbstractButton*>(DialogItem(*this, id)))
        button->click();
}

// Goes on after a match, so every control that shares the id gets the text. Check boxes, radio
// buttons, lists, trees and combo boxes fit none of the casts and stay unchanged.
void CDialog::SetDlgItemText(UINT id, LPCTSTR text)
{
    if (GetWidget() == nullptr)
        return;
    for (QWidget* widget : GetWidget()->findChildren<QWidget*>()) {
        if (widget->property(kControlIdProperty).toUInt() != id)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ToQString(text));
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(ToQString(text));
        else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
            multi->setPlainText(FromEditLineEnds(ToQString(text)));
            // As at home, text set by the program shows from its first line, the caret before it.
            multi->moveCursor(QTextCursor::Start);
        } else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(ToQString(text));
    }
}

// Returns the text of the first control with the id that is a label, edit or push button, and an
// empty string if there is none.
CString CDialog::GetDlgItemText(UINT id) const
{
    if (GetWidget() == nullptr)
        return CString();
    for (QWidget* widget : GetWidget()->findChildren<QWidget*>()) {
        if (widget->property(kControlIdProperty).toUInt() != id)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            return FromQString(label->text());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return FromQString(edit->text());
        // Text set as "a\r\nb" is held as "a\nb" and read back as "a\r\nb", so a line end counts
        // as two characters in the member.
        if (auto* multi = qobject_cast<QPlainTextEdit*>(widget))
            return FromQString(ToEditLineEnds(multi->toPlainText()));
        if (auto* button = qobject_cast<QPushButton*>(widget))
            return FromQString(button->text());
    }
    return CString();
}

// Hands back the previous handler so that the caller can restore it. An empty handler makes
// DoModal wait for the user again.
DialogHandler SetDialogHandler(DialogHandler handler)
{
    DialogHandler previous = std::move(DialogScript());
    DialogScript() = std::move(handler);
    return previous;
}

void CDataExchange::Fail()
{
    // Unwinds out of DoDataExchange, so the exchanges after the failed one do not run. UpdateData
    // catches it; call Fail from within an exchange that UpdateData started.
    throw DataExchangeFailure{};
}

void DDX_Check(CDataExchange* dx, UINT id, int& value)
{
    // Noted first, so that a failure after this call puts the focus on the right control.
    dx->m_idLastControl = id;
    if (dx->m_bSaveAndValidate)
        value = dx->m_pDlgWnd->IsDlgButtonChecked(id) ? 1 : 0;
    else
        dx->m_pDlgWnd->CheckDlgButton(id, value != 0 ? TRUE : FALSE);
}

void DDX_Text(CDataExchange* dx, UINT id, CString& value)
{
    dx->m_idLastControl = id;
    if (dx->m_bSaveAndValidate)
        value = dx->m_pDlgWnd->GetDlgItemText(id);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

// Finds its edit through m_idLastControl, so it has to follow directly after the DDX_Text of the
// same control.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count)
{
    if (!dx->m_bSaveAndValidate) {
        // Each load installs a validator, owned by the edit. A multi-line edit is no QLineEdit and
        // gets no typing limit, so for it the check on saving does the work.
        if (auto* edit = qobject_cast<QLineEdit*>(DialogItem(*dx->m_pDlgWnd, dx->m_idLastControl)))
            edit->setValidator(new TypedLengthLimit(count, edit));
        return;
    }
    // A text of exactly count characters passes: with count 10, ten are accepted and eleven bring
    // up the message.
    if (value.GetLength() <= count)
        return;
    CString limit;
    limit.Format("%d", count);
    CString prompt("Please enter no more than %1 characters.");
    prompt.Replace("%1", limit);
    // The message comes before Fail, which does not return. The focus moves to the edit once the
    // message box is closed.
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    dx->Fail();
}

namespace {

QListWidget* ListWidget(const CListBox& box)
{
    // Null until DDX_Control has bound the box, which is why the CListBox methods test it and fall
    // back to doing nothing or to an empty result.
    return qobject_cast<QListWidget*>(box.GetWidget());
}

}  // namespace

void DDX_Control(CDataExchange* dx, UINT id, CListBox& control)
{
    dx->m_idLastControl = id;
    auto* list = qobject_cast<QListWidget*>(DialogItem(*dx->m_pDlgWnd, id));
    // Binds in both directions of the exchange, but just when the widget differs: repeated
    // UpdateData calls keep the binding, and a newly built dialog gets a new one.
    if (list != nullptr && control.GetWidget() != list)
        control.SetWidget(list);
}

void CListBox::ResetContent()
{
    if (QListWidget* list = ListWidget(*this))
        list->clear();
}

int CListBox::AddString(LPCTSTR text)
{
    QListWidget* list = ListWidget(*this);
    if (list == nullptr)
        return -1;
    list->addItem(ToQString(text));
    // The list is not sorted, so a new item goes to the end: the third item added gets index 2.
    return list->count() - 1;
}

int CListBox::GetCount() const
{
    QListWidget* list = ListWidget(*this);
    return list != nullptr ? list->count() : 0;
}

void CListBox::SetSel(int index, BOOL select)
{
    QListWidget* list = ListWidget(*this);
    if (list == nullptr)
        return;
    // An index past the end matches no row and changes nothing.
    for (int row = 0; row < list->count(); ++row)
        if (index == -1 || row == index)
            list->item(row)->setSelected(select != FALSE);
}

BOOL CListBox::GetSel(int index) const
{
    QListWidget* list = ListWidget(*this);
    // QListWidget returns null for an index out of range, so such an index counts as not selected.
    QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
    return item != nullptr && item->isSelected() ? TRUE : FALSE;
}

int CListBox::GetSelCount() const
{
    // Passing the row count as the maximum lets the loop reach every row, and the null array makes
    // it count without storing.
    return GetSelItems(GetCount(), nullptr);
}

// With rows 1, 3 and 4 selected and maxItems 2, items receives 1 and 3 and the result is 2. The
// array needs room for maxItems entries unless it is null.
int CListBox::GetSelItems(int maxItems, int* items) const
{
    QListWidget* list = ListWidget(*this);
    int found = 0;
    for (int row = 0; list != nullptr && row < list->count() && found < maxItems; ++row) {
        if (!list->item(row)->isSelected())
            continue;
        if (items != nullptr)
            items[found] = row;
        ++found;
    }
    return found;
}

void CListBox::GetText(int index, CString& text) const
{
    QListWidget* list = ListWidget(*this);
    QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
    text = item != nullptr ? FromQString(item->text()) : CString();
}

CFileDialog::CFileDialog(BOOL open, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* /*parent*/)
    : m_bOpenFileDialog(open),
      m_strDefaultExt(defaultExt),
      m_strFilter(filter),
      m_strPathName(fileName),
      m_dwFlags(flags)
{
}

int CFileDialog::DoModal()
{
    // Drops the paths of an earlier run, so that GetStartPosition does not offer them after a
    // cancel.
    m_paths.clear();
    if (FileDialogScript()) {
        const int result = FileDialogScript()(*this);
        // Brings both results into line: a handler may set the single path or the list, and
        // callers can read either one.
        if (m_paths.empty() && !m_strPathName.IsEmpty())
            m_paths.push_back(m_strPathName);
        else if (!m_paths.empty())
            m_strPathName = m_paths.front();
        return result;
    }
    // "Name (*.a)|*.a|All Files (*.*)|*.*||" becomes "Name (*.a);;All Files (*)".
    QStringList filters;
    const QStringList parts = ToQString(m_strFilter).split(QLatin1Char('|'));
    // The parts come in pairs of name and patterns, and the "||" at the end yields an empty name
    // that stops the loop. An odd part left over is not read.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        // Qt separates patterns by spaces, so "*.a;*.b" becomes "*.a *.b". "*.*" becomes "*"
        // because Qt would take the dot literally and hide names without one.
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString name = parts[i];
        int open = static_cast<int>(name.indexOf(QLatin1Char('(')));
        // Cuts the patterns shown in the name, since Qt reads them from the parentheses that are
        // appended below.
        if (open >= 0)
            name = name.left(open).trimmed();
        filters.append(QStringLiteral("%1 (%2)").arg(name, patterns));
    }
    QWidget* parent = DialogOwnerWidget(nullptr);
    QString title = ToQString(m_strTitle);
    QString chosen;
    if (m_bOpenFileDialog && (m_dwFlags & OFN_ALLOWMULTISELECT) != 0) {
        const QStringList names =
            QFileDialog::getOpenFileNames(parent, title, ToQString(m_strPathName), filters.join(QStringLiteral(";;")));
        for (const QString& name : names)
            m_paths.push_back(FromQString(name));
        // A cancel leaves m_strPathName as it was, and m_paths stays empty.
        if (names.isEmpty())
            return IDCANCEL;
        m_strPathName = m_paths.front();
        return IDOK;
    }
    if (m_bOpenFileDialog) {
        chosen =
            QFileDialog::getOpenFileName(parent, title, ToQString(m_strPathName), filters.join(QStringLiteral(";;")));
    } else {
        QFileDialog::Options options;
        // Qt asks before overwriting by default, so the option is needed when the flag is absent.
        if ((m_dwFlags & OFN_OVERWRITEPROMPT) == 0)
            options |= QFileDialog::DontConfirmOverwrite;
        chosen = QFileDialog::getSaveFileName(
            parent, title, ToQString(m_strPathName), filters.join(QStringLiteral(";;")), nullptr, options);
    }
    if (chosen.isEmpty())
        return IDCANCEL;
    m_strPathName = FromQString(chosen);
    m_paths.push_back(m_strPathName);
    return IDOK;
}

// A position is the next path's index plus one.
POSITION CFileDialog::GetStartPosition() const
{
    // Index 0 is stored as 1 because a null position means the end.
    return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    // With two paths, position 1 gives path 0 and moves to 2; position 2 gives path 1 and becomes
    // null. A null position wraps to a huge index here, but the test below catches it before any
    // access.
    const auto index = reinterpret_cast<std::uintptr_t>(pos) - 1;
    if (pos == nullptr || index >= m_paths.size()) {
        pos = nullptr;
        return CString();
    }
    pos = index + 1 < m_paths.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_paths[index];
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    FileDialogHandler previous = std::move(FileDialogScript());
    FileDialogScript() = std::move(handler);
    return previous;
}

CFindReplaceDialog::CFindReplaceDialog() = default;

BOOL CFindReplaceDialog::Create(
    BOOL /*findDialogOnly*/, LPCTSTR findWhat, LPCTSTR /*replaceWith*/, DWORD flags, CWnd* parent)
{
    // The two event flags are cleared so that FindNext and IsTerminating are FALSE until Notify
    // sets one of them.
    m_dwFlags = flags & ~(FR_FINDNEXT | FR_DIALOGTERM);
    m_pOwner = parent;
    m_pParentWnd = parent;
    auto* dialog = new QDialog(DialogOwnerWidget(parent));
    dialog->setWindowTitle(QStringLiteral("Find"));
    dialog->setModal(false);
    DialogUnits units(dialog->font());
    dialog->setFixedSize(units.X(236), units.Y(62));
    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), dialog);
    label->setGeometry(units.X(4), units.Y(8), units.X(42), units.Y(8));
    auto* edit = new QLineEdit(ToQString(findWhat), dialog);
    // GetFindString and ClickFindNext look the edit up by this name, so the three places must
    // agree.
    edit->setObjectName(QStringLiteral("findWhat"));
    edit->setGeometry(units.X(47), units.Y(7), units.X(128), units.Y(12));
    // The buddy makes the label's mnemonic, Alt+N, move the focus to the edit.
    label->setBuddy(edit);
    auto* matchCase = new QCheckBox(QStringLiteral("Match &case"), dialog);
    matchCase->setGeometry(units.X(4), units.Y(42), units.X(64), units.Y(12));
    matchCase->setChecked((flags & FR_MATCHCASE) != 0);
    matchCase->setVisible((flags & FR_HIDEMATCHCASE) == 0);
    auto* findNext = new QPushButton(QStringLiteral("&Find Next"), dialog);
    findNext->setDefault(true);
    findNext->setGeometry(units.X(182), units.Y(5), units.X(50), units.Y(14));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setGeometry(units.X(182), units.Y(23), units.X(50), units.Y(14));
    QObject::connect(matchCase, &QCheckBox::toggled, dialog, [this](bool on) {
        m_dwFlags = on ? (m_dwFlags | FR_MATCHCASE) : (m_dwFlags & ~FR_MATCHCASE);
    });
    QObject::connect(findNext, &QPushButton::clicked, dialog, [this] { Notify(FR_FINDNEXT); });
    // close() ends in QDialog's reject(), as Escape does, so Cancel, Escape and the close box all
    // arrive at the finished signal below.
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->close(); });
    QObject::connect(dialog, &QDialog::finished, dialog, [this] {
        // The owner is told first, while the dialog and its text still exist. DestroyWindow leads
        // to PostNcDestroy, which deletes this object, so nothing may use a member after it.
        Notify(FR_DIALOGTERM);
        DestroyWindow();
    });
    SetWidget(dialog);
    dialog->show();
    edit->setFocus();
    return TRUE;
}

CString CFindReplaceDialog::GetFindString() const
{
    auto* edit = GetWidget() != nullptr ? GetWidget()->findChild<QLineEdit*>(QStringLiteral("findWhat")) : nullptr;
    return edit != nullptr ? FromQString(edit->text()) : CString();
}

void CFindReplaceDialog::ClickFindNext(LPCTSTR text)
{
    if (auto* edit = GetWidget() != nullptr ? GetWidget()->findChild<QLineEdit*>(QStringLiteral("findWhat")) : nullptr)
        edit->setText(ToQString(text));
    // Notifies the owner even when no window exists; GetFindString is then empty.
    Notify(FR_FINDNEXT);
}

void CFindReplaceDialog::Notify(DWORD flags)
{
    static const UINT findMessage = RegisterWindowMessage(FINDMSGSTRING);
    // Replaces the previous event and keeps the options: match case with find next is 0x0C, and a
    // following FR_DIALOGTERM gives 0x44.
    m_dwFlags = (m_dwFlags & ~(FR_FINDNEXT | FR_DIALOGTERM)) | flags;
    // The owner receives the dialog's address as lParam. After a terminating message it has to
    // drop its pointer, because the object is deleted next.
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(findMessage, 0, reinterpret_cast<LPARAM>(this));
}

void CFindReplaceDialog::PostNcDestroy()
{
    // The object must therefore be created with new, and its owner must not delete it as well.
    delete this;
}
