// The applet over the real service: Install and Start through our service manager, Test writes the test
// event into the Application log, Vigilon analyses it and mails the finding; Uninstall removes it again.
#include "apps/applet/Resource.h"
#include "parameters/ParameterManager.h"
#include "tests/applet/AppletFixture.h"
#include "tests/parameters/OpenCommand.h"
#include "tests/support/smtp/SmtpSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

namespace {

class EndToEnd : public AppletTest {
protected:
    void SetUp() override
    {
        AppletTest::SetUp();
        // The install directory is the build's, where Vigilon lies; the manager is our own.
        UseServiceManager(nullptr);
        // The base has already loaded over the temporary install directory. The open command is
        // changed between Unload and Load so that the second load works with the directory of
        // VIGILON.
        fennick::Unload();
        SetOpenCommand((std::filesystem::path(VIGILON).parent_path().string() + "/sorvik \"%1\"").c_str());
        fennick::Load();
    }
    void TearDown() override
    {
        // Covers a test that stopped before its own uninstall click. It has to run before the
        // base's TearDown, which unloads the parameters.
        CServiceControl control;
        control.Uninstall(AutoAnalysisServiceName);
        AppletTest::TearDown();
    }
};

// Looks every 50 ms for up to 60 s and returns the messages whose subject contains the text, or an
// empty list when time runs out. It returns at the first match, so the count does not cover mail
// that arrives later.
std::vector<SinkMessage> WaitForSubject(const SmtpSink& sink, const std::string& subject)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (;;) {
        std::vector<SinkMessage> chosen;
        for (const SinkMessage& message : sink.WaitFor(0, 0ms))
            if (message.Header("Subject").find(subject) != std::string::npos)
                chosen.push_back(message);
        if (!chosen.empty() || std::chrono::steady_clock::now() > deadline)
            return chosen;
        std::this_thread::sleep_for(50ms);
    }
}

TEST_F(EndToEnd, TheTestEventIsAnalysedAndNotifiedByTheService)
{
    SmtpSink sink(root + "/sink");
    ASSERT_TRUE(PMSetNotTypes(1));
    WriteFile(PMSMTPGetConfigFileName(nullptr),
              "Server = 127.0.0.1\nPort = " + std::to_string(sink.Port()) +
                  "\nSecurity = none\nFrom = sorvik@example.org\nTo = admin@example.org\n");
    // The directory comes first, since copy_file does not create missing parents. owner_all
    // replaces the whole mode, which leaves group and others without access.
    std::filesystem::create_directories(State("service"));
    std::filesystem::permissions(State("service"), std::filesystem::perms::owner_all);
    std::filesystem::copy_file(std::string(KNOWLEDGE_DIR) + "/QZTTest.krs", State("service/QZTTest.krs"));
    ASSERT_TRUE(PMAASetLogsToMonitor(2));
    ASSERT_TRUE(PMAASetScavengeTime(3600));

    // Yes to both boxes; the second is the uninstall confirmation checked at the end.
    MessageBoxScript boxes({IDYES, IDYES});
    DoubleClick([&](CANotSheet& sheet) {
        CAnalysisPage& page = sheet.m_analysisPage;
        page.ClickDlgItem(IDC_INSTALL);
        page.ClickDlgItem(IDC_START);
        ASSERT_TRUE(page.IsDlgItemEnabled(IDC_STOP));
        EXPECT_NE(page.GetDlgItemText(IDC_STATUS).Find("   Responding\r\n"), -1);
        page.ClickDlgItem(IDC_TEST);
        // Holds the script inside the open sheet until the mail is there. The uninstall click has
        // to wait for it, as it removes the service that sends the mail.
        EXPECT_EQ(WaitForSubject(sink, "Analysis:[TEST-0001]").size(), 1u);
        page.ClickDlgItem(IDC_UNINSTALL);
        EXPECT_TRUE(page.IsDlgItemEnabled(IDC_INSTALL));
        sheet.PressButton(PSBTN_CANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 2u) << boxes.Shown()[0].text;
    EXPECT_EQ(boxes.Shown()[1].caption, "Confirm Uninstall");
}

}  // namespace
