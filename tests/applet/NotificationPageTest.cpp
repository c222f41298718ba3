// The notification page in its sheet: the customer information's line ends, the QIRL rule and the
// address checks, the types written, and the mail status against servers that answer or not.
#include "apps/applet/Resource.h"
#include "parameters/ParameterManager.h"
#include "tests/applet/AppletFixture.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

class NotificationPageTest : public AppletTest {
protected:
    void MailTo(unsigned port)
    {
        const std::string config = "Server = 127.0.0.1\nPort = " + std::to_string(port) +
                                   "\nSecurity = none\nFrom = sorvik@example.org\nTo = ops@example.org\n";
        WriteFile(PMSMTPGetConfigFileName(nullptr), config);
    }
    // What the page shows of the settings on its tab.
    void Look(const std::function<void(CNotificationPage& page)>& check)
    {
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
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(fd, 4) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        thread = std::thread([this] {
            for (;;) {
                const int client = accept(fd, nullptr, nullptr);
                if (client < 0)
                    return;
                ++connections;
                close(client);
            }
        });
    }
    ~ClosingServer()
    {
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
        EXPECT_EQ(page.GetDlgItemText(IDC_CUSTOMER_INFO), "A\r\nB\r\n");
        page.SetDlgItemText(IDC_CUSTOMER_INFO, "Site 4\r\nRack 2");
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(ReadFile(PMQIRLGetInfoFileName(nullptr)), "Site 4\r\nRack 2");
}

TEST_F(NotificationPageTest, AnEmptyCustomerFileLeavesTheEditEmpty)
{
    WriteFile(PMQIRLGetInfoFileName(nullptr), "");
    Look([](CNotificationPage& page) { EXPECT_EQ(page.GetDlgItemText(IDC_CUSTOMER_INFO), ""); });
}

TEST_F(NotificationPageTest, QirlNeedsAnAddressFirst)
{
    MessageBoxScript boxes;
    DoubleClick([](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        page.ClickDlgItem(IDC_QIRL);
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_QIRL));
        EXPECT_FALSE(sheet.IsDlgItemEnabled(ID_APPLY_NOW)) << "nothing marked changed";
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "A valid email address is required before you\nmay enable QIRL notification.");
    EXPECT_EQ(boxes.Shown()[0].caption, "QIRL Setup Error");
    EXPECT_EQ(boxes.Shown()[0].type, 0u);
}

TEST_F(NotificationPageTest, QirlAfterAnAddressWritesTheTypes)
{
    const std::pair<bool, DWORD> cases[] = {{false, 2}, {true, 3}};
    for (auto [mail, types] : cases) {
        ASSERT_TRUE(PMSetNotTypes(0));
        DoubleClick([mail](CANotSheet& sheet) {
            sheet.SetActivePage(1);
            CNotificationPage& page = sheet.m_notificationPage;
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
    ASSERT_TRUE(PMQIRLSetAckMail("ops@example.com"));
    MessageBoxScript boxes;
    DoubleClick([](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        page.SetDlgItemText(IDC_ACK_MAIL, "ops@example.com Bcc: all@example.com");
        page.ClickDlgItem(IDC_QIRL);
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_QIRL));
        sheet.PressButton(PSBTN_APPLYNOW);
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].caption, "QIRL Setup Error");
    EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com");
}

TEST_F(NotificationPageTest, MailStatus)
{
    ClosingServer server;
    ASSERT_NE(server.port, 0u);
    Look([](CNotificationPage& page) {
        EXPECT_EQ(page.GetDlgItemText(IDC_MAIL_STATUS), "Not Configured");
        EXPECT_EQ(page.GetDlgItemText(IDC_TAVLINK_STATUS), "Not Installed");
    });
    EXPECT_EQ(server.connections, 0) << "no test without mail set up";
    MailTo(server.port);
    Look([](CNotificationPage& page) { EXPECT_EQ(page.GetDlgItemText(IDC_MAIL_STATUS), "Server Problem"); });
    EXPECT_GE(server.connections, 1);
}

}  // namespace
