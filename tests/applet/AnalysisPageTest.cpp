// The analysis page in its sheet: the scan period shown and written, the time edit's keys, the service
// buttons, the restart after Apply, the refresh on the service's notice and the test event.
#include "apps/applet/Resource.h"
#include "apps/applet/ServiceRestart.h"
#include "parameters/ParameterManager.h"
#include "port/eventlog/EventLog.h"
#include "port/ui/Edit.h"
#include "tests/applet/AppletFixture.h"
#include "tests/applet/ScriptedPipeServer.h"
#include "tests/support/process/OtherAccount.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the page against the fixture's service manager and replaces the wait between restart steps
// with a recorder, so restart tests finish at once and can check the exact delays.
class AnalysisPageTest : public AppletTest {
protected:
    void SetUp() override
    {
        AppletTest::SetUp();
        // The recorder captures this fixture, so TearDown has to put the previous wait back before
        // the object goes away.
        previousWait = SetRestartWait([this](DWORD milliseconds) { waits.push_back(milliseconds); });
    }
    void TearDown() override
    {
        SetRestartWait(std::move(previousWait));
        AppletTest::TearDown();
    }
    // Sets the manager's state directly rather than through the page, so the start and control
    // counters hold only what the page itself asks for.
    void Running()
    {
        manager.installed = true;
        manager.state = SERVICE_RUNNING;
    }
    // Picks the second line edit found below the page, so another edit placed ahead of it would
    // shift the index. With fewer than two edits, value(1) gives null, which the caller checks.
    static QLineEdit* TimeEdit(CANotSheet& sheet)
    {
        return sheet.m_analysisPage.GetWidget()->findChildren<QLineEdit*>().value(1);
    }

    // Requested delays in milliseconds, in call order.
    std::vector<DWORD> waits;
    RestartWait previousWait;
};

TEST_F(AnalysisPageTest, ShowsTheScanPeriodAsDaysAndTime)
{
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day and 01:01:01.
    ASSERT_TRUE(PMAASetScavengeTime(90061));
    DoubleClick([](CANotSheet& sheet) {
        EXPECT_EQ(sheet.m_analysisPage.GetDlgItemText(IDC_DAYS), "1");
        EXPECT_EQ(sheet.m_analysisPage.GetDlgItemText(IDC_TIME), "01:01:01");
        sheet.PressButton(PSBTN_CANCEL);
    });
}

TEST_F(AnalysisPageTest, WritesTheTimePlusTheDays)
{
    // 23:59:59 is 86399 seconds. With 9999 days the sum is 9999 * 86400 + 86399 = 863999999, which
    // still fits a DWORD.
    const std::pair<const char*, DWORD> cases[] = {{"0", 86399}, {"9999", 863999999}};
    for (auto [days, seconds] : cases) {
        DoubleClick([days](CANotSheet& sheet) {
            sheet.m_analysisPage.SetDlgItemText(IDC_DAYS, days);
            sheet.m_analysisPage.SetDlgItemText(IDC_TIME, "23:59:59");
            sheet.PressButton(PSBTN_APPLYNOW);
            sheet.PressButton(PSBTN_CANCEL);
        });
        DWORD written = 0;
        ASSERT_TRUE(PMAAGetScavengeTime(written));
        EXPECT_EQ(written, seconds) << days;
    }
}

