// The popup texts of the pages' context help (ours), by help id.
#include "apps/applet/HelpTexts.h"

#include "apps/applet/Resource.h"
#include "port/ui/ContextHelp.h"

namespace {

// Each text is keyed by the id that HelpId makes from a dialog and a control. The pages attach the
// same ids to their controls in OnInitDialog, from their kHelpControls lists, so a new control
// needs both an entry there and a row here, with the same dialog and control ids. At present every
// control in those two lists has a row. The Test button and the customer information box are in
// neither place.
const ContextHelpText kTexts[] = {
    {HelpId(IDD_ANALYSIS, IDC_STATUS_GROUP), "The state of the automatic analysis service and its own status report."},
    {HelpId(IDD_ANALYSIS, IDC_STATUS),
     "Whether the service is installed and running, and, while it runs, the status report it sends. The "
     "report is fetched again whenever the service announces a change."},
    {HelpId(IDD_ANALYSIS, IDC_LOGS_GROUP),
     "The event logs the service watches. A running service is restarted to take a change."},
    {HelpId(IDD_ANALYSIS, IDC_SYSTEM), "Analyse the records of the System log."},
    {HelpId(IDD_ANALYSIS, IDC_APPLICATION),
     "Analyse the records of the Application log. The test event is written there."},
    {HelpId(IDD_ANALYSIS, IDC_SECURITY), "Analyse the records of the Security log."},
    {HelpId(IDD_ANALYSIS, IDC_SCAN_GROUP),
     "How far back the service reads the logs when it starts: days plus hours, minutes and seconds."},
    {HelpId(IDD_ANALYSIS, IDC_DAYS), "Whole days of the scan period (up to 9999)."},
    {HelpId(IDD_ANALYSIS, IDC_TIME),
     "Hours, minutes and seconds of the scan period. Type digits; they overwrite the time in place."},
    {HelpId(IDD_ANALYSIS, IDC_REFRESH), "Reads the service's state and status report again."},
    {HelpId(IDD_ANALYSIS, IDC_SERVICE_GROUP), "Install, start, stop and remove the automatic analysis service."},
    {HelpId(IDD_ANALYSIS, IDC_START), "Starts the service, after saving the logs and the scan period."},
    {HelpId(IDD_ANALYSIS, IDC_STOP), "Stops the service."},
    {HelpId(IDD_ANALYSIS, IDC_INSTALL), "Installs the service to start with the system. It is not started."},
    {HelpId(IDD_ANALYSIS, IDC_UNINSTALL), "Stops and removes the service."},
    {HelpId(IDD_NOTIFICATION, IDC_SMTP_MAIL), "Mail each finding to the recipients of the mail settings."},
    {HelpId(IDD_NOTIFICATION, IDC_QIRL),
     "Log a service call for each finding through the Tavlink link. Needs an acknowledge mail address."},
    {HelpId(IDD_NOTIFICATION, IDC_MAIL_STATUS), "Whether mail is set up and its server answers."},
    {HelpId(IDD_NOTIFICATION, IDC_TAVLINK_STATUS), "Whether the Tavlink link is installed and set up."},
    {HelpId(IDD_NOTIFICATION, IDC_ACK_MAIL), "The address that receives the acknowledgement of each service call."},
    {HelpId(IDD_NOTIFICATION, IDC_CONFIGURE_SMTP), "Opens the mail settings: server, security, sender and recipients."},
};

}  // namespace

// RegisterWyvoraResources calls this inside its run-once initializer, so the table is registered a
// single time on that path.
void RegisterAppletHelpTexts()
{
    // The table and its string literals have static lifetime, so they stay valid until the program
    // ends.
    RegisterContextHelpTexts(kTexts);
}
