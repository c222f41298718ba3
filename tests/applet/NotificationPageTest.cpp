// The notification page in its sheet: the customer information's line ends, the QIRL rule and the
// address checks, the types written, and the mail status against servers that answer or not.
#include "apps/applet/Resource.h"
#include "parameters/ParameterManager.h"
#include "tests/applet/AppletFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QWidget>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// How much wider than its room a control's text is (0 when it fits), measured with the control's font.
int Overflow(QWidget* control)
{
    // Labels and check boxes are measured, each by its own rule; any other widget counts as
    // fitting.
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A framed label without an indent of its own sets its text off by half an 'x'.
        const int indent = label->indent() >= 0      ? label->indent()
                           : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                     : 0;
        // The margin is taken off on both sides, the indent once. With 100 pixels of contents, a
        // margin of 2 and an indent of 4, the room is 92, so a text 97 wide overflows by 5.
        const int room = label->contentsRect().width() - 2 * label->margin() - indent;
        return std::max(0, metrics.horizontalAdvance(label->text()) - room);
    }
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        // The style tells where the text goes beside the indicator, so the room is right whatever
        // size the style draws the indicator.
        const QRect text = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return std::max(0, metrics.horizontalAdvance(check->text()) - text.width());
    }
    return 0;
}

// Every label and check box of a page whose text does not fit, with its text.
std::vector<std::string> Clipped(CPropertyPage& page)
{
    std::vector<std::string> clipped;
    for (QWidget* control : page.GetWidget()->findChildren<QWidget*>()) {
        // Overflow is above 0 only for a label or a check box, so the button cast below never
        // yields null. isVisibleTo leaves out controls hidden on purpose, but keeps those that are
        // unseen only because the page itself is not shown.
        if (const int over = Overflow(control); over > 0 && control->isVisibleTo(page.GetWidget())) {
            const QString text = qobject_cast<QLabel*>(control) != nullptr
                                     ? qobject_cast<QLabel*>(control)->text()
                                     : qobject_cast<QAbstractButton*>(control)->text();
            clipped.push_back(text.toStdString() + " by " + std::to_string(over));
        }
    }
    return clipped;
}

class NotificationPageTest : public AppletTest {
protected:
    // Points the mail configuration at a port on the loopback address. Call it before opening the
    // sheet that is to show the result.
    void MailTo(unsigned port)
    {
        const std::string config = "Server = 127.0.0.1\nPort = " + std::to_string(port) +
                                   "\nSecurity = none\nFrom = sorvik@example.org\nTo = ops@example.org\n";
        WriteFile(PMSMTPGetConfigFileName(nullptr), config);
    }
    // What the page shows of the settings on its tab.
    void Look(const std::function<void(CNotificationPage& page)>& check)
    {
        // Each call opens a fresh sheet. A failed ASSERT inside check returns from check alone, so
        // Cancel is still pressed and the modal loop ends.
        DoubleClick([&](CANotSheet& sheet) {
            sheet.SetActivePage(1);
            check(sheet.m_notificationPage);
            sheet.PressButton(PSBTN_CANCEL);
        });
    }
};

// A mail server that takes each connection and closes it at once.
class ClosingServer {
public:
    ClosingServer()
    {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The zeroed address asks for port 0, so the system picks a free one and getsockname reads
        // it back. If any step fails, port stays 0, which the test asserts against before it goes
        // on.
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(fd, 4) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the counter is set up. The loop ends at
        // the first accept that fails, which the destructor brings about.
        thread = std::thread([this] {
            for (;;) {
                const int client = accept(fd, nullptr, nullptr);
                if (client < 0)
                    return;
                // Counted before the close, so a client that sees its connection end is already in
                // the count. The counter is atomic because the test reads it from another thread.
                ++connections;
                close(client);
            }
        });
    }
    ~ClosingServer()
    {
        // On Linux the shutdown wakes an accept that is blocking in the thread; close alone would
        // not, and join would then wait forever. The join is needed because destroying a joinable
        // std::thread ends the program.
        shutdown(fd, SHUT_RDWR);
        close(fd);
        thread.join();
    }
    int fd;
    unsigned port = 0;
    std::atomic<int> connections = 0;
    std::thread thread;
};

