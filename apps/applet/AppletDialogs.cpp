// The two page dialogs, control by control in dialog units, and the applet's other resources.
#include "apps/applet/AppletDialogs.h"

#include "apps/applet/HelpTexts.h"
#include "apps/applet/Resource.h"
#include "apps/applet/SmtpSetupDlg.h"
#include "port/ui/Dialogs.h"

namespace {

using Kind = DialogControlKind;

// Each row gives kind, id, text, then x, y, width and height. The status edit spans x 10 to 165
// and y 15 to 185, inside its group's 5 to 170 and 5 to 190. The four service buttons are 40 wide
// and start 55 apart, leaving gaps of 15. Labels have id 0 because the page never addresses them.
const DialogControl kAnalysisControls[] = {
    {Kind::groupBox, IDC_STATUS_GROUP, "Current Status", 5, 5, 165, 185},
    {Kind::scrollingReadOnlyEdit, IDC_STATUS, "", 10, 15, 155, 170},
    {Kind::groupBox, IDC_LOGS_GROUP, "Logs to Monitor", 175, 5, 65, 55},
    {Kind::check, IDC_SYSTEM, "System", 180, 15, 55, 10},
    {Kind::check, IDC_APPLICATION, "Application", 180, 30, 55, 10},
    {Kind::check, IDC_SECURITY, "Security", 180, 45, 55, 10},
    {Kind::groupBox, IDC_SCAN_GROUP, "Log Scan Period", 175, 65, 65, 50},
    {Kind::label, 0, "Days", 180, 78, 17, 8},
    {Kind::numberEdit, IDC_DAYS, "", 200, 75, 35, 14},
    {Kind::label, 0, "Plus", 180, 98, 14, 8},
    {Kind::edit, IDC_TIME, "", 200, 95, 35, 14},
    {Kind::hiddenButton, IDC_REFRESH, "Refresh Status", 180, 125, 55, 14},
    {Kind::button, IDC_TEST, "Test...", 180, 150, 55, 14},
    {Kind::groupBox, IDC_SERVICE_GROUP, "Service Control", 5, 195, 230, 35},
    {Kind::button, IDC_START, "Start", 19, 208, 40, 14},
    {Kind::button, IDC_STOP, "Stop", 74, 208, 40, 14},
    {Kind::button, IDC_INSTALL, "Install", 129, 208, 40, 14},
    {Kind::button, IDC_UNINSTALL, "Uninstall", 184, 208, 40, 14},
};

// The group boxes have id 0 here, unlike those of the analysis page, which need ids for their
// context help. The status labels end at x 176 + 56 = 232, just inside their group's edge at 125 +
// 110 = 235.
const DialogControl kNotificationControls[] = {
    {Kind::groupBox, 0, "Notification Methods", 10, 5, 100, 50},
    {Kind::check, IDC_SMTP_MAIL, "SMTP mail", 20, 20, 60, 10},
    {Kind::check, IDC_QIRL, "QIRL (Tavlink)", 20, 35, 60, 10},
    {Kind::groupBox, 0, "Notification Method Status", 125, 5, 110, 50},
    {Kind::label, 0, "SMTP mail", 135, 20, 35, 8},
    {Kind::label, 0, "Tavlink", 135, 35, 35, 8},
    {Kind::label, 0, ":", 170, 20, 8, 8},
    {Kind::label, 0, ":", 170, 35, 8, 8},
    // Wider than at home, up to the group's edge: this platform's fonts are wider in dialog units, and
    // "Not Configured" and "Server Problem" must show whole.
    {Kind::sunkenLabel, IDC_MAIL_STATUS, "", 176, 20, 56, 10},
    {Kind::sunkenLabel, IDC_TAVLINK_STATUS, "", 176, 35, 56, 10},
    {Kind::groupBox, 0, "QIRL Acknowledge Email Address", 10, 60, 225, 30},
    {Kind::edit, IDC_ACK_MAIL, "", 15, 70, 215, 14},
    {Kind::groupBox, 0, "Customer Profile Information", 10, 95, 225, 115},
    {Kind::multiLineEdit, IDC_CUSTOMER_INFO, "", 15, 105, 215, 100},
    {Kind::button, IDC_CONFIGURE_SMTP, "Configure SMTP...", 90, 215, 60, 14},
};

}  // namespace

void RegisterWyvoraResources()
{
    // The initializer of a local static runs on the first call alone, and other threads calling
    // meanwhile wait for it, so repeated calls register nothing twice.
    static const bool registered = [] {
        // Both pages are 244 by 235, which leaves room for their lowest rows: the service group
        // ends at 195 + 35 = 230, the mail button at 215 + 14 = 229.
        RegisterDialogResource(IDD_ANALYSIS, {"Auto Analysis", 244, 235, kAnalysisControls});
        RegisterDialogResource(IDD_NOTIFICATION, {"Notification", 244, 235, kNotificationControls});
        RegisterSmtpSetupDialog();
        RegisterAppletHelpTexts();
        return true;
    }();
    (void)registered;
}
