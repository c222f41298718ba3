// The status text over a scripted service: its state from the manager, then the ping and the report on
// the command pipe; and the listener on the update pipe.
#include "apps/applet/AutoUpdateListener.h"
#include "apps/applet/ServiceStatus.h"
#include "tests/applet/FakeServiceManager.h"
#include "tests/applet/ScriptedPipeServer.h"
#include "tests/port/Win32TestRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Drives BuildServiceStatusText and CAutoUpdateListener against a fake service manager and a
// scripted pipe server running on its own thread. The text is built in stages: first the manager's
// state, then a ping, and a status request once the ping has been answered as expected; a failing
// stage ends the text with its own line. The listener tests use a second pipe, on which the server
// sends unasked. Because the server and the listener work on other threads, those tests wait for
// conditions instead of checking at once.
class ServiceStatusTest : public Win32TestRoot {
protected:
    void Running()
    {
        manager.installed = true;
        manager.state = SERVICE_RUNNING;
    }
    FakeServiceManager manager;
};

std::string Separator()
{
    return "\r\n" + std::string(44, '-') + "\r\n";
}

TEST_F(ServiceStatusTest, StatesWithoutPipe)
{
    EXPECT_STREQ(BuildServiceStatusText(), "Service is:\r\n   Not Installed");
    manager.installed = true;
    EXPECT_STREQ(BuildServiceStatusText(), "Service is:\r\n   Stopped");
    manager.state = SERVICE_RUNNING;
    EXPECT_STREQ(BuildServiceStatusText(), "Service is:\r\n   Running\r\n   NOT COMMUNICATING!");
    // The service is still marked as installed and running, yet neither shows: a failed connection
    // to the manager replaces the whole text.
    manager.managerError = ERROR_ACCESS_DENIED;
    EXPECT_STREQ(BuildServiceStatusText(), "Cannot Connect to Service Control Manager!");
}

TEST_F(ServiceStatusTest, AFullReport)
{
    Running();
    // Request 1 is the ping and 2 its answer; request 3 asks for the status and 4 carries the
    // report.
    ScriptedPipeServer server("AACmdPipe", [](DWORD code) -> std::vector<PipeFrame> {
        if (code == 1)
            return {{2, ""}};
        // The length 30 takes in 28 characters of text, the written zero and the literal's own
        // terminator. Neither zero may show up in the status text.
        return {{4, std::string("Monitoring System\r\nEvents: 3\0", 30)}};
    });
    ASSERT_TRUE(server.listening);
    EXPECT_EQ(std::string(BuildServiceStatusText()),
              "Service is:\r\n   Running\r\n   Responding\r\n\r\nStatus Report" + Separator() +
                  "Monitoring System\r\nEvents: 3");
    EXPECT_EQ(server.Requests(), (std::vector<DWORD>{1, 3}));
}

TEST_F(ServiceStatusTest, AReportEndsAtItsFirstZeroOrWithItsFrame)
{
    Running();
    std::string report;
    // The script holds the report by reference, so one server can serve the whole table. The
    // string is changed only between two builds, when no request is being answered.
    ScriptedPipeServer server("AACmdPipe", [&report](DWORD code) -> std::vector<PipeFrame> {
        return {{code == 1 ? 2u : 4u, code == 1 ? "" : report}};
    });
    const std::pair<std::string, std::string> cases[] = {
        {"unterminated", "unterminated"},
        {std::string("cut\0hidden", 10), "cut"},
        {"", ""},
    };
    for (const auto& [payload, shown] : cases) {
        report = payload;
        const std::string text(BuildServiceStatusText());
        EXPECT_EQ(text.substr(text.find("Status Report")), "Status Report" + Separator() + shown);
    }
}

TEST_F(ServiceStatusTest, UnexpectedAnswers)
{
    Running();
    // 4 would be right for a status request but is wrong for a ping.
    DWORD pingAnswer = 4;
    ScriptedPipeServer server("AACmdPipe", [&pingAnswer](DWORD code) -> std::vector<PipeFrame> {
        return {{code == 1 ? pingAnswer : 2u, ""}};
    });
    EXPECT_STREQ(BuildServiceStatusText(), "Service is:\r\n   Running\r\n   UNEXPECTED RESPONSE FROM SERVICE (Ping)!");
    // Only the ping was sent: after a wrong answer the status is not requested.
    EXPECT_EQ(server.Requests(), (std::vector<DWORD>{1}));
    pingAnswer = 2;
    EXPECT_STREQ(BuildServiceStatusText(),
                 "Service is:\r\n   Running\r\n   Responding\r\n   UNEXPECTED RESPONSE FROM SERVICE (Status)!");
}

bool WaitFor(const std::function<bool()>& done)
{
    // Waits up to about five seconds, 500 rounds of 10 ms, and returns as soon as the condition
    // holds. The condition is evaluated again for the result, so it must be repeatable.
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

TEST_F(ServiceStatusTest, ListenerGivesOneNoticePerBatchWithABusyChange)
{
    ScriptedPipeServer server("AACtrlPanelAutoUpdate");
    std::atomic<int> notices = 0;
    CAutoUpdateListener listener;
    ASSERT_TRUE(listener.Start([&notices] { ++notices; }));
    // A second start is refused while the listener is running.
    EXPECT_FALSE(listener.Start([] {}));
    ASSERT_TRUE(WaitFor([&] { return server.Connected(); }));
    server.Queue({7, ""});
    // That no notice comes can be seen only by giving it time: code 7 is not a change, code 5
    // below is.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(notices, 0);
    server.Queue({5, ""});
    ASSERT_TRUE(WaitFor([&] { return notices == 1; }));
    listener.Stop();
    EXPECT_FALSE(listener.IsRunning());
    // Started again, it connects again.
    ASSERT_TRUE(listener.Start([&notices] { ++notices; }));
    // This can be queued before the new connection is up, since the server sends queued frames
    // once a client is connected.
    server.Queue({5, ""});
    EXPECT_TRUE(WaitFor([&] { return notices == 2; }));
}

TEST_F(ServiceStatusTest, ListenerEndsWhenTheServiceGoesOrNeverCame)
{
    CAutoUpdateListener listener;
    {
        // The inner block ends the server while the listener is still connected, so the listener
        // has to notice the loss and end without a call to Stop.
        ScriptedPipeServer server("AACtrlPanelAutoUpdate");
        ASSERT_TRUE(listener.Start({}));
        ASSERT_TRUE(WaitFor([&] { return server.Connected(); }));
    }
    EXPECT_TRUE(WaitFor([&] { return !listener.IsRunning(); }));

    // No service: the thread tries the pipe 21 times, then ends; a stop ends it at once.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(listener.Start({}));
    listener.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
}

}  // namespace
