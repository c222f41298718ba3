/*
 * Edits how findings are notified: by mail, by QIRL, with the acknowledge address and the customer
 * profile that go with it. The constructor loads the settings and tests the methods' status, so
 * the texts are ready before a window exists. Edits set one flag per setting, and Apply writes
 * just the flagged ones, also after the window has gone. The address is checked twice, when QIRL
 * is turned on and again before it is stored.
 */
#include "apps/applet/NotificationPage.h"

#include "apps/applet/NotificationTexts.h"
#include "apps/applet/PageHelp.h"
#include "apps/applet/Resource.h"
#include "parameters/NotifySettings.h"
#include "parameters/ParameterManager.h"
#include "port/afx/MessageBox.h"
#include "port/notify/Notify.h"
#include "port/ui/ContextHelp.h"
#include "port/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CNotificationPage, CPropertyPage)

namespace {

// Bits of one mask: a stored 3 turns on both methods, a stored 2 QIRL alone.
constexpr DWORD TypeMail = 1;
constexpr DWORD TypeQirl = 2;

constexpr UINT kHelpControls[] = {
    IDC_SMTP_MAIL,
    IDC_QIRL,
    IDC_MAIL_STATUS,
    IDC_TAVLINK_STATUS,
    IDC_ACK_MAIL,
    IDC_CONFIGURE_SMTP,
};

constexpr const char* kQirlMessage = "A valid email address is required before you\nmay enable QIRL notification.";
constexpr const char* kQirlCaption = "QIRL Setup Error";
constexpr const char* kNotSavedCaption = "Settings Not Saved";
// Ours: the address goes into the headers of the service's mails.
constexpr const char* kAckMailRefused =
    "The QIRL acknowledge email address was not saved: it must be one address with a single \"@\", "
    "no spaces or control characters, and at most 254 characters.";

}  // namespace

CNotificationPage::CNotificationPage() : CPropertyPage(IDD_NOTIFICATION)
{
    DWORD types = 0;
    if (PMGetNotTypes(types)) {
        m_nMail = (types & TypeMail) != 0 ? 1 : 0;
        m_nQirl = (types & TypeQirl) != 0 ? 1 : 0;
    }
    if (const char* address = PMQIRLGetAckMail())
        m_strAckMail = address;
    m_strCustomerInfo = LoadCustomerInfo();
    // The loaded texts are kept so that OnDlgNotify can tell the user's edits from text the page
    // puts into the controls itself.
    m_strLoadedAckMail = m_strAckMail;
    m_strLoadedCustomerInfo = m_strCustomerInfo;
    NameParameterManagerNotifySettings();
    // For configured mail this contacts the server, so constructing the page can take as long as
    // that test.
    RefreshMethodStatus();
}

BOOL CNotificationPage::OnInitDialog()
{
    for (UINT id : kHelpControls)
        SetDlgItemContextHelpId(id, HelpId(IDD_NOTIFICATION, id));
    SetTimer(HelpModeTimer, HelpModePollMs);
    return CPropertyPage::OnInitDialog();
}

void CNotificationPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_QIRL, m_nQirl);
    DDX_Check(pDX, IDC_SMTP_MAIL, m_nMail);
    DDX_Text(pDX, IDC_TAVLINK_STATUS, m_strTavlinkStatus);
    DDX_Text(pDX, IDC_MAIL_STATUS, m_strMailStatus);
    DDX_Text(pDX, IDC_CUSTOMER_INFO, m_strCustomerInfo);
    DDX_Text(pDX, IDC_ACK_MAIL, m_strAckMail);
}

void CNotificationPage::RefreshMethodStatus()
{
    // The server is tested only when mail is configured; a null result from the test means that it
    // found no problem.
    if (!IsSMTPConfigured())
        m_strMailStatus = "Not Configured";
    else
        m_strMailStatus = TestSMTPServer(MailTestMs) == nullptr ? "OK" : "Server Problem";
    if (!IsTVLInstalled())
        m_strTavlinkStatus = "Not Installed";
    else
        m_strTavlinkStatus = IsTVLValid() ? "OK" : "Not Configured";
}

void CNotificationPage::OnDlgCommand(UINT id)
{
    switch (id) {
    case IDC_SMTP_MAIL:
        m_bTypesChanged = true;
        SetModified(TRUE);
        break;
    case IDC_QIRL:
        OnQirl();
        break;
    case IDC_CONFIGURE_SMTP:
        OnConfigureSmtp();
        break;
    default:
        CPropertyPage::OnDlgCommand(id);
        break;
    }
}

