#include "port/ui/Dialogs.h"

#include "port/afx/MessageBox.h"
#include "port/ui/QtText.h"
#include "port/ui/WinApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <mutex>

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CFindReplaceDialog, CWnd)

namespace {

std::mutex resourceLock;
std::map<UINT, DialogResource>& DialogResources()
{
    static std::map<UINT, DialogResource> resources;
    return resources;
}

DialogHandler& DialogScript()
{
    static DialogHandler handler;
    return handler;
}

FileDialogHandler& FileDialogScript()
{
    static FileDialogHandler handler;
    return handler;
}

QWidget* ParentWidget(CWnd* parent)
{
    if (parent != nullptr && parent->GetWidget() != nullptr)
        return parent->GetWidget()->window();
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetWidget() : nullptr;
}

// Dialog units: x in quarters of the average width of the letters, y in eighths of the font height.
struct DialogUnits {
    double bx;
    double by;
    explicit DialogUnits(const QFont& font)
    {
        QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        bx = metrics.horizontalAdvance(letters) / 52.0;
        by = metrics.height();
    }
    int X(int units) const { return static_cast<int>(units * bx / 4 + 0.5); }
    int Y(int units) const { return static_cast<int>(units * by / 8 + 0.5); }
};

constexpr const char* kControlIdProperty = "sorvikControlId";

// The dialog's window: Escape and the close box go to the dialog's handlers, as at home.
class DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog* owner, QWidget* parent, bool modeless) : QDialog(parent), owner(owner), modeless(modeless) {}
    CDialog* owner;
    bool modeless;

    void reject() override
    {
        if (owner != nullptr)
            owner->OnCancel();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!modeless || owner == nullptr) {
            QDialog::closeEvent(event);
            return;
        }
        event->ignore();
        owner->SendMessage(WM_CLOSE);
    }
};

}  // namespace

void RegisterDialogResource(UINT id, const DialogResource& resource)
{
    std::lock_guard<std::mutex> guard(resourceLock);
    DialogResources()[id] = resource;
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplate(templateId)
{
    m_pParentWnd = parent;
}

CDialog::~CDialog()
{
    if (auto* dialog = static_cast<DialogWidget*>(Dialog()))
        dialog->owner = nullptr;
}

QDialog* CDialog::Dialog() const
{
    return static_cast<QDialog*>(GetWidget());
}

BOOL CDialog::Build(bool modeless)
{
    DialogResource resource{};
    {
        std::lock_guard<std::mutex> guard(resourceLock);
        auto found = DialogResources().find(m_nTemplate);
        if (found == DialogResources().end())
            return FALSE;
        resource = found->second;
    }
    auto* dialog = new DialogWidget(this, ParentWidget(m_pParentWnd), modeless);
    dialog->setWindowTitle(ToQString(resource.caption));
    DialogUnits units(dialog->font());
    dialog->setFixedSize(units.X(resource.cx), units.Y(resource.cy));
    for (const DialogControl& control : resource.controls) {
        QWidget* widget = nullptr;
        switch (control.kind) {
        case DialogControlKind::label:
            widget = new QLabel(ToQString(control.text), dialog);
            break;
        case DialogControlKind::icon: {
            auto* label = new QLabel(dialog);
            label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
            widget = label;
            break;
        }
        case DialogControlKind::edit:
            widget = new QLineEdit(ToQString(control.text), dialog);
            break;
        case DialogControlKind::readOnlyEdit: {
            auto* edit = new QLineEdit(ToQString(control.text), dialog);
            edit->setReadOnly(true);
            widget = edit;
            break;
        }
        case DialogControlKind::readOnlyMultiLineEdit: {
            auto* edit = new QPlainTextEdit(ToQString(control.text), dialog);
            edit->setReadOnly(true);
            widget = edit;
            break;
        }
        case DialogControlKind::button:
        case DialogControlKind::defaultButton: {
            auto* button = new QPushButton(ToQString(control.text), dialog);
            button->setDefault(control.kind == DialogControlKind::defaultButton);
            const UINT id = control.id;
            QObject::connect(button, &QPushButton::clicked, dialog, [this, id] {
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
                button = new QRadioButton(ToQString(control.text), dialog);
            else
                button = new QCheckBox(ToQString(control.text), dialog);
            const UINT id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, dialog, [this, id] { OnDlgCommand(id); });
            widget = button;
            break;
        }
        }
        widget->setProperty(kControlIdProperty, control.id);
        if (control.kind == DialogControlKind::hiddenCheck)
            widget->hide();
        widget->setGeometry(units.X(control.x), units.Y(control.y), units.X(control.cx), units.Y(control.cy));
    }
    SetWidget(dialog);
    if (!OnInitDialog()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

int CDialog::DoModal()
{
    if (!Build(false))
        return -1;
    int result;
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
    m_bModeless = true;
    if (!Build(true))
        return FALSE;
    if (windowModal)
        Dialog()->setWindowModality(Qt::WindowModal);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    if (Dialog() == nullptr)
        return;
    if (m_bModeless)
        Dialog()->hide();
    else
        Dialog()->done(result);
}

QWidget* CDialog::Control(UINT id) const
{
    if (Dialog() == nullptr)
        return nullptr;
    for (QWidget* widget : Dialog()->findChildren<QWidget*>())
        if (widget->property(kControlIdProperty).toUInt() == id)
            return widget;
    return nullptr;
}

void CDialog::CheckDlgButton(UINT id, BOOL checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(id)))
        button->setChecked(checked != FALSE);
}

BOOL CDialog::IsDlgButtonChecked(UINT id) const
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    return button != nullptr && button->isChecked() ? TRUE : FALSE;
}

void CDialog::EnableDlgItem(UINT id, BOOL enable)
{
    if (QWidget* widget = Control(id))
        widget->setEnabled(enable != FALSE);
}

BOOL CDialog::IsDlgItemEnabled(UINT id) const
{
    QWidget* widget = Control(id);
    return widget != nullptr && widget->isEnabled() ? TRUE : FALSE;
}

void CDialog::ClickDlgItem(UINT id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(id)))
        button->click();
}

