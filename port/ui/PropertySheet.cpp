/*
 * Shows a set of pages as tabs of one modal Qt dialog and turns tab and button clicks into calls
 * on the pages. DoModal builds the widgets, runs the dialog's loop and takes everything down
 * again, so m_pParts is non-null only during that time and the other methods use it to tell a
 * shown sheet from a waiting one. Tab changes go through TabChosen and Activate, where either page
 * can refuse; OK and Apply share ApplyPages. Page numbers index m_pages, the tabs and the host
 * widgets alike, so the three must keep the same order.
 */
#include "port/ui/PropertySheet.h"

#include "port/ui/DialogParts.h"
#include "port/ui/QtText.h"

#include <QBoxLayout>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// Empty unless SetPropertySheetHandler filled it; DoModal then waits for the user alone.
PropertySheetHandler& SheetScript()
{
    static PropertySheetHandler handler;
    return handler;
}

// The sheet's window: Escape and the close box are the Cancel button's.
class SheetWidget final : public QDialog {
public:
    SheetWidget(QWidget* parent, std::function<void()> cancel) : QDialog(parent), cancel(std::move(cancel)) {}
    // Qt calls this for Escape and the close box. The base reject is left out on purpose: the
    // dialog closes only if the cancel callback calls done, so a page's refusal keeps it open.
    void reject() override { cancel(); }

private:
    std::function<void()> cancel;
};

}  // namespace

// The widgets belong to their Qt parents, so deleting this record frees none of them. switching is
// set while a refused tab change is being undone; ended is set once OK or Cancel has gone through.
struct CPropertySheet::Parts {
    QDialog* dialog = nullptr;
    QTabWidget* tabs = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* help = nullptr;
    std::vector<QWidget*> hosts;
    QMetaObject::Connection tabChange;
    bool switching = false;
    bool ended = false;

    QPushButton* Button(UINT id) const
    {
        switch (id) {
        case IDOK:
            return ok;
        case IDCANCEL:
            return cancel;
        case ID_APPLY_NOW:
            return apply;
        case IDHELP:
            return help;
        default:
            return nullptr;
        }
    }
};

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_nCaption(captionId) {}

