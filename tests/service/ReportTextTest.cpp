// The texts the service writes: the finding mail, the enrollment mails, the status text and the summary
// report, as tables over the session's counters.
#include "apps/service/NotificationSender.h"
#include "apps/service/StatusReport.h"
#include "apps/service/Worker.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"
#include "tests/port/Win32TestRoot.h"

#include <gtest/gtest.h>

namespace {

// Times as FormatTime shows them under TZ=UTC.
constexpr DWORD Now = 1798329600;  // Sun Dec 27 00:00:00 2026
// An hour and a minute before Now, so the three times print differently and a report that mixes
// them up fails.
constexpr DWORD Cutoff = Now - 3600;
constexpr DWORD Last = Now - 60;
const std::string NowText = "Sun Dec 27 00:00:00 2026";
const std::string CutoffText = "Sat Dec 26 23:00:00 2026";
const std::string LastText = "Sat Dec 26 23:59:00 2026";

// A missing profile leaves its block out, while an empty number or description keeps its label
// with nothing after it. The closing rule of 62 dashes is as wide as the heading of the profile
// block.
TEST(FindingMail, TextAndSubject)
{
    const std::string banner =
        std::string(78, '*') + "\n" + std::string(25, ' ') + "Sorvik NT v1.0 Notification Message\n\n";
    EXPECT_EQ(FindingMessageText("1.0", "TEST-0001", "A test event.", std::nullopt),
              banner + "Callout Number:  TEST-0001\nFull Description:  A test event.\n");
    EXPECT_EQ(FindingMessageText("1.0", "", "", std::string("Name: Ops\nPhone: 1")),
              banner +
                  "Callout Number:  \nFull Description:  \n"
                  "---------------- Customer Profile Information ----------------\n\nName: Ops\nPhone: 1\n\n" +
                  std::string(62, '-') + "\n\n");
    EXPECT_EQ(FindingSubject("1.0", "TEST-0001"), "Sorvik NT v1.0 Service Request - Analysis:[TEST-0001]");
    // The version text goes in as it is, so an unknown version reads "v(unknown)", and an empty
    // number leaves the brackets empty.
    EXPECT_EQ(FindingSubject("(unknown)", ""), "Sorvik NT v(unknown) Service Request - Analysis:[]");
}

// The list of enrolled rule sets alone decides between the two mails: an empty one gives the
// warning, any other the informational message with each name on a tabbed line in the order given.
TEST(EnrollmentMail, WarningWithoutRuleSetsAndTheListWithThem)
{
    const EnrollmentMessage none = MakeEnrollmentMessage({});
    EXPECT_EQ(none.subject, "Sorvik Automatic Analysis warning");
    EXPECT_EQ(none.text,
              "The Sorvik Automatic Analysis service will not be able to\nanalyze any event log records "
              "because no knowledge rule sets\nare enrolled.\n");
    const EnrollmentMessage two = MakeEnrollmentMessage({"QZTTest.krs", "ZV5SysBus.krs"});
    EXPECT_EQ(two.subject, "Sorvik Automatic Analysis informational message");
    EXPECT_EQ(two.text,
              "The Sorvik Automatic Analysis service was started with no\nknowledge rule sets enrolled.  The "
              "service enrolled the\nfollowing:\n\n\tQZTTest.krs\n\tZV5SysBus.krs\n");
}

TEST(ReportTime, FormatTime)
{
    // The day of the month is padded with a space to two places, hence the two spaces before the
    // 1.
    EXPECT_EQ(FormatTime(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(FormatTime(Now), NowText);
    // This value has no text. The summary report below uses that to leave out sentences whose time
    // cannot be shown.
    EXPECT_EQ(FormatTime(0xFFFFFFFF), "");
}

class VersionKey : public Win32TestRoot {};

// Builds the version up value by value, asking after each step. It stays unknown until both
// numbers are present as REG_DWORD, and then reads major, dot, minor: 4 and 12 give "4.12".
TEST_F(VersionKey, TheVersionComesFromTheRegistryOrIsUnknown)
{
    EXPECT_EQ(GetVersionText(), "(unknown)");
    HKEY key = nullptr;
    // Creates the missing levels of the path as well, so no parent key has to be made first.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                              "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion",
                              0,
                              nullptr,
                              0,
                              KEY_ALL_ACCESS,
                              nullptr,
                              &key,
                              nullptr),
              ERROR_SUCCESS);
    const DWORD major = 4, minor = 12;
    ASSERT_EQ(RegSetValueExA(key, "VersionMajor", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&major), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(GetVersionText(), "(unknown)");
    // The right digits under the wrong type: a REG_SZ of 3 bytes, its terminator included, must
    // not be taken for a number. The next call replaces this value under the same name.
    ASSERT_EQ(RegSetValueExA(key, "VersionMinor", 0, REG_SZ, reinterpret_cast<const BYTE*>("12"), 3), ERROR_SUCCESS);
    EXPECT_EQ(GetVersionText(), "(unknown)");
    ASSERT_EQ(RegSetValueExA(key, "VersionMinor", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&minor), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(GetVersionText(), "4.12");
}

// A snapshot with fixed logs and times. Both last times are set even when the counts are 0, so a
// text that went by the time instead of the count would show a "most recent" line too many.
SessionSnapshot Session(DWORD backlogDone, bool busy, DWORD records, DWORD findings)
{
    SessionSnapshot session;
    session.cutoff = Cutoff;
    session.logs = {"System", "Application"};
    session.backlogDone = backlogDone;
    session.busy = busy;
    session.recordsProcessed = records;
    session.lastProcessedTime = Last;
    session.findings = findings;
    session.lastFindingTime = Last;
    return session;
}

// Under a root of its own, whose registry has no version key.
TEST_F(VersionKey, StatusTextLinesForEachStateOfTheSession)
{
    // The "|" stands in for the line break, which shows that each line end comes from the
    // separator passed in. The notification status keeps the breaks it brings along, as the "\r\n"
    // case below shows.
    const std::string head = "Sorvik NT Version (unknown)|Report generated " + NowText + "|Scan cutoff is " +
                             CutoffText + "|Monitoring Logs:|   System|   Application|";
    const std::string noRecords = "No log records processed this session.|";
    const std::string noFindings = "No findings this session.|";
    const std::string recent = "Most recent was " + LastText + "|";
    // An unfinished backlog gives "Processing old log entries...", a finished one "Processing..."
    // or "Idle" by the busy flag. Counts of 0, 1 and more choose between "No", the singular and
    // the plural, and an empty status leaves out its heading too.
    struct Case {
        SessionSnapshot session;
        std::string status;
        std::string expected;
    } cases[] = {
        {Session(0, false, 0, 0), "", head + "Processing old log entries...|" + noRecords + noFindings},
        {Session(1, true, 1, 0),
         "",
         head + "Processing...|1 log record processed this session.|" + recent + noFindings},
        {Session(1, false, 2, 1),
         "|Notification: Mail sent to 1 recipient(s)|",
         head + "Idle|2 log records processed this session.|" + recent +
             "1 log record resulted in a finding this session.|" + recent +
             "Last Notification Status:||Notification: Mail sent to 1 recipient(s)|"},
        {Session(1, false, 3, 2),
         "\r\nNotification: In Progress...\r\n",
         head + "Idle|3 log records processed this session.|" + recent +
             "2 log records resulted in a finding this session.|" + recent +
             "Last Notification Status:|\r\nNotification: In Progress...\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusReportText(c.session, "|", Now, c.status), c.expected);

    // Without a scan period the cutoff line gives way to a sentence of its own, although the
    // snapshot still holds a cutoff. An empty log list likewise replaces the heading and the names
    // under it.
    SessionSnapshot quiet = Session(1, false, 0, 0);
    quiet.noScanMode = true;
    quiet.logs.clear();
    EXPECT_EQ(StatusReportText(quiet, "\r\n", Now, ""),
              "Sorvik NT Version (unknown)\r\nReport generated " + NowText +
                  "\r\nNo Log Scan Period (new events processed only while AA is running)\r\nNo Logs Are Being "
                  "Monitored\r\nIdle\r\nNo log records processed this session.\r\nNo findings this session.\r\n");
}

TEST(SummaryReport, SentencesForEachStateOfTheSession)
{
    const std::string head = "Sorvik Automatic Analysis\n\nThis summary report was generated " + NowText +
                             ".\n\nThe cutoff for scanning events is " + CutoffText + ".\n";
    const std::string recent = "The most recent was generated " + LastText + ".\n";
    // The first case has 5 records and 5 findings, yet the report ends after the backlog sentence:
    // counts are given once the backlog is done. A count of 0 has no "most recent" sentence; 1 and
    // 2 differ in noun and verb.
    struct Case {
        SessionSnapshot session;
        std::string expected;
    } cases[] = {
        {Session(0, false, 5, 5), head + "\nSorvik Automatic Analysis is still processing existing events.\n"},
        {Session(1, false, 0, 0),
         head + "\nNo event log records have been processed yet in this session.\n"
                "\nNo findings have been produced yet in this session.\n"},
        {Session(1, false, 1, 1),
         head + "\n1 event log record has been processed during this session.\n" + recent +
             "\n1 event log record has resulted in a finding during this session.\n" + recent},
        {Session(1, false, 2, 2),
         head + "\n2 event log records have been processed during this session.\n" + recent +
             "\n2 event log records have resulted in a finding during this session.\n" + recent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SummaryReportText(c.session, Now), c.expected);

    // A sentence whose time has no text is dropped whole, here those for generation, cutoff and
    // most recent record. The count of 1 does not depend on a time and stays.
    SessionSnapshot unformatted = Session(1, false, 1, 0);
    unformatted.cutoff = 0xFFFFFFFF;
    unformatted.lastProcessedTime = 0xFFFFFFFF;
    EXPECT_EQ(SummaryReportText(unformatted, 0xFFFFFFFF),
              "Sorvik Automatic Analysis\n\n1 event log record has been processed during this session.\n"
              "\nNo findings have been produced yet in this session.\n");
}

}  // namespace