TEST_F(AnalysisPageTest, ATimeThatIsNoTimeIsRefusedAndNotWritten)
{
    ASSERT_TRUE(PMAASetScavengeTime(60));
    MessageBoxScript boxes;
    DoubleClick([](CANotSheet& sheet) {
        // One second past the last time of day, 23:59:59; the digits are well formed, so only a
        // range check can refuse it.
        sheet.m_analysisPage.SetDlgItemText(IDC_TIME, "24:00:00");
        sheet.PressButton(PSBTN_APPLYNOW);
        // A property sheet renames Cancel to Close once a change can no longer be cancelled; a
        // refused Apply must not get that far.
        EXPECT_NE(sheet.GetDlgItemText(IDCANCEL), "Close");
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_GE(boxes.Shown()[0].text.Find("HH:MM:SS"), 0);
    // The 60 seconds stored before the sheet opened must still be there.
    DWORD written = 0;
    ASSERT_TRUE(PMAAGetScavengeTime(written));
    EXPECT_EQ(written, 60u);
}

TEST_F(AnalysisPageTest, TheTimeEditTakesOnlyDigitsThatKeepATime)
{
    ASSERT_TRUE(PMAASetScavengeTime(19 * 3600));
    DoubleClick([](CANotSheet& sheet) {
        QLineEdit* edit = TimeEdit(sheet);
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), QStringLiteral("19:00:00"));
        edit->setFocus();
        edit->setCursorPosition(0);
        // A 2 typed over the 1 would give hour 29, so the second digit becomes 3, the highest that
        // keeps a time. The cursor then stands on that digit.
        QTest::keyClick(edit, Qt::Key_2);
        EXPECT_EQ(edit->text(), QStringLiteral("23:00:00"));
        // A letter, Backspace and Delete must change neither the text nor the cursor, because the
        // digits that follow continue from the same place.
        QTest::keyClick(edit, Qt::Key_A);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), QStringLiteral("23:00:00"));
        // The 1 replaces the 3 and gives 21:00:00. The cursor is then at the colon, so the 4 lands
        // on the tens of the minutes.
        QTest::keyClick(edit, Qt::Key_1);
        QTest::keyClick(edit, Qt::Key_4);
        EXPECT_EQ(edit->text(), QStringLiteral("21:40:00")) << "the colon is skipped";
        // Pastes never reach the text.
        QApplication::clipboard()->setText(QStringLiteral("99:99:99"));
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("21:40:00"));
        // The menu is a third way to paste besides the two key sequences, so it is opened with a
        // synthetic event and found as the active popup.
        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &menuRequest);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        int pastes = 0;
        // Matched by prefix, since Qt may append the shortcut to the action's text.
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste"))) {
                action->trigger();
                ++pastes;
            }
        menu->close();
        // Without this count, a menu lacking a Paste entry would pass the unchanged-text check
        // without having tested anything.
        EXPECT_EQ(pastes, 1);
        EXPECT_EQ(edit->text(), QStringLiteral("21:40:00")) << "the menu's Paste does nothing either";
        EXPECT_FALSE(edit->acceptDrops());
        sheet.PressButton(PSBTN_CANCEL);
    });
}

TEST_F(AnalysisPageTest, ServiceButtonsFollowTheService)
{
    // The service's state and the enabled state expected of each of the four buttons.
    struct Row {
        bool installed;
        DWORD state;
        BOOL start, stop, install, uninstall;
    };
    // Install and Uninstall depend on whether the service exists, Start and Stop on whether it
    // runs. A service that is not installed offers Install alone.
    const Row rows[] = {
        {false, SERVICE_STOPPED, FALSE, FALSE, TRUE, FALSE},
        {true, SERVICE_STOPPED, TRUE, FALSE, FALSE, TRUE},
        {true, SERVICE_RUNNING, FALSE, TRUE, FALSE, TRUE},
    };
    for (const Row& row : rows) {
        // Set before the sheet opens, so each row checks the state a fresh page shows.
        manager.installed = row.installed;
        manager.state = row.state;
        DoubleClick([&](CANotSheet& sheet) {
            CAnalysisPage& page = sheet.m_analysisPage;
            EXPECT_EQ(page.IsDlgItemEnabled(IDC_START), row.start);
            EXPECT_EQ(page.IsDlgItemEnabled(IDC_STOP), row.stop);
            EXPECT_EQ(page.IsDlgItemEnabled(IDC_INSTALL), row.install);
            EXPECT_EQ(page.IsDlgItemEnabled(IDC_UNINSTALL), row.uninstall);
            sheet.PressButton(PSBTN_CANCEL);
        });
    }
}

