// CNotify and the library's free functions against the tests' local mail server, over a parameter manager
// of the test's own: what arrives, what is refused, and what ErrString says.
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "port/notify/Notify.h"
#include "tests/parameters/OpenCommand.h"
#include "tests/port/Win32TestRoot.h"
#include "tests/support/smtp/SmtpSink.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Every test gets a loaded parameter manager and a settings source that leads the library to the
// file named in config. Tests write that file, send through CNotify, then compare what the sink
// received with what ErrString reports. The file is read again for each send, so one CNotify can
// be taken through several configurations by rewriting it in between.
class Notify : public Win32TestRoot {
protected:
    // The base class goes first because root is used on the next line. The parameter manager must
    // be loaded before it is asked for the name of the configuration file.
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        SetOpenCommand((root + "/install/sorvik \"%1\"").c_str());
        fennick::Load();
        config = PMSMTPGetConfigFileName("Main");
        // A fatal failure in SetUp keeps the test body from running, so no test writes its
        // settings to an empty path.
        ASSERT_FALSE(config.empty());
        // As the service and the applet name them.
        SetNotifySettingsSource({[] { return std::string(PMSMTPGetConfigFileName("Main")); },
                                 [] {
                                     // The route code can come back as null, and building a
                                     // std::string from null is undefined, so null is turned into
                                     // an empty code.
                                     const char* code = PMQIRLGetRouteCode();
                                     return std::string(code != nullptr ? code : "");
                                 }});
    }
    // Undoes SetUp in reverse. The settings source goes first because its two callbacks call into
    // the parameter manager, which must not be asked after Unload.
    void TearDown() override
    {
        SetNotifySettingsSource({});
        fennick::Unload();
        Win32TestRoot::TearDown();
    }
    // The text in more replaces the default line and is not added to it. A caller that passes its
    // own text and still wants to send to the plain sink must repeat "Security = none", since
    // without that line StartTls applies.
    void Configure(int port, const std::string& more = "Security = none\n")
    {
        WriteFile(config,
                  "Server = 127.0.0.1\nPort = " + std::to_string(port) +
                      "\nFrom = Sorvik <sorvik@example.org>\nTo = a@example.org, b@example.org\n" + more);
    }
    // The separator stands before and after the text, so a whole outcome reads "|Notification:
    // ...|". Where the end of the text varies, tests use rfind(prefix, 0) == 0, which looks at
    // position 0 only and so means "starts with".
    static std::string Outcome(const CNotify& notify) { return notify.ErrString("|"); }

    std::string config;
};

TEST_F(Notify, AMailCarriesTheTextAndTheAttachmentToEveryRecipient)
{
    SmtpSink sink(root + "/sink");
    Configure(sink.Port());
    // The length is given because the text holds a zero byte, at which a plain const char*
    // conversion would stop: 16 characters of text and 4 raw bytes make 20.
    WriteFile(root + "/event.pel", std::string("Orsival PEL File\0\1\2\xff", 20));
    CNotify notify(CNotify::TypeMail, nullptr, nullptr);
    EXPECT_EQ(Outcome(notify), "|Notification: Nothing sent yet|");
    notify.Attach((root + "/event.pel").c_str());
    // A line holding a single dot ends a message in SMTP, so the lines "." and ".." arrive
    // unchanged only if the sender escapes leading dots. The byte \xe9 is not ASCII and checks
    // that the text is labelled and carried as ISO-8859-1.
    const std::string text = "First line\n.\n..\nLast line \xe9\n";
    ASSERT_EQ(notify.SendTxtBuffer(text.c_str(), "Sorvik NT v1.0 Service Request - Analysis:[T-1]", 0), 0)
        << Outcome(notify);
    EXPECT_EQ(Outcome(notify).rfind("|Notification: Mail sent to 2 recipient(s) on ", 0), 0u) << Outcome(notify);

    const auto messages = sink.WaitFor(1, 10s);
    ASSERT_EQ(messages.size(), 1u);
    const SinkMessage& mail = messages[0];
    // The envelope carries the bare address, while the From header keeps the display name from the
    // configuration.
    EXPECT_EQ(mail.from, "sorvik@example.org");
    EXPECT_EQ(mail.to, (std::vector<std::string>{"a@example.org", "b@example.org"}));
    EXPECT_EQ(mail.Header("From"), "Sorvik <sorvik@example.org>");
    EXPECT_EQ(mail.Header("To"), "a@example.org, b@example.org");
    EXPECT_EQ(mail.Header("Subject"), "Sorvik NT v1.0 Service Request - Analysis:[T-1]");
    EXPECT_FALSE(mail.Header("Date").empty());
    EXPECT_FALSE(mail.Header("Message-ID").empty());
    // Each \n goes out as \r\n, but the attachment below must arrive byte for byte, with no change
    // of line ends.
    EXPECT_EQ(mail.parts.at("body.txt"), "First line\r\n.\r\n..\r\nLast line \xe9\r\n");
    EXPECT_EQ(mail.parts.at("event.pel"), std::string("Orsival PEL File\0\1\2\xff", 20));
    EXPECT_NE(mail.raw.find("charset=ISO-8859-1"), std::string::npos);
    EXPECT_NE(mail.raw.find("Content-Type: application/octet-stream"), std::string::npos);
}