void CNotificationPage::OnDlgNotify(UINT id, UINT code)
{
    if (code != EN_CHANGE)
        return;
    // Text the page loads itself changes nothing: only text that differs from the settings does.
    if (id == IDC_ACK_MAIL && GetDlgItemText(IDC_ACK_MAIL) != m_strLoadedAckMail) {
        m_bAckMailChanged = true;
        SetModified(TRUE);
    } else if (id == IDC_CUSTOMER_INFO && GetDlgItemText(IDC_CUSTOMER_INFO) != m_strLoadedCustomerInfo) {
        m_bCustomerInfoChanged = true;
        SetModified(TRUE);
    }
}

void CNotificationPage::OnQirl()
{
    // The click has already changed the box, so the exchange brings in its new state along with
    // the address as typed, saved or not.
    UpdateData(TRUE);
    // Turning QIRL on needs an address that can go into the mails' headers.
    if (m_nQirl == 0 || (!m_strAckMail.IsEmpty() && IsUsableAckMailAddress(m_strAckMail))) {
        m_bTypesChanged = true;
        SetModified(TRUE);
        return;
    }
    MessageBox(GetSafeHwnd(), kQirlMessage, kQirlCaption, MB_OK);
    // The refused box is cleared in the member and copied back to the control. The change flag
    // keeps its value, because this click changed nothing to save.
    m_nQirl = 0;
    UpdateData(FALSE);
    GotoDlgCtrl(IDC_ACK_MAIL);
}

void CNotificationPage::OnConfigureSmtp()
{
    // If the dialog reports no success, the status stays as it is and the server is not tested
    // again.
    if (!SMTPSetup())
        return;
    // Text being edited must reach the members first, or UpdateData(FALSE) below would replace it
    // with the older values.
    UpdateData(TRUE);
    CWaitCursor wait;
    RefreshMethodStatus();
    UpdateData(FALSE);
}

HWND CNotificationPage::MessageOwner() const
{
    // The sheet's OK applies after its windows have gone: the box then belongs to the window the sheet
    // was shown over (none in the Control Panel's host).
    if (GetSafeHwnd() != nullptr)
        return GetSafeHwnd();
    // Without a main window the owner is null, and the box is shown with no owner.
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

void CNotificationPage::Warn(const char* setting)
{
    CString text;
    text.Format("The %s could not be saved.", setting);
    MessageBox(MessageOwner(), text, kNotSavedCaption, MB_OK | MB_ICONEXCLAMATION);
}

void CNotificationPage::Apply()
{
    // The three settings are written independently: a failure is reported and the next one is
    // still tried.
    if (m_bTypesChanged) {
        m_bTypesChanged = false;
        if (!PMSetNotTypes((m_nMail != 0 ? TypeMail : 0) | (m_nQirl != 0 ? TypeQirl : 0)))
            Warn("notification methods");
    }
    if (m_bCustomerInfoChanged) {
        m_bCustomerInfoChanged = false;
        // The baseline moves only after a successful write, so it keeps matching what is stored.
        if (PMQIRLSetCustInfo(m_strCustomerInfo))
            m_strLoadedCustomerInfo = m_strCustomerInfo;
        else
            Warn("customer profile information");
    }
    if (m_bAckMailChanged) {
        // An empty address skips the check and is written like any other, which lets the user
        // remove a stored one.
        m_bAckMailChanged = false;
        // The address goes into mail headers: one that could break them is not stored.
        if (!m_strAckMail.IsEmpty() && !IsUsableAckMailAddress(m_strAckMail))
            MessageBox(MessageOwner(), kAckMailRefused, kNotSavedCaption, MB_OK | MB_ICONEXCLAMATION);
        else if (PMQIRLSetAckMail(m_strAckMail))
            m_strLoadedAckMail = m_strAckMail;
        else
            Warn("QIRL acknowledge email address");
    }
}

void CNotificationPage::OnTimer(UINT_PTR id)
{
    if (id == HelpModeTimer)
        m_bHelpMode = IsContextHelpCursor();
    CPropertyPage::OnTimer(id);
}

void CNotificationPage::WinHelp(DWORD data, UINT command)
{
    ShowPageHelp(*this, m_bHelpMode, data, command);
}