TEST_F(AnalysisPageTest, InstallNeedsTheServiceProgram)
{
    MessageBoxScript boxes;
    // Takes away the file that Install would register. The page must notice this itself: creates
    // stays 0, so the manager is never asked.
    std::filesystem::remove(install + "/Vigilon");
    DoubleClick([](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_INSTALL);
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Service Executable Not Found");
    EXPECT_EQ(boxes.Shown()[0].caption, "Service Control");
    EXPECT_EQ(manager.creates, 0);
}

TEST_F(AnalysisPageTest, InstallCreatesTheServiceWithoutStartingIt)
{
    DoubleClick([](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_INSTALL);
        // Checked in the same sheet right after the click, so the buttons and the status must
        // follow the install without reopening.
        EXPECT_TRUE(sheet.m_analysisPage.IsDlgItemEnabled(IDC_START));
        EXPECT_FALSE(sheet.m_analysisPage.IsDlgItemEnabled(IDC_INSTALL));
        EXPECT_EQ(sheet.m_analysisPage.GetDlgItemText(IDC_STATUS), "Service is:\r\n   Stopped");
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(manager.image, install + "/Vigilon");
    EXPECT_EQ(manager.starts, 0);
}

TEST_F(AnalysisPageTest, ApplyRestartsARunningServiceUntilItStarts)
{
    Running();
    // The first two starts fail and the third succeeds, hence three starts below.
    manager.startFailures = 2;
    DoubleClick([](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_SYSTEM);
        sheet.PressButton(PSBTN_APPLYNOW);
        sheet.PressButton(PSBTN_CANCEL);
    });
    // One control request serves the whole restart; failed starts do not repeat it.
    EXPECT_EQ(manager.controls, 1);
    EXPECT_EQ(manager.starts, 3);
    // Three waits for three starts, one second in all, recorded instead of slept.
    EXPECT_EQ(waits, (std::vector<DWORD>{250, 250, 500}));
}

TEST_F(AnalysisPageTest, ARestartWhoseStartsAllFailSaysSo)
{
    Running();
    // More failures than the restart has attempts, so its own limit of 101 starts ends the loop.
    manager.startFailures = 1000;
    MessageBoxScript boxes;
    DoubleClick([](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_SYSTEM);
        sheet.PressButton(PSBTN_APPLYNOW);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(manager.starts, 101);
    EXPECT_EQ(waits.size(), 101u);
    // One box for the whole restart, not one per failed start.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Service Request Timed Out");
    EXPECT_EQ(boxes.Shown()[0].caption, "Service Control");
}

TEST_F(AnalysisPageTest, ABusyChangeNoticeRefreshesTheStatusOnce)
{
    Running();
    // Stands in for the service's command pipe: a ping gets its answer, and any other code gets a
    // report with the next number, so the text on the page tells which request it came from.
    ScriptedPipeServer commands("AACmdPipe", [](DWORD code) -> std::vector<PipeFrame> {
        static int reports = 0;
        if (code == PipePing)
            return {{PipePingAnswer, ""}};
        // The terminating zero is part of the frame; it is appended as a one-character string
        // because a "\0" literal would add nothing.
        return {{PipeStatusReport, "Report " + std::to_string(++reports) + std::string(1, '\0')}};
    });
    ScriptedPipeServer updates("AACtrlPanelAutoUpdate");
    DoubleClick([&](CANotSheet& sheet) {
        CAnalysisPage& page = sheet.m_analysisPage;
        EXPECT_TRUE(page.GetDlgItemText(IDC_STATUS).Find("Report 1") > 0);
        // Waits for the page's listener, so that both notices are queued to a connected reader.
        ASSERT_TRUE(PumpUntil([&] { return updates.Connected(); }));
        // Notices read in one wake-up give one refresh; a loaded machine may wake the listener for each.
        updates.Queue({PipeBusyChanged, ""});
        updates.Queue({PipeBusyChanged, ""});
        // Find gives -1 for missing text, so this holds once a report is shown that is no longer
        // the first.
        EXPECT_TRUE(PumpUntil([&] {
            return page.GetDlgItemText(IDC_STATUS).Find("Report ") > 0 &&
                   page.GetDlgItemText(IDC_STATUS).Find("Report 1") < 0;
        }));
        // Gives a late second refresh time to arrive before the requests are counted.
        Pump(300);
        const size_t requests = commands.Requests().size();
        // Opening the page costs a ping and a request, and so does each refresh: 2 + 2 = 4 when
        // the notices are read together, 2 + 4 = 6 when they are read apart.
        EXPECT_TRUE(requests == 4u || requests == 6u) << requests << ": a ping and a request per refresh";
        CString newest;
        // Two requests per report, so 4 requests mean Report 2 and 6 mean Report 3.
        newest.Format("Report %u", static_cast<unsigned>(requests / 2));
        EXPECT_TRUE(page.GetDlgItemText(IDC_STATUS).Find(newest) > 0) << "the status shows the newest report";
        sheet.PressButton(PSBTN_CANCEL);
    });
}

TEST_F(AnalysisPageTest, TheTestNeedsARunningServiceThatWatchesTheApplicationLog)
{
    // The value 1 leaves the Application log unwatched; the tests that write the event set 2.
    ASSERT_TRUE(PMAASetLogsToMonitor(1));
    MessageBoxScript boxes({IDOK, IDOK, IDNO});
    DoubleClick([&](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_TEST);
        // Changed while the sheet is open, so the second click must see the running service and
        // get past the first refusal.
        manager.installed = true;
        manager.state = SERVICE_RUNNING;
        sheet.m_analysisPage.ClickDlgItem(IDC_TEST);
        sheet.m_analysisPage.ClickDlgItem(IDC_APPLICATION);
        // Copies the controls into the page's members, so the third click works with the newly
        // ticked log before any Apply.
        sheet.m_analysisPage.UpdateData(TRUE);
        sheet.m_analysisPage.ClickDlgItem(IDC_TEST);
        sheet.PressButton(PSBTN_CANCEL);
    });
    const std::vector<MessageBoxRequest> shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, "Auto Analysis Not Running");
    EXPECT_EQ(shown[1].caption, "Not Monitoring the Application Log");
    EXPECT_EQ(shown[2].caption, "Run Test - Are you Sure?");
    // 0x104 is MB_YESNO with MB_DEFBUTTON2, which makes No the default answer.
    EXPECT_EQ(shown[2].type, 0x104u);
    // Neither the two refusals nor the answer No may even create the log file.
    EXPECT_FALSE(std::filesystem::exists(State("eventlog/Application.evt")));
}