TEST_F(Notify, ASubjectWithALineBreakAddsNoHeader)
{
    SmtpSink sink(root + "/sink");
    Configure(sink.Port());
    CNotify notify(CNotify::TypeMail, nullptr, nullptr);
    // Left as they are, the line breaks would start a Bcc header and then, after an empty line,
    // the body. They are removed and the pieces joined, so "[T", "Bcc: ..." and "body]" end up in
    // one Subject, and the envelope still has only the two configured recipients.
    ASSERT_EQ(notify.SendTxtBuffer("x\n", "Analysis:[T\r\nBcc: evil@example.org\r\n\r\nbody]", 0), 0);
    const auto messages = sink.WaitFor(1, 10s);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Header("Bcc"), "");
    EXPECT_EQ(messages[0].Header("Subject"), "Analysis:[TBcc: evil@example.orgbody]");
    EXPECT_EQ(messages[0].to.size(), 2u);
}

TEST_F(Notify, AServiceCallGoesToTheGatewayWithTheRouteCode)
{
    SmtpSink sink(root + "/sink");
    Configure(sink.Port(), "Security = none\nQirlGateway = calls@maker.example\n");
    // The types are bits that can be combined. With both set, one SendTxtBuffer produces two
    // messages: the mail to the configured recipients and the service call to QirlGateway.
    CNotify notify(CNotify::TypeMail | CNotify::TypeQirl, "RC42", "ack@example.org");
    ASSERT_EQ(notify.SendTxtBuffer("text\n", "Subject", 0), 0) << Outcome(notify);
    EXPECT_EQ(Outcome(notify).rfind("|Notification: Mail sent to 2 recipient(s) and service call sent on ", 0), 0u)
        << Outcome(notify);
    auto messages = sink.WaitFor(2, 10s);
    ASSERT_EQ(messages.size(), 2u);
    // The two messages may arrive in either order, so the call is picked by its recipient. The
    // reference points into messages and must not be used once messages is assigned again below.
    const SinkMessage& call = messages[1].to[0] == "calls@maker.example" ? messages[1] : messages[0];
    EXPECT_EQ(call.to, std::vector<std::string>{"calls@maker.example"});
    EXPECT_EQ(call.Header("Subject"), "[RC42] Subject");
    EXPECT_EQ(call.Header("X-Sorvik-Route-Code"), "RC42");
    EXPECT_EQ(call.Header("Reply-To"), "ack@example.org");

    // An acknowledgement text that is not one address is no Reply-To; no route code is no call.
    notify.SetNotTypes(CNotify::TypeQirl);
    notify.SetQIRLAckMail("a@x, b@x");
    ASSERT_EQ(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
    // The sink counts from its start, not from the last wait: asking for 3 means the two earlier
    // messages and the new one, which is at index 2.
    messages = sink.WaitFor(3, 10s);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].Header("Reply-To"), "");
    notify.SetRouteCode("");
    // A missing route code fails the send, whereas the unusable acknowledgement text above only
    // cost the header.
    EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
    EXPECT_EQ(Outcome(notify), "|Notification: Service call failed: no route code is set|");
}

