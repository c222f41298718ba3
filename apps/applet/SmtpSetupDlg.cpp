/*
 * Shows the mail settings, checks what was typed and stores it. The constructor reads the file
 * into m_config, OnInitDialog moves m_config into the controls, and OnOK collects the controls in
 * a local copy that replaces m_config only after it was written. RegisterSmtpSetupDialog supplies
 * the template that the constructor names only by its id, so it has to run before the dialog is
 * shown. Hook ties the dialog to the notification library's setup request.
 */
#include "apps/applet/SmtpSetupDlg.h"

#include "apps/applet/Resource.h"
#include "parameters/ParameterManager.h"
#include "port/notify/Notify.h"

#include <sstream>

IMPLEMENT_DYNAMIC(CSmtpSetupDlg, CDialog)

namespace {

constexpr const char* kCaption = "Mail Settings";

const DialogControl kControls[] = {
    {DialogControlKind::label, 0, "Server:", 7, 9, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_SERVER, "", 70, 7, 150, 12},
    {DialogControlKind::label, 0, "Port (0: default):", 7, 25, 60, 8},
    {DialogControlKind::numberEdit, IDC_SMTP_PORT, "", 70, 23, 40, 12},
    {DialogControlKind::label, 0, "Security:", 7, 41, 60, 8},
    {DialogControlKind::radio, IDC_SMTP_SECURITY, "STARTTLS", 70, 40, 50, 10},
    {DialogControlKind::radio, IDC_SMTP_SECURITY + 100, "TLS", 125, 40, 40, 10},
    {DialogControlKind::radio, IDC_SMTP_SECURITY + 200, "None", 170, 40, 40, 10},
    {DialogControlKind::label, 0, "From:", 7, 57, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_FROM, "", 70, 55, 150, 12},
    {DialogControlKind::label, 0, "To (a, b, ...):", 7, 73, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_TO, "", 70, 71, 150, 12},
    {DialogControlKind::label, 0, "User:", 7, 89, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_USER, "", 70, 87, 150, 12},
    {DialogControlKind::label, 0, "Password file:", 7, 105, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_PASSWORD_FILE, "", 70, 103, 150, 12},
    {DialogControlKind::label, 0, "CA file:", 7, 121, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_CA_FILE, "", 70, 119, 150, 12},
    {DialogControlKind::label, 0, "QIRL gateway:", 7, 137, 60, 8},
    {DialogControlKind::edit, IDC_SMTP_GATEWAY, "", 70, 135, 150, 12},
    {DialogControlKind::defaultButton, IDOK, "OK", 115, 158, 50, 14},
    {DialogControlKind::button, IDCANCEL, "Cancel", 170, 158, 50, 14},
};

// Index i pairs a radio button with a security value, both when the dialog is filled and when it
// is read. The two arrays must keep the same order and length, and the ids must match the radio
// rows of kControls.
constexpr UINT kSecurityIds[] = {IDC_SMTP_SECURITY, IDC_SMTP_SECURITY + 100, IDC_SMTP_SECURITY + 200};
constexpr ravelle::SmtpSecurity kSecurities[] = {
    ravelle::SmtpSecurity::StartTls, ravelle::SmtpSecurity::Tls, ravelle::SmtpSecurity::None};

std::string Text(const CDialog& dialog, UINT id)
{
    CString text = dialog.GetDlgItemText(id);
    text.TrimLeft();
    text.TrimRight();
    return std::string(static_cast<LPCTSTR>(text));
}

std::string JoinRecipients(const std::vector<std::string>& to)
{
    std::string joined;
    for (const std::string& address : to)
        joined += (joined.empty() ? "" : ", ") + address;
    return joined;
}

// Empty parts are dropped, so "a, ,b," gives "a" and "b", and a text of blanks gives an empty
// list. Blanks inside a part stay.
std::vector<std::string> SplitRecipients(const std::string& text)
{
    std::vector<std::string> to;
    std::stringstream list(text);
    for (std::string address; std::getline(list, address, ',');) {
        const size_t first = address.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        to.push_back(address.substr(first, address.find_last_not_of(" \t") - first + 1));
    }
    return to;
}

}  // namespace

void RegisterSmtpSetupDialog()
{
    RegisterDialogResource(IDD_SMTP_SETUP, {kCaption, 230, 180, kControls});
}