BOOL CPropertyPage::OnSetActive()
{
    // On the first activation OnInitDialog has just run, so the controls are not loaded a second
    // time. DoModal sets the flag again for the next showing.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::SetModified(BOOL changed)
{
    m_bModified = changed != FALSE;
    if (m_pSheet != nullptr)
        m_pSheet->PageChanged();
}

// Tries the string resource first, then the dialog resource's caption; if both are lacking the tab
// text is empty.
CString CPropertyPage::GetCaption() const
{
    CString caption;
    if (m_nCaption != 0 && caption.LoadString(m_nCaption))
        return caption;
    DialogResource resource{};
    if (FindDialogResource(GetTemplateId(), resource))
        caption = resource.caption;
    return caption;
}

// selectPage is not checked here; Build falls back to page 0 when no such page exists.
CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_nStartPage(static_cast<int>(selectPage))
{
    m_strCaption.LoadString(captionId);
    m_pParentWnd = parent;
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_nStartPage(static_cast<int>(selectPage))
{
    m_pParentWnd = parent;
}

CPropertySheet::~CPropertySheet()
{
    delete m_pParts;
}

// Must come before DoModal, as Build makes the tabs and hosts once from the list. Only the pointer
// is kept, so the page has to outlive its use by the sheet.
void CPropertySheet::AddPage(CPropertyPage* page)
{
    page->m_pSheet = this;
    page->m_pParentWnd = this;
    m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

// While the sheet is shown this can be -1, until a first page has accepted activation;
// GetActivePage then returns null.
int CPropertySheet::GetActiveIndex() const
{
    return m_pParts != nullptr ? m_nActive : m_nStartPage;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page)
{
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found != m_pages.end() ? SetActivePage(static_cast<int>(found - m_pages.begin())) : FALSE;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (GetPage(index) == nullptr)
        return FALSE;
    if (m_pParts == nullptr) {
        m_nStartPage = index;
        return TRUE;
    }
    // The tab widget signals the change before this call returns, so TabChosen has already run and
    // m_nActive tells whether the pages agreed. If page 0 is active and its OnKillActive refuses a
    // move to page 2, m_nActive stays 0 and the result is FALSE.
    m_pParts->tabs->setCurrentIndex(index);
    return m_nActive == index ? TRUE : FALSE;
}

void CPropertySheet::Build()
{
    m_pParts = new Parts;
    Parts& parts = *m_pParts;
    auto* dialog = new SheetWidget(DialogOwnerWidget(m_pParentWnd), [this] { OnCancelButton(); });
    parts.dialog = dialog;
    dialog->setWindowTitle(ToQString(m_strCaption));
    if ((m_psh.dwFlags & PSH_USEHICON) != 0 && m_psh.hIcon != nullptr)
        dialog->setWindowIcon(QIcon(QPixmap(m_psh.hIcon)));
    DialogUnits units(dialog->font());

    // Every page gets the room of the largest, as the tabs share one place.
    int cx = 0, cy = 0;
    // Width and height are taken separately: pages of 200 x 100 and 150 x 180 dialog units both
    // get 200 x 180.
    for (CPropertyPage* page : m_pages) {
        DialogResource resource{};
        if (FindDialogResource(page->GetTemplateId(), resource)) {
            cx = std::max(cx, resource.cx);
            cy = std::max(cy, resource.cy);
        }
    }
    parts.tabs = new QTabWidget(dialog);
    for (CPropertyPage* page : m_pages) {
        auto* host = new QWidget;
        host->setFixedSize(units.X(cx), units.Y(cy));
        parts.hosts.push_back(host);
        // addTab takes ownership of the host, which was created without a parent.
        parts.tabs->addTab(host, ToQString(page->GetCaption()));
    }

    auto button = [&](const char* text) {
        auto* pushButton = new QPushButton(ToQString(text), dialog);
        pushButton->setFixedSize(units.X(50), units.Y(14));
        return pushButton;
    };
    parts.ok = button("OK");
    parts.ok->setDefault(true);
    parts.cancel = button("Cancel");
    parts.apply = button("&Apply");
    parts.apply->setEnabled(false);
    parts.help = button("Help");
    parts.help->setVisible((m_psh.dwFlags & PSH_HASHELP) != 0);
    QObject::connect(parts.ok, &QPushButton::clicked, dialog, [this] { OnOkButton(); });
    QObject::connect(parts.cancel, &QPushButton::clicked, dialog, [this] { OnCancelButton(); });
    QObject::connect(parts.apply, &QPushButton::clicked, dialog, [this] { OnApplyButton(); });
    QObject::connect(parts.help, &QPushButton::clicked, dialog, [this] { OnHelpButton(); });

    auto* layout = new QVBoxLayout(dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(7));
    layout->addWidget(parts.tabs);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(4));
    buttons->addStretch(1);
    for (QPushButton* pushButton : {parts.ok, parts.cancel, parts.apply, parts.help})
        buttons->addWidget(pushButton);
    layout->addLayout(buttons);
    SetWidget(dialog);

    const int start = GetPage(m_nStartPage) != nullptr ? m_nStartPage : 0;
    // The starting tab is chosen before the signal is connected, so TabChosen does not run for it;
    // Activate is called directly below, with no previous page to ask.
    parts.tabs->setCurrentIndex(start);
    parts.tabChange =
        QObject::connect(parts.tabs, &QTabWidget::currentChanged, dialog, [this](int index) { TabChosen(index); });
    m_nActive = -1;
    if (!m_pages.empty())
        Activate(start);
}

int CPropertySheet::DoModal()
{
    Build();
    QDialog* dialog = m_pParts->dialog;
    if (PropertySheetHandler script = SheetScript()) {
        // A zero timer fires only once exec is running its loop, so the script meets a sheet that
        // is already shown. It holds its own copy of the handler.
        QTimer::singleShot(0, dialog, [this, script] {
            script(*this);
            if (!m_pParts->ended) {
                OnCancelButton();
                // A page may refuse the cancel through OnQueryCancel; the dialog is then ended
                // anyway, or exec would never return to the caller.
                if (!m_pParts->ended)
                    m_pParts->dialog->done(IDCANCEL);
            }
        });
    }
    const int result = dialog->exec() == IDOK ? IDOK : IDCANCEL;

    // Cut first, so that no tab change during the teardown reaches TabChosen and calls the pages.
    QObject::disconnect(m_pParts->tabChange);
    // Pages go back to their unopened state, so the same sheet can be shown again and each page's
    // window is built afresh on its first activation.
    for (CPropertyPage* page : m_pages) {
        page->DestroyWindow();
        page->m_bFirstSetActive = true;
        page->m_bModified = false;
    }
    DestroyWindow();
    delete m_pParts;
    m_pParts = nullptr;
    m_nActive = -1;
    return result;
}

// Qt has already switched tabs when this runs, so a refusal means switching back. The old page is
// asked to leave before the new one is asked to enter; if the new one refuses, m_nActive still
// names the old page, whose OnSetActive is not called again.
void CPropertySheet::TabChosen(int index)
{
    Parts& parts = *m_pParts;
    if (parts.switching || index == m_nActive)
        return;
    const int previous = m_nActive;
    if ((previous >= 0 && !m_pages[static_cast<std::size_t>(previous)]->OnKillActive()) || !Activate(index)) {
        parts.switching = true;
        parts.tabs->setCurrentIndex(previous);
        parts.switching = false;
    }
}

BOOL CPropertySheet::Activate(int index)
{
    Parts& parts = *m_pParts;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
    if (page->GetWidget() == nullptr)
        page->BuildOn(parts.hosts[static_cast<std::size_t>(index)]);
    // m_nActive changes only after the page accepts, which TabChosen and SetActivePage rely on to
    // detect a refusal.
    if (!page->OnSetActive())
        return FALSE;
    m_nActive = index;
    // Worked out anew for each activated page, because the page's own IDHELP handler can enable
    // the button as well as the sheet.
    CCmdUI help;
    help.m_nID = IDHELP;
    help.DoUpdate(this);
    parts.help->setEnabled(help.m_bEnabled || page->DispatchCmdMsg(IDHELP, CN_COMMAND, nullptr, true));
    return TRUE;
}

void CPropertySheet::PageChanged()
{
    if (m_pParts == nullptr)
        return;
    const bool modified =
        std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* page) { return page->m_bModified; });
    m_pParts->apply->setEnabled(modified);
}