// Neither server's settings have a Security line, so the default applies, which is StartTls. The
// test goes through three stages: no STARTTLS offered, a certificate that is not trusted, and a
// trusted one with a login.
TEST_F(Notify, StartTlsIsDemandedAndAuthGoesOnlyOverIt)
{
    ASSERT_TRUE(MakeTestCertificate(root + "/cert.pem", root + "/key.pem"));
    ASSERT_TRUE(ravelle::WritePasswordFile(root + "/smtp.pw", "s3cret-pw"));
    const std::string login = "User = alert\nPasswordFile = " + root + "/smtp.pw\n";
    {
        // A server that offers no STARTTLS gets nothing.
        SmtpSink plain(root + "/plain");
        WriteFile(config,
                  "Server = localhost\nPort = " + std::to_string(plain.Port()) +
                      "\nFrom = s@example.org\nTo = a@example.org\n" + login);
        CNotify notify(CNotify::TypeMail, nullptr, nullptr);
        EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
        EXPECT_EQ(Outcome(notify).rfind("|Notification: Mail failed: ", 0), 0u) << Outcome(notify);
        // The outcome is text shown to people, so the password must not appear in it even when the
        // login could not take place.
        EXPECT_EQ(Outcome(notify).find("s3cret"), std::string::npos);
        // Nothing is expected here, so the whole 500 ms are spent waiting. The wait only has to be
        // long enough for a wrongly sent mail to show up.
        EXPECT_TRUE(plain.WaitFor(1, 500ms).empty());
    }
    SinkOptions options;
    options.certificate = root + "/cert.pem";
    options.key = root + "/key.pem";
    // The login the sink accepts, written as user, colon, password. It has to agree with the User
    // line and the password file above.
    options.login = "alert:s3cret-pw";
    SmtpSink tls(root + "/tls", options);
    const std::string server =
        "Server = localhost\nPort = " + std::to_string(tls.Port()) + "\nFrom = s@example.org\nTo = a@example.org\n";
    CNotify notify(CNotify::TypeMail, nullptr, nullptr);
    // Without our certificate the server's is not trusted.
    WriteFile(config, server + login);
    EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
    WriteFile(config, server + login + "CAFile = " + root + "/cert.pem\n");
    // The same CNotify that failed a moment ago now succeeds, because the CAFile line is picked up
    // from the rewritten file.
    ASSERT_EQ(notify.SendTxtBuffer("text\n", "Subject", 0), 0) << Outcome(notify);
    const auto messages = tls.WaitFor(1, 10s);
    // Exactly one message also proves that the attempt without the trusted certificate delivered
    // nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].tls);
    EXPECT_EQ(messages[0].authUser, "alert");
    // A null result means success, and the failing servers in the time limit test give a result
    // that is not null. The function takes no server, so it works on the configured one.
    EXPECT_EQ(TestSMTPServer(10000), nullptr);
}

TEST_F(Notify, SettingsThatWouldSendTheSecretInTheClearAreRefused)
{
    SmtpSink sink(root + "/sink");
    ASSERT_TRUE(ravelle::WritePasswordFile(root + "/smtp.pw", "s3cret-pw"));
    WriteFile(root + "/open.pw", "s3cret-pw\n");
    // The mode is set explicitly so that the umask of the test run does not decide whether the
    // file can be read by others.
    chmod((root + "/open.pw").c_str(), 0644);
    struct Case {
        std::string settings;
        std::string outcome;
        // When false, Port, From and To are left out, which is how the last case gets a
        // configuration that has a server and still cannot send.
        bool addressed = true;
    } cases[] = {
        {"Server = mail.example.org\nSecurity = none\nUser = u\nPasswordFile = " + root + "/smtp.pw\n",
         "|Notification: Mail failed: AUTH is refused on an unencrypted connection to mail.example.org|"},
        {"Server = 127.0.0.1\nSecurity = none\nUser = u\nPasswordFile = " + root + "/open.pw\n",
         "|Notification: Mail failed: password file " + root + "/open.pw is not mode 0600|"},
        {"Server = 127.0.0.1\nSecurity = none\nUser = u\n",
         "|Notification: Mail failed: User is set but no PasswordFile|"},
        {"Server = mail.example.org/x\n",
         "|Notification: Mail failed: the server \"mail.example.org/x\" is no host name|"},
        {"Server = 127.0.0.1\n",
         "|Notification: Mail failed: mail is not configured (SMTP.cfg needs Server, From and To)|",
         false},
    };
    CNotify notify(CNotify::TypeMail, nullptr, nullptr);
    for (const Case& c : cases) {
        // Every settings text ends in a line break, so the Port line appended here starts a line
        // of its own.
        WriteFile(config,
                  c.settings + (c.addressed ? "Port = " + std::to_string(sink.Port()) +
                                                  "\nFrom = s@example.org\nTo = a@example.org\n"
                                            : ""));
        EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0) << c.settings;
        EXPECT_EQ(Outcome(notify), c.outcome) << c.settings;
    }
    EXPECT_TRUE(sink.WaitFor(1, 300ms).empty());
    // Having no type selected is an error with its own text, not a send that succeeds by doing
    // nothing.
    notify.SetNotTypes(0);
    EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
    EXPECT_EQ(Outcome(notify), "|Notification: No notification type selected|");
}