TEST_F(AnalysisPageTest, TheTestEventIsWrittenIntoTheApplicationLog)
{
    Running();
    ASSERT_TRUE(PMAASetLogsToMonitor(2));
    MessageBoxScript boxes({IDYES});
    DoubleClick([](CANotSheet& sheet) {
        sheet.m_analysisPage.ClickDlgItem(IDC_TEST);
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    HANDLE log = OpenEventLog(nullptr, "Application");
    ASSERT_NE(log, nullptr);
    BYTE buffer[4096];
    DWORD read = 0, needed = 0;
    ASSERT_TRUE(
        ReadEventLog(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ, 0, buffer, sizeof buffer, &read, &needed));
    // The log starts with this record, so the buffer begins with its fixed header, and the source
    // name follows directly behind it.
    const auto* record = reinterpret_cast<const EVENTLOGRECORD*>(buffer);
    EXPECT_EQ(record->EventID, 0u);
    EXPECT_EQ(record->EventType, EVENTLOG_INFORMATION_TYPE);
    EXPECT_EQ(record->EventCategory, 0);
    EXPECT_EQ(record->NumStrings, 0);
    EXPECT_EQ(record->DataLength, 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(record + 1), "QZTTest");
    CloseEventLog(log);
}

TEST_F(AnalysisPageTest, ATestEventTheSystemRefusesNamesTheApplicationLog)
{
    // Changing to another account takes root; elsewhere the test is skipped, not failed.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another account";
    Running();
    ASSERT_TRUE(PMAASetLogsToMonitor(2));
    // Opening the log once as root makes the store and Application.evt, so the cases meet an
    // existing log and the file list below has a known content.
    HANDLE made = OpenEventLog(nullptr, "Application");
    ASSERT_NE(made, nullptr);
    CloseEventLog(made);
    // Lets the other account pass through the parent directories, so that the mode of the store
    // alone decides each case.
    for (const std::string& path : {root, State("")})
        ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    // The store closed to the account, then open for reading only: the source is refused, then the event.
    struct Case {
        mode_t store;
        const char* text;
    };
    // 02770 shuts others out entirely, so registering the source already fails. 0755 lets them
    // read but not write, so the source registers and the event fails with error 5, access denied.
    const Case cases[] = {
        {02770, "Unable to register event source \"QZTTest\"\n\nThis account may not write the Application log."},
        {0755, "Error 5 while logging event\n\nThis account may not write the Application log."},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(chmod(State("eventlog").c_str(), c.store), 0);
        // Yes answers the question whether to run the test, OK closes the error box; the error is
        // therefore the second box shown.
        MessageBoxScript boxes({IDYES, IDOK});
        DoubleClick([](CANotSheet& sheet) {
            {
                // The inner block limits the other identity to the click, so the sheet is closed
                // and the log checked outside it.
                const otheraccount::ActingAsOther other;
                ASSERT_TRUE(other.Acting());
                sheet.m_analysisPage.ClickDlgItem(IDC_TEST);
            }
            sheet.PressButton(PSBTN_CANCEL);
        });
        const std::vector<MessageBoxRequest> shown = boxes.Shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].caption, "Error Creating Log Entry");
        EXPECT_EQ(std::string(shown[1].text), c.text);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(State("eventlog")))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Application.evt"}) << "nothing is made";
        HANDLE log = OpenEventLog(nullptr, "Application");
        // Starts at 1 so that a call leaving the count untouched cannot pass for an empty log.
        DWORD count = 1;
        EXPECT_TRUE(GetNumberOfEventLogRecords(log, &count));
        EXPECT_EQ(count, 0u);
        CloseEventLog(log);
    }
}

}  // namespace
