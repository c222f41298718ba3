// The applet's entry and sheet: the Control Panel's messages, the double-click, Apply Now and Cancel.
#include "apps/applet/CPlApplet.h"
#include "apps/applet/Resource.h"
#include "parameters/ParameterManager.h"
#include "tests/applet/AppletFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Exercises the applet from the Control Panel's side: first the bare CPlApplet messages, then
// whole sessions with the sheet. A session hands DoubleClick a function that operates the open
// sheet and must finish by pressing OK or Cancel. Stored settings and the fake manager's counters
// are compared afterwards, since a changed analysis setting and a restarted service are effects
// that the sheet's own controls do not show. Values that a page should load are stored before the
// double-click.
TEST(AppletEntry, AnswersTheControlPanelsMessages)
{
    EXPECT_EQ(CPlApplet(nullptr, CPL_INIT, 0, 0), 1);
    EXPECT_EQ(CPlApplet(nullptr, CPL_GETCOUNT, 0, 0), 1);
    CPLINFO info{-1, -1, -1, -1};
    EXPECT_EQ(CPlApplet(nullptr, CPL_INQUIRE, 0, reinterpret_cast<intptr_t>(&info)), 0);
    EXPECT_EQ(info.idIcon, 131);
    EXPECT_EQ(info.idName, 12000);
    EXPECT_EQ(info.idInfo, 12001);
    EXPECT_EQ(info.lData, 0);
    CPLINFO untouched{7, 7, 7, 7};
    EXPECT_EQ(CPlApplet(nullptr, CPL_NEWINQUIRE, 0, reinterpret_cast<intptr_t>(&untouched)), 1);
    EXPECT_EQ(untouched.idIcon, 7);
    EXPECT_EQ(untouched.lData, 7);
    EXPECT_EQ(CPlApplet(nullptr, CPL_SELECT, 0, 0), 1);
    EXPECT_EQ(CPlApplet(nullptr, CPL_STOP, 0, 0), 0);
    EXPECT_EQ(CPlApplet(nullptr, CPL_EXIT, 0, 0), 0);
    EXPECT_EQ(CPlApplet(nullptr, 99, 0, 0), 1);
    EXPECT_EQ(sizeof(CPLINFO), 16u);
}

TEST_F(AppletTest, ADoubleClickFirstOpensTheSheet)
{
    // The checks inside the function count only if it is called, so the flag proves that the sheet
    // really opened.
    bool shown = false;
    EXPECT_EQ(DoubleClick([&](CANotSheet& sheet) {
                  shown = true;
                  EXPECT_EQ(sheet.GetWindowText(), "Automatic Analysis & Notification Manager");
                  EXPECT_EQ(sheet.GetPageCount(), 2);
                  EXPECT_EQ(sheet.GetActivePage(), &sheet.m_analysisPage);
                  EXPECT_EQ(sheet.m_analysisPage.GetCaption(), "Auto Analysis");
                  EXPECT_EQ(sheet.m_notificationPage.GetCaption(), "Notification");
                  EXPECT_EQ(sheet.m_analysisPage.GetDlgItemText(IDC_STATUS), "Service is:\r\n   Not Installed");
                  sheet.PressButton(PSBTN_CANCEL);
              }),
              0);
    EXPECT_TRUE(shown);
}

TEST_F(AppletTest, ApplyWithOnlyTheNotificationPageChangedLeavesTheServiceAlone)
{
    // A running service is the case that matters: with a stopped one, the zero counters below
    // would prove little.
    manager.installed = true;
    manager.state = SERVICE_RUNNING;
    DoubleClick([&](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        sheet.m_notificationPage.ClickDlgItem(IDC_SMTP_MAIL);
        EXPECT_TRUE(sheet.IsDlgItemEnabled(ID_APPLY_NOW));
        sheet.PressButton(PSBTN_APPLYNOW);
        // Once something has been applied, Cancel can no longer undo it, so its button reads
        // "Close"; Apply Now is disabled again until the next change.
        EXPECT_EQ(sheet.GetDlgItemText(IDCANCEL), "Close");
        EXPECT_FALSE(sheet.IsDlgItemEnabled(ID_APPLY_NOW));
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(manager.controls, 0);
    EXPECT_EQ(manager.starts, 0);
    DWORD types = 0;
    ASSERT_TRUE(PMGetNotTypes(types));
    EXPECT_EQ(types, 1u) << "Cancel keeps what Apply wrote";
}

TEST_F(AppletTest, OkAfterOnlyLookingWritesNothingAndRestartsNothing)
{
    // These values pass through a conversion on their way to the page: the period is split into
    // one day and 01:01:01, and the customer information has line ends. A page that took its own
    // filling for a user's edit would enable Apply Now.
    ASSERT_TRUE(PMAASetScavengeTime(90061));
    ASSERT_TRUE(PMQIRLSetAckMail("ops@example.com"));
    ASSERT_TRUE(PMQIRLSetCustInfo("Site 4\r\nRack 2"));
    manager.installed = true;
    manager.state = SERVICE_RUNNING;
    // The time of the last write also reveals a file rewritten with the same values, which
    // comparing the settings would miss.
    const auto settings = std::filesystem::last_write_time(State("Analysis/AASettings.cfg"));
    DoubleClick([&](CANotSheet& sheet) {
        // Visiting the second page makes sure that it has been filled too, before OK is pressed.
        sheet.SetActivePage(1);
        EXPECT_EQ(sheet.m_notificationPage.GetDlgItemText(IDC_ACK_MAIL), "ops@example.com");
        sheet.SetActivePage(0);
        EXPECT_FALSE(sheet.IsDlgItemEnabled(ID_APPLY_NOW));
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(manager.controls, 0);
    EXPECT_EQ(manager.starts, 0);
    EXPECT_EQ(std::filesystem::last_write_time(State("Analysis/AASettings.cfg")), settings);
}

TEST_F(AppletTest, OkWritesBothPagesAfterTheSheetClosed)
{
    // Bit 1 is set beforehand and the click on the security box adds 4, so 5 is expected below:
    // the log chosen earlier is kept.
    ASSERT_TRUE(PMAASetLogsToMonitor(1));
    DoubleClick([&](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_SECURITY);
        sheet.SetActivePage(1);
        sheet.m_notificationPage.SetDlgItemText(IDC_ACK_MAIL, "ops@example.com");
        // OK is pressed with the second page active, yet the change on the first page must be
        // written as well.
        sheet.PressButton(PSBTN_OK);
    });
    DWORD logs = 0;
    ASSERT_TRUE(PMAAGetLogsToMonitor(logs));
    EXPECT_EQ(logs, 5u);
    ASSERT_NE(PMQIRLGetAckMail(), nullptr);
    EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com");
}

}  // namespace
