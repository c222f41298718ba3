// The mail settings dialog behind "Configure SMTP...": it shows the Main profile's SMTP.cfg, writes what
// is entered through the notification library, and the page then tests the new server.
#include "apps/applet/Resource.h"
#include "apps/applet/SmtpSetupDlg.h"
#include "parameters/ParameterManager.h"
#include "port/notify/SmtpConfig.h"
#include "tests/applet/AppletFixture.h"

#include <gtest/gtest.h>

namespace {

// Replaces the handler that runs in place of a shown dialog for as long as the object lives, then
// puts the previous one back. The tests use it to fill in the mail settings dialog and press OK,
// once through the notification page and once on the dialog alone. Afterwards they read the
// configuration file, which shows whether the input was stored or the old content kept.
struct DialogScript {
    explicit DialogScript(DialogHandler handler) : previous(SetDialogHandler(std::move(handler))) {}
    ~DialogScript() { SetDialogHandler(std::move(previous)); }
    DialogHandler previous;
};

TEST_F(AppletTest, ConfigureSmtpWritesTheMailSettingsAndTestsThemAgain)
{
    // The comment line is there to show that saving edits the existing file rather than writing a
    // new one; it must still be the first line afterwards.
    WriteFile(PMSMTPGetConfigFileName(nullptr), "# kept\nServer = old.example.org\n");
    int shown = 0;
    DialogScript script([&](CDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SMTP_SERVER), "old.example.org");
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SMTP_SECURITY)) << "STARTTLS by default";
        dialog.SetDlgItemText(IDC_SMTP_SERVER, "127.0.0.1");
        dialog.SetDlgItemText(IDC_SMTP_PORT, "1");
        dialog.SetDlgItemText(IDC_SMTP_FROM, "sorvik@example.org");
        // The blanks around both addresses and the comma are deliberate: the parsed list below
        // must hold the two addresses without them.
        dialog.SetDlgItemText(IDC_SMTP_TO, " ops@example.org , oncall@example.org ");
        dialog.OnOK();
        return IDOK;
    });
    DoubleClick([](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        EXPECT_EQ(page.GetDlgItemText(IDC_MAIL_STATUS), "Not Configured");
        page.ClickDlgItem(IDC_CONFIGURE_SMTP);
        EXPECT_EQ(page.GetDlgItemText(IDC_MAIL_STATUS), "Server Problem") << "nothing answers on port 1";
        // The dialog writes its own file at once, so the page has nothing to apply, and the Cancel
        // below does not take the new settings back.
        EXPECT_FALSE(sheet.IsDlgItemEnabled(ID_APPLY_NOW));
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(shown, 1);
    const std::string text = ReadFile(PMSMTPGetConfigFileName(nullptr));
    EXPECT_EQ(text.rfind("# kept\n", 0), 0u) << text;
    const ravelle::SmtpConfig config = ravelle::ParseSmtpConfig(text);
    EXPECT_EQ(config.server, "127.0.0.1");
    EXPECT_EQ(config.port, 1u);
    EXPECT_EQ(config.to, (std::vector<std::string>{"ops@example.org", "oncall@example.org"}));
}

TEST_F(AppletTest, MailSettingsThatCannotBeStoredKeepTheDialogOpen)
{
    WriteFile(PMSMTPGetConfigFileName(nullptr), "Server = old.example.org\n");
    MessageBoxScript boxes;
    DialogScript script([](CDialog& dialog) {
        // 70000 is above 65535, so the first OK stops at the port check with the first message
        // box.
        dialog.SetDlgItemText(IDC_SMTP_PORT, "70000");
        dialog.OnOK();
        // Emptying the port gets the second OK past that check, so that the tab in the sender is
        // what makes the write fail.
        dialog.SetDlgItemText(IDC_SMTP_PORT, "");
        dialog.SetDlgItemText(IDC_SMTP_FROM, "a@example.org\tBcc: b@example.org");
        dialog.OnOK();
        return IDCANCEL;
    });
    CSmtpSetupDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // One box for each refused OK. The second attempt is possible only because the first left the
    // dialog open.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "The port must be a number from 1 to 65535, or 0 for the default.");
    EXPECT_GE(boxes.Shown()[1].text.Find("could not be written"), 0);
    EXPECT_EQ(ReadFile(PMSMTPGetConfigFileName(nullptr)), "Server = old.example.org\n");
}

}  // namespace