TEST_F(Notify, ARefusedConnectionAndASilentServerFailWithinTheirTimeLimits)
{
    CNotify notify(CNotify::TypeMail, nullptr, nullptr);
    Configure(ClosedPort());
    EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
    EXPECT_EQ(Outcome(notify).rfind("|Notification: Mail failed: ", 0), 0u) << Outcome(notify);
    EXPECT_NE(TestSMTPServer(2000), nullptr);

    SinkOptions options;
    options.silent = true;
    SmtpSink silent(root + "/silent", options);
    Configure(silent.Port());
    // Short limits keep the test quick. They belong to this CNotify; TestSMTPServer takes its own
    // limit as an argument.
    notify.SetTimeouts({500, 1500});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NE(notify.SendTxtBuffer("text\n", "Subject", 0), 0);
    // The bound is deliberately loose: a slow machine still passes, but a send that waits on the
    // silent server without a limit does not. steady_clock is used because changes to the system
    // time do not move it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_EQ(Outcome(notify).rfind("|Notification: Mail failed: ", 0), 0u) << Outcome(notify);
    EXPECT_NE(TestSMTPServer(1000), nullptr);
}

TEST_F(Notify, TheSetupHookAndTheServiceCallLink)
{
    EXPECT_FALSE(SMTPSetup());
    int calls = 0;
    // The hook answers true on its first call only. The false from the second SMTPSetup shows that
    // the hook is asked each time and its answer is not remembered.
    SetSMTPSetupHook([&] { return ++calls == 1; });
    EXPECT_TRUE(SMTPSetup());
    EXPECT_FALSE(SMTPSetup());
    // The hook holds a reference to the local variable calls, so it has to be removed before the
    // test returns.
    SetSMTPSetupHook(nullptr);
    EXPECT_FALSE(SMTPSetup());

    Configure(25);
    EXPECT_TRUE(IsSMTPConfigured());
    // IsTVLInstalled depends on QirlGateway: it is false while mail alone is configured and turns
    // true once the gateway line is there.
    EXPECT_FALSE(IsTVLInstalled());
    Configure(25, "QirlGateway = calls@maker.example\n");
    EXPECT_TRUE(IsTVLInstalled());
    // IsTVLValid also needs a route code that is not empty. The code set here reaches the library
    // through the second callback installed in SetUp.
    ASSERT_TRUE(PMQIRLSetRouteCode(""));
    EXPECT_FALSE(IsTVLValid());
    ASSERT_TRUE(PMQIRLSetRouteCode("RC42"));
    EXPECT_TRUE(IsTVLValid());
    WriteFile(config, "Server = s\n");
    EXPECT_FALSE(IsSMTPConfigured());
}

// The library reads the settings where the program names them, and none before it does.
TEST_F(Notify, ReadsTheSettingsTheProgramNames)
{
    // The file is complete, so the failures that follow come only from taking the settings source
    // away.
    Configure(25, "QirlGateway = calls@maker.example\n");
    SetNotifySettingsSource({});
    EXPECT_FALSE(IsSMTPConfigured());
    EXPECT_FALSE(IsTVLInstalled());
    CNotify notify(CNotify::TypeMail, nullptr, nullptr);
    EXPECT_NE(notify.SendTxtBuffer("text", "subject", 0), 0);
    EXPECT_EQ(Outcome(notify), "|Notification: Mail failed: SMTP.cfg cannot be read|");

    const std::string other = root + "/elsewhere.cfg";
    WriteFile(other, "Server = s\nFrom = f@example.org\nTo = t@example.org\nQirlGateway = g@example.org\n");
    std::string routeCode;
    // Both callbacks refer to locals of this test. TearDown clears the source as its first step,
    // before anything else could call them after those locals are gone.
    SetNotifySettingsSource({[&] { return other; },
                             [&] {
                                 return routeCode;
                             }});
    EXPECT_TRUE(IsSMTPConfigured());
    EXPECT_TRUE(IsTVLInstalled());
    EXPECT_FALSE(IsTVLValid());
    // Changing the variable is enough: the callback is asked at each check, so the source need not
    // be set again.
    routeCode = "RC7";
    EXPECT_TRUE(IsTVLValid());
}

}  // namespace