void CDialog::SetDlgItemText(UINT id, LPCTSTR text)
{
    if (Dialog() == nullptr)
        return;
    for (QWidget* widget : Dialog()->findChildren<QWidget*>()) {
        if (widget->property(kControlIdProperty).toUInt() != id)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ToQString(text));
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(ToQString(text));
        else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget))
            multi->setPlainText(ToQString(text));
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(ToQString(text));
    }
}

CString CDialog::GetDlgItemText(UINT id) const
{
    if (Dialog() == nullptr)
        return CString();
    for (QWidget* widget : Dialog()->findChildren<QWidget*>()) {
        if (widget->property(kControlIdProperty).toUInt() != id)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            return FromQString(label->text());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return FromQString(edit->text());
        if (auto* multi = qobject_cast<QPlainTextEdit*>(widget))
            return FromQString(multi->toPlainText());
        if (auto* button = qobject_cast<QPushButton*>(widget))
            return FromQString(button->text());
    }
    return CString();
}

DialogHandler SetDialogHandler(DialogHandler handler)
{
    DialogHandler previous = std::move(DialogScript());
    DialogScript() = std::move(handler);
    return previous;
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
    if (FileDialogScript())
        return FileDialogScript()(*this);
    // "Name (*.a)|*.a|All Files (*.*)|*.*||" becomes "Name (*.a);;All Files (*)".
    QStringList filters;
    const QStringList parts = ToQString(m_strFilter).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString name = parts[i];
        int open = static_cast<int>(name.indexOf(QLatin1Char('(')));
        if (open >= 0)
            name = name.left(open).trimmed();
        filters.append(QStringLiteral("%1 (%2)").arg(name, patterns));
    }
    QWidget* parent = ParentWidget(nullptr);
    QString title = ToQString(m_strTitle);
    QString chosen;
    if (m_bOpenFileDialog) {
        chosen =
            QFileDialog::getOpenFileName(parent, title, ToQString(m_strPathName), filters.join(QStringLiteral(";;")));
    } else {
        QFileDialog::Options options;
        if ((m_dwFlags & OFN_OVERWRITEPROMPT) == 0)
            options |= QFileDialog::DontConfirmOverwrite;
        chosen = QFileDialog::getSaveFileName(
            parent, title, ToQString(m_strPathName), filters.join(QStringLiteral(";;")), nullptr, options);
    }
    if (chosen.isEmpty())
        return IDCANCEL;
    m_strPathName = FromQString(chosen);
    return IDOK;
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
    m_dwFlags = flags & ~(FR_FINDNEXT | FR_DIALOGTERM);
    m_pOwner = parent;
    m_pParentWnd = parent;
    auto* dialog = new QDialog(ParentWidget(parent));
    dialog->setWindowTitle(QStringLiteral("Find"));
    dialog->setModal(false);
    DialogUnits units(dialog->font());
    dialog->setFixedSize(units.X(236), units.Y(62));
    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), dialog);
    label->setGeometry(units.X(4), units.Y(8), units.X(42), units.Y(8));
    auto* edit = new QLineEdit(ToQString(findWhat), dialog);
    edit->setObjectName(QStringLiteral("findWhat"));
    edit->setGeometry(units.X(47), units.Y(7), units.X(128), units.Y(12));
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
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->close(); });
    QObject::connect(dialog, &QDialog::finished, dialog, [this] {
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
    Notify(FR_FINDNEXT);
}

void CFindReplaceDialog::Notify(DWORD flags)
{
    static const UINT findMessage = RegisterWindowMessage(FINDMSGSTRING);
    m_dwFlags = (m_dwFlags & ~(FR_FINDNEXT | FR_DIALOGTERM)) | flags;
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(findMessage, 0, reinterpret_cast<LPARAM>(this));
}

void CFindReplaceDialog::PostNcDestroy()
{
    delete this;
}