TEST_F(NotificationPageTest, CustomerInformationGetsCarriageReturnsAndIsWrittenAsShown)
{
    WriteFile(PMQIRLGetInfoFileName(nullptr), "A\nB\n");
    DoubleClick([](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        // The file's bare line feeds become the CR LF pairs a Windows edit control expects.
        EXPECT_EQ(page.GetDlgItemText(IDC_CUSTOMER_INFO), "A\r\nB\r\n");
        page.SetDlgItemText(IDC_CUSTOMER_INFO, "Site 4\r\nRack 2");
        sheet.PressButton(PSBTN_OK);
    });
    // The pairs go to the file unchanged, and no line end is added after the last line.
    EXPECT_EQ(ReadFile(PMQIRLGetInfoFileName(nullptr)), "Site 4\r\nRack 2");
}

TEST_F(NotificationPageTest, CustomerInformationOpensAtItsFirstLine)
{
    // Forty lines make the text taller than the box. With a short text the scroll bar would stand
    // at 0 in any case and the test would show nothing.
    std::string lines;
    for (int i = 1; i <= 40; ++i)
        lines += "Line " + std::to_string(i) + "\n";
    WriteFile(PMQIRLGetInfoFileName(nullptr), lines);
    Look([](CNotificationPage& page) {
        QPlainTextEdit* edit = nullptr;
        for (auto* candidate : page.GetWidget()->findChildren<QPlainTextEdit*>())
            edit = candidate;
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
        EXPECT_GT(edit->verticalScrollBar()->maximum(), 0) << "more lines than the box shows";
        EXPECT_EQ(edit->textCursor().position(), 0);
        // Asks what is drawn just inside the top left corner, which checks the visible text as
        // well as the scroll position and the cursor.
        EXPECT_EQ(edit->cursorForPosition(QPoint(2, 2)).block().text().toStdString(), "Line 1");
    });
}

TEST_F(NotificationPageTest, AnEmptyCustomerFileLeavesTheEditEmpty)
{
    // An empty file has no line to end, so the conversion must not add a CR LF of its own.
    WriteFile(PMQIRLGetInfoFileName(nullptr), "");
    Look([](CNotificationPage& page) { EXPECT_EQ(page.GetDlgItemText(IDC_CUSTOMER_INFO), ""); });
}

TEST_F(NotificationPageTest, QirlNeedsAnAddressFirst)
{
    MessageBoxScript boxes;
    DoubleClick([](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        // With no address the page shows its box and takes the check mark back, and Apply stays
        // disabled.
        page.ClickDlgItem(IDC_QIRL);
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_QIRL));
        EXPECT_FALSE(sheet.IsDlgItemEnabled(ID_APPLY_NOW)) << "nothing marked changed";
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "A valid email address is required before you\nmay enable QIRL notification.");
    EXPECT_EQ(boxes.Shown()[0].caption, "QIRL Setup Error");
    // Type 0 is MB_OK without an icon, unlike the exclamation box shown when a save is refused.
    EXPECT_EQ(boxes.Shown()[0].type, 0u);
}

TEST_F(NotificationPageTest, QirlAfterAnAddressWritesTheTypes)
{
    // The types add up as bits: QIRL alone is written as 2, and mail adds 1 to make 3.
    const std::pair<bool, DWORD> cases[] = {{false, 2}, {true, 3}};
    for (auto [mail, types] : cases) {
        // Clears what the round before stored. Otherwise the second round would open with QIRL
        // checked by the 2 from the first, and the click would turn it off.
        ASSERT_TRUE(PMSetNotTypes(0));
        DoubleClick([mail](CANotSheet& sheet) {
            sheet.SetActivePage(1);
            CNotificationPage& page = sheet.m_notificationPage;
            // The address has to be in the edit before the click on QIRL, because that click
            // checks it.
            page.SetDlgItemText(IDC_ACK_MAIL, "ops@example.com");
            if (mail)
                page.ClickDlgItem(IDC_SMTP_MAIL);
            page.ClickDlgItem(IDC_QIRL);
            EXPECT_TRUE(page.IsDlgButtonChecked(IDC_QIRL));
            sheet.PressButton(PSBTN_APPLYNOW);
            sheet.PressButton(PSBTN_CANCEL);
        });
        DWORD written = 0;
        ASSERT_TRUE(PMGetNotTypes(written));
        EXPECT_EQ(written, types);
    }
    EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com");
}