// Only the active page needs OnKillActive here, as the others passed it when they were left. With
// pages 0, 1 and 2, where 1 was never opened and 2 refuses, page 0 is applied and marked
// unmodified, page 1 is skipped, page 2 is brought to the front and the result is false. Pages
// already applied are not rolled back.
bool CPropertySheet::ApplyPages()
{
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && !active->OnKillActive())
        return false;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        CPropertyPage* page = m_pages[i];
        if (page->GetWidget() == nullptr)
            continue;
        if (!page->OnApply()) {
            SetActivePage(static_cast<int>(i));
            return false;
        }
        page->m_bModified = false;
    }
    PageChanged();
    return true;
}

void CPropertySheet::OnOkButton()
{
    if (!ApplyPages())
        return;
    m_pParts->ended = true;
    m_pParts->dialog->done(IDOK);
}

// Only the active page can refuse, and it is asked before any page is reset, so a refusal leaves
// them all untouched.
void CPropertySheet::OnCancelButton()
{
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && !active->OnQueryCancel())
        return;
    for (CPropertyPage* page : m_pages)
        if (page->GetWidget() != nullptr)
            page->OnReset();
    m_pParts->ended = true;
    m_pParts->dialog->done(IDCANCEL);
}

void CPropertySheet::OnApplyButton()
{
    // A handler on the sheet replaces the standard step, so it must apply the pages itself.
    if (!DispatchCmdMsg(ID_APPLY_NOW, CN_COMMAND, nullptr, false))
        ApplyPages();
}

void CPropertySheet::OnHelpButton()
{
    if (!DispatchCmdMsg(IDHELP, CN_COMMAND, nullptr, false))
        if (CPropertyPage* page = GetActivePage())
            page->DispatchCmdMsg(IDHELP, CN_COMMAND, nullptr, false);
}

// Goes through the real buttons, so pressing a disabled one, such as Apply with no modified page,
// does nothing. m_pParts stays valid after OK or Cancel until exec returns in DoModal.
void CPropertySheet::PressButton(int button)
{
    if (m_pParts == nullptr)
        return;
    switch (button) {
    case PSBTN_OK:
        m_pParts->ok->click();
        break;
    case PSBTN_APPLYNOW:
        m_pParts->apply->click();
        break;
    case PSBTN_CANCEL:
        m_pParts->cancel->click();
        break;
    case PSBTN_HELP:
        m_pParts->help->click();
        break;
    default:
        break;
    }
}

// Changes the text only: the button still runs OnCancelButton, and the next Build names it
// "Cancel" again.
void CPropertySheet::CancelToClose()
{
    if (m_pParts != nullptr)
        m_pParts->cancel->setText(QStringLiteral("Close"));
}

BOOL CPropertySheet::IsDlgItemEnabled(UINT id) const
{
    if (m_pParts == nullptr)
        return FALSE;
    QPushButton* button = m_pParts->Button(id);
    return button != nullptr && button->isEnabled() ? TRUE : FALSE;
}

// The text includes the mnemonic mark, so the Apply button gives "&Apply".
CString CPropertySheet::GetDlgItemText(UINT id) const
{
    if (m_pParts == nullptr)
        return CString();
    QPushButton* button = m_pParts->Button(id);
    return button != nullptr ? FromQString(button->text()) : CString();
}

PropertySheetHandler SetPropertySheetHandler(PropertySheetHandler handler)
{
    PropertySheetHandler previous = std::move(SheetScript());
    SheetScript() = std::move(handler);
    return previous;
}
