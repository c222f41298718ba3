// The engine's findings through FindingCallback into a service object of the test's own, with mail to the
// tests' local server: what is counted, what is mailed, and the status while a mail is on its way.
#include "apps/service/AutoAnalysisService.h"
#include "apps/service/Findings.h"
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "tests/parameters/OpenCommand.h"
#include "tests/port/Win32TestRoot.h"
#include "tests/support/smtp/SmtpSink.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

class Findings : public Win32TestRoot {
protected:
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        SetOpenCommand((root + "/install/sorvik \"%1\"").c_str());
        fennick::Load();
        ASSERT_TRUE(PMSetNotTypes(1));
        ASSERT_TRUE(PMQIRLSetCustInfo(""));
        ASSERT_EQ(chdir(root.c_str()), 0);
    }
    void TearDown() override
    {
        fennick::Unload();
        Win32TestRoot::TearDown();
    }
};

// A slot list as the engine hands it over.
struct Slots {
    explicit Slots(std::vector<std::pair<const char*, const char*>> given) : pairs(given.size())
    {
        for (size_t i = 0; i < given.size(); ++i)
            pairs[i] = {given[i].first, given[i].second, i + 1 < given.size() ? &pairs[i + 1] : nullptr};
    }
    const svp* First() const { return pairs.empty() ? nullptr : &pairs[0]; }
    std::vector<svp> pairs;
};

// One test for the one service object a process may have.
TEST_F(Findings, OnlyRealFindingsAreCountedAndMailedAndTheStatusShowsTheSend)
{
    SinkOptions slow;
    slow.delaySeconds = 1;
    SmtpSink sink(root + "/sink", slow);
    WriteFile(PMSMTPGetConfigFileName("Main"),
              "Server = 127.0.0.1\nPort = " + std::to_string(sink.Port()) +
                  "\nSecurity = none\nFrom = s@example.org\nTo = a@example.org\n");
    AutoAnalysisService service;

    const Slots finding({{"TheoryID", "T-1\r\nBcc: evil@example.org"},
                         {"FullDescription", "first"},
                         {"FullDescription", "Disk failing."},
                         {nullptr, "x"},
                         {"EntityName", nullptr}});
    const Slots summary({{"TheoryID", "T-2"}, {"BriefDescription", "CRD Summary"}, {"FullDescription", "x"}});
    FindingCallback("clRPT_NoFault", finding.First(), &service);
    FindingCallback(nullptr, finding.First(), &service);
    FindingCallback("clsRPT_Errlog", nullptr, &service);
    FindingCallback("clsRPT_Errlog", finding.First(), nullptr);
    FindingCallback("clsRPT_Errlog", summary.First(), &service);
    EXPECT_EQ(service.Findings(), 0u);

    auto sent = std::async(std::launch::async, [&] { FindingCallback("clsRPT_Errlog", finding.First(), &service); });
    std::string status;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while ((status = service.Notifications().StatusText("\r\n")) != "\r\nNotification: In Progress...\r\n" &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(status, "\r\nNotification: In Progress...\r\n");
    sent.get();
    EXPECT_EQ(service.Findings(), 1u);
    EXPECT_EQ(service.Notifications().StatusText("|").rfind("|Notification: Mail sent to 1 recipient(s) on ", 0), 0u);

    std::string text;
    service.BuildStatusText(text, "\r\n");
    EXPECT_NE(text.find("\r\n1 log record resulted in a finding this session.\r\nMost recent was "), std::string::npos);

    const auto messages = sink.WaitFor(1, 10s);
    ASSERT_EQ(messages.size(), 1u);
    // Without a current record there is nothing to attach; the profile is empty, so no profile block. The
    // body keeps the text as the rule set gave it, where a line break is only a line.
    EXPECT_EQ(messages[0].parts.size(), 1u);
    EXPECT_EQ(messages[0].Header("Subject"),
              "Sorvik NT v(unknown) Service Request - Analysis:[T-1Bcc: evil@example.org]");
    EXPECT_EQ(messages[0].Header("Bcc"), "");
    EXPECT_EQ(messages[0].to, std::vector<std::string>{"a@example.org"});
    EXPECT_EQ(messages[0].parts.at("body.txt"),
              std::string(78, '*') + "\r\n" + std::string(25, ' ') +
                  "Sorvik NT v(unknown) Notification Message\r\n\r\nCallout Number:  T-1\r\nBcc: evil@example.org"
                  "\r\nFull Description:  Disk failing.\r\n");
    EXPECT_FALSE(std::filesystem::exists(root + "/event.pel"));
}

}  // namespace