TEST_F(NotificationPageTest, AnAddressThatCouldBreakAMailHeaderIsRefused)
{
    // A good address is stored first, so that the last check can tell a refused save from one that
    // overwrote or emptied the setting.
    ASSERT_TRUE(PMQIRLSetAckMail("ops@example.com"));
    MessageBoxScript boxes;
    HWND pageWindow = nullptr;
    DoubleClick([&pageWindow](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        // Taken while the page exists; after the sheet has closed it serves only for comparison
        // with the box's owner.
        pageWindow = page.GetSafeHwnd();
        page.SetDlgItemText(IDC_ACK_MAIL, "ops@example.com Bcc: all@example.com");
        page.ClickDlgItem(IDC_QIRL);
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_QIRL));
        sheet.PressButton(PSBTN_APPLYNOW);
        sheet.PressButton(PSBTN_CANCEL);
    });
    // One box comes from the click on QIRL and one from Apply; Cancel adds none.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, "QIRL Setup Error");
    // Apply: the box says what was not saved and why, over the page.
    const MessageBoxRequest refused = boxes.Shown()[1];
    EXPECT_EQ(refused.caption, "Settings Not Saved");
    // Find gives the position, so 0 means the text starts with these words, while -1 in the next
    // check would mean not found.
    EXPECT_EQ(refused.text.Find("The QIRL acknowledge email address was not saved"), 0) << refused.text;
    EXPECT_NE(refused.text.Find("\"@\""), -1) << refused.text;
    EXPECT_EQ(refused.type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(refused.owner, pageWindow);
    EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com");
}

TEST_F(NotificationPageTest, ARefusedAddressWithQirlOffIsNotSavedOnApplyOrOk)
{
    ASSERT_TRUE(PMQIRLSetAckMail("ops@example.com"));
    for (int button : {PSBTN_APPLYNOW, PSBTN_OK}) {
        // Made anew in each round, so that the count of one box holds for Apply and OK separately.
        // QIRL is not clicked here, so that box comes from the save alone.
        MessageBoxScript boxes;
        DoubleClick([button](CANotSheet& sheet) {
            sheet.SetActivePage(1);
            sheet.m_notificationPage.SetDlgItemText(IDC_ACK_MAIL, "two words@example.com");
            sheet.PressButton(button);
            // OK closes the sheet by itself; after Apply it is still open and needs Cancel to end
            // the loop.
            if (button != PSBTN_OK)
                sheet.PressButton(PSBTN_CANCEL);
        });
        ASSERT_EQ(boxes.Shown().size(), 1u) << button;
        EXPECT_EQ(boxes.Shown()[0].caption, "Settings Not Saved") << button;
        EXPECT_NE(boxes.Shown()[0].text.Find("address was not saved"), -1) << button;
        // After OK the sheet has gone: no window of it owns the box (this host has no other).
        if (button == PSBTN_OK) {
            EXPECT_EQ(boxes.Shown()[0].owner, nullptr);
        }
        EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com") << button;
    }
}

TEST_F(NotificationPageTest, EveryTextFitsItsBox)
{
    DoubleClick([](CANotSheet& sheet) {
        for (int index : {0, 1}) {
            sheet.SetActivePage(index);
            // Compared with an empty list rather than by size, so that a failure prints each
            // clipped text and how many pixels it lacks.
            EXPECT_EQ(Clipped(*sheet.GetPage(index)), std::vector<std::string>()) << index;
        }
        // The status boxes with each text they can show.
        CNotificationPage& page = sheet.m_notificationPage;
        // The texts are set directly, so each one is measured without bringing about the state
        // that shows it. Both boxes get all four.
        for (const char* text : {"Not Configured", "Server Problem", "Not Installed", "OK"}) {
            for (UINT box : {IDC_MAIL_STATUS, IDC_TAVLINK_STATUS})
                page.SetDlgItemText(box, text);
            EXPECT_EQ(Clipped(page), std::vector<std::string>());
        }
        sheet.PressButton(PSBTN_CANCEL);
    });
}

TEST_F(NotificationPageTest, MailStatus)
{
    // Already listening before the first look, so a count of 0 there means that the page did not
    // connect, not that nobody could answer.
    ClosingServer server;
    ASSERT_NE(server.port, 0u);
    Look([](CNotificationPage& page) {
        EXPECT_EQ(page.GetDlgItemText(IDC_MAIL_STATUS), "Not Configured");
        EXPECT_EQ(page.GetDlgItemText(IDC_TAVLINK_STATUS), "Not Installed");
    });
    EXPECT_EQ(server.connections, 0) << "no test without mail set up";
    // From here on mail is configured, and the server accepts but hangs up without a greeting. A
    // connection that opens is thus not enough for the page to report OK.
    MailTo(server.port);
    Look([](CNotificationPage& page) { EXPECT_EQ(page.GetDlgItemText(IDC_MAIL_STATUS), "Server Problem"); });
    // Only a lower bound, so the test does not depend on how often the page tries the server.
    EXPECT_GE(server.connections, 1);
}

}  // namespace