CSmtpSetupDlg::CSmtpSetupDlg() : CDialog(IDD_SMTP_SETUP)
{
    const char* path = PMSMTPGetConfigFileName(nullptr);
    m_path = path != nullptr ? path : "";
    // When the reader yields nothing, the dialog starts from default settings. An empty m_path
    // also leaves the defaults, and later makes OnOK report that it cannot save.
    if (!m_path.empty())
        m_config = ravelle::ReadSmtpConfig(m_path).value_or(ravelle::SmtpConfig{});
}

BOOL CSmtpSetupDlg::OnInitDialog()
{
    SetDlgItemText(IDC_SMTP_SERVER, m_config.server.c_str());
    // A port of 0 stands for the default and shows as an empty field, which OnOK reads back as 0.
    SetDlgItemText(IDC_SMTP_PORT, m_config.port != 0 ? std::to_string(m_config.port).c_str() : "");
    for (size_t i = 0; i < std::size(kSecurityIds); ++i)
        CheckDlgButton(kSecurityIds[i], m_config.security == kSecurities[i]);
    SetDlgItemText(IDC_SMTP_FROM, m_config.from.c_str());
    SetDlgItemText(IDC_SMTP_TO, JoinRecipients(m_config.to).c_str());
    SetDlgItemText(IDC_SMTP_USER, m_config.user.c_str());
    SetDlgItemText(IDC_SMTP_PASSWORD_FILE, m_config.passwordFile.c_str());
    SetDlgItemText(IDC_SMTP_CA_FILE, m_config.caFile.c_str());
    SetDlgItemText(IDC_SMTP_GATEWAY, m_config.qirlGateway.c_str());
    return TRUE;
}

void CSmtpSetupDlg::OnOK()
{
    // Starting from m_config carries over whatever the controls do not set, and a failed check or
    // write leaves m_config as it was.
    ravelle::SmtpConfig config = m_config;
    config.server = Text(*this, IDC_SMTP_SERVER);
    const std::string port = Text(*this, IDC_SMTP_PORT);
    unsigned long number = 0;
    // A character that is not a digit sets 65536 and so ends the loop as out of range. A number
    // that grows past 65535 ends it too: "700000" stops at 70000, long before number could
    // overflow. An empty field leaves 0.
    for (size_t i = 0; i < port.size() && number <= 65535; ++i)
        number = port[i] >= '0' && port[i] <= '9' ? number * 10 + static_cast<unsigned long>(port[i] - '0') : 65536;
    if (number > 65535) {
        MessageBox(GetSafeHwnd(),
                   "The port must be a number from 1 to 65535, or 0 for the default.",
                   kCaption,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    config.port = static_cast<unsigned>(number);
    // With no button checked, the security taken over from m_config stays.
    for (size_t i = 0; i < std::size(kSecurityIds); ++i)
        if (IsDlgButtonChecked(kSecurityIds[i]))
            config.security = kSecurities[i];
    config.from = Text(*this, IDC_SMTP_FROM);
    config.to = SplitRecipients(Text(*this, IDC_SMTP_TO));
    config.user = Text(*this, IDC_SMTP_USER);
    config.passwordFile = Text(*this, IDC_SMTP_PASSWORD_FILE);
    config.caFile = Text(*this, IDC_SMTP_CA_FILE);
    config.qirlGateway = Text(*this, IDC_SMTP_GATEWAY);
    if (m_path.empty() || !ravelle::WriteSmtpConfig(m_path, config)) {
        const CString text = CString("The mail settings could not be written to ") +
                             (m_path.empty() ? CString("SMTP.cfg") : CString(m_path.c_str())) + ".";
        MessageBox(GetSafeHwnd(), text, kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_config = config;
    CDialog::OnOK();
}

CSmtpSetupDlg::Hook::Hook()
{
    SetSMTPSetupHook([] {
        CSmtpSetupDlg dialog;
        // OnOK reaches CDialog::OnOK only after a successful write, so true tells the library that
        // settings were stored.
        return dialog.DoModal() == IDOK;
    });
}

CSmtpSetupDlg::Hook::~Hook()
{
    // Clears the hook rather than putting an earlier one back, so Hook scopes must not be nested.
    SetSMTPSetupHook({});
}
