// SMTP.cfg as administrators and the applet write it, the password file's checks, and the header texts.
#include "port/notify/MailMessage.h"
#include "port/notify/SmtpConfig.h"
#include "tests/port/Win32TestRoot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ravelle;

// Goes through what the parser tolerates in one text: any letter case in keys and in the Security
// word, spaces around key and value, a \r at the line end, unknown keys, and lines without an
// equals sign. None of these makes the rest of the file unreadable.
TEST(SmtpConfig, KeysValuesAndCommentsAreReadWithoutRegardToCase)
{
    const SmtpConfig config = ParseSmtpConfig(
        "# Mail settings\n"
        "  server =  mail.example.org \r\n"
        "PORT=2525\n"
        "security = TLS\n"
        "From = Sorvik <sorvik@example.org>\n"
        "to = a@example.org, ,b@example.org ,\n"
        "User = alert\n"
        "PasswordFile = /etc/sorvik/smtp.pw\n"
        "CAFile = ca.pem\n"
        "QirlGateway = calls@maker.example\n"
        "Colour = blue\n"
        "no equals sign here\n"
        "#Server = commented.example.org\n");
    EXPECT_EQ(config.server, "mail.example.org");
    EXPECT_EQ(config.port, 2525u);
    EXPECT_EQ(config.security, SmtpSecurity::Tls);
    EXPECT_EQ(config.from, "Sorvik <sorvik@example.org>");
    EXPECT_EQ(config.to, (std::vector<std::string>{"a@example.org", "b@example.org"}));
    EXPECT_EQ(config.user, "alert");
    EXPECT_EQ(config.passwordFile, "/etc/sorvik/smtp.pw");
    // A relative path stays as written here, since the parser gets only text and knows no
    // directory. ReadSmtpConfig, which has a path, returns the password file's name with the
    // directory in front.
    EXPECT_EQ(config.caFile, "ca.pem");
    EXPECT_EQ(config.qirlGateway, "calls@maker.example");
    EXPECT_TRUE(config.IsMailConfigured());
}

TEST(SmtpConfig, DefaultsAndValuesThatAreNotUnderstood)
{
    struct Case {
        const char* text;
        // This is the port EffectivePort gives, not the one in the text. Without a usable Port
        // line it follows from Security, 465 for Tls and otherwise 25; a valid Port line wins, as
        // with 587.
        unsigned port;
        // A word that is not understood leaves the default: "nonee" gives StartTls, so a typing
        // error does not turn encryption off. Port values of 0, 65536 and "25x" are likewise
        // ignored as a whole and not cut to something usable.
        SmtpSecurity security;
        // Server, From and at least one recipient are needed. "To = ," has the key but no address
        // in it, so it counts as not configured.
        bool configured;
    } cases[] = {
        {"", 25, SmtpSecurity::StartTls, false},
        {"Security = tls", 465, SmtpSecurity::Tls, false},
        {"Security = none\nPort = 587", 587, SmtpSecurity::None, false},
        {"Security = nonee\nPort = 0", 25, SmtpSecurity::StartTls, false},
        {"Port = 65536", 25, SmtpSecurity::StartTls, false},
        {"Port = 25x", 25, SmtpSecurity::StartTls, false},
        {"Server = s\nFrom = f@x", 25, SmtpSecurity::StartTls, false},
        {"Server = s\nFrom = f@x\nTo = ,", 25, SmtpSecurity::StartTls, false},
        {"Server = s\nFrom = f@x\nTo = t@x", 25, SmtpSecurity::StartTls, true},
    };
    for (const Case& c : cases) {
        const SmtpConfig config = ParseSmtpConfig(c.text);
        EXPECT_EQ(config.EffectivePort(), c.port) << c.text;
        EXPECT_EQ(config.security, c.security) << c.text;
        EXPECT_EQ(config.IsMailConfigured(), c.configured) << c.text;
    }
}

TEST(SmtpConfig, ControlCharactersNeverReachAValue)
{
    // The length is needed because of the zero byte before the last x. The \r in the middle does
    // not end the line: it is dropped like the other control characters, and the text on both
    // sides is joined into one value.
    const SmtpConfig config = ParseSmtpConfig(std::string("From = a@x\rRCPT TO:<evil@x>\x01\nServer = s\0x\n", 42));
    EXPECT_EQ(config.from, "a@xRCPT TO:<evil@x>");
    EXPECT_EQ(config.server, "sx");
}

// Adds nothing to the base class. It gives the tests that need files a suite name of their own and
// the root directory.
class SmtpConfigFiles : public Win32TestRoot {};

// Writes over an existing file, reads it back, and then checks the inputs that the writer and the
// reader refuse.
TEST_F(SmtpConfigFiles, TheWriterKeepsCommentsAndUnknownLinesAndReplacesKeysWhereTheyStand)
{
    const std::string path = root + "/SMTP.cfg";
    // The commented "# Server" line must not be taken for the key, and the key occurs twice in
    // different spellings. The first occurrence is replaced where it stands and the second is
    // removed, because otherwise the file would hold two values for one key.
    WriteFile(path, "# Sorvik mail settings\n# Server = \nserver = old.example.org\nColour = blue\nServer = twice\n");
    // The mode is set here so that the check below can tell whether rewriting the file keeps it.
    chmod(path.c_str(), 0640);
    SmtpConfig config;
    config.server = "mail.example.org";
    config.from = "sorvik@example.org";
    config.to = {"a@example.org", "b@example.org"};
    config.security = SmtpSecurity::None;
    config.passwordFile = "smtp.pw";
    ASSERT_TRUE(WriteSmtpConfig(path, config));
    // Keys the file did not have are added at the end. Fields left unset in config, such as the
    // port and the user, get no line at all.
    EXPECT_EQ(ReadFile(path),
              "# Sorvik mail settings\n# Server = \nServer = mail.example.org\nColour = blue\n"
              "Security = none\nFrom = sorvik@example.org\nTo = a@example.org, b@example.org\n"
              "PasswordFile = smtp.pw\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const std::optional<SmtpConfig> read = ReadSmtpConfig(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->to, config.to);
    // Written as "smtp.pw", read as a path beside the configuration file, so the result does not
    // depend on the working directory of the process that reads it.
    EXPECT_EQ(read->passwordFile, root + "/smtp.pw");

    // A line break in a value would become a second line with a key of its own. The writer refuses
    // the whole configuration, and the next check finds the earlier sender still in the file.
    config.from = "a@x\r\nServer = evil";
    EXPECT_FALSE(WriteSmtpConfig(path, config));
    EXPECT_EQ(ReadSmtpConfig(path)->from, "sorvik@example.org");
    EXPECT_FALSE(ReadSmtpConfig(root + "/missing.cfg"));
    // One byte over the limit is enough, and the file is refused as a whole, not read up to the
    // limit.
    WriteFile(root + "/big.cfg", std::string(LargestConfig + 1, '#'));
    EXPECT_FALSE(ReadSmtpConfig(root + "/big.cfg"));
}

TEST_F(SmtpConfigFiles, APasswordFileIsReadOnlyWhenItsOwnerAloneMayReadIt)
{
    const std::string path = root + "/smtp.pw";
    ASSERT_TRUE(WritePasswordFile(path, "s3cret"));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    std::string error;
    EXPECT_EQ(ReadPasswordFile(path, &error), "s3cret");

    // Read permission for the group alone is already too much.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    EXPECT_FALSE(ReadPasswordFile(path, &error));
    EXPECT_EQ(error, "password file " + path + " is not mode 0600");
    EXPECT_FALSE(ReadPasswordFile(root + "/none.pw", &error));
    EXPECT_EQ(error, "password file " + root + "/none.pw cannot be opened");
    EXPECT_FALSE(WritePasswordFile(path + "2", "line\nbreak"));
    // The mode is put right again so that only the owner is wrong in the last step; with 0640 the
    // error would be about the mode.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // Only root can give a file away. Everything above has been checked by then, so other accounts
    // lose just the owner check.
    if (geteuid() != 0)
        GTEST_SKIP() << "giving the file to another account needs root";
    // Root could read this file whatever its owner, so the refusal has to come from an explicit
    // comparison of owners and not from a failing open.
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(ReadPasswordFile(path, &error));
    EXPECT_EQ(error, "password file " + path + " is not owned by this account");
}

TEST(MailHeaders, ValuesLoseLineBreaksAndNonAsciiSubjectsAreEncoded)
{
    EXPECT_EQ(CleanHeaderValue("Analysis:[X\r\nBcc: evil@x]"), "Analysis:[XBcc: evil@x]");
    EXPECT_EQ(EncodeHeaderValue("plain"), "plain");
    EXPECT_EQ(EncodeHeaderValue("Caf\xe9"), "=?ISO-8859-1?B?Q2Fm6Q==?=");
    const std::string longer = EncodeHeaderValue(std::string(50, '\xe9'));
    // The wrapping "=?ISO-8859-1?B?" and "?=" takes 17 characters, which leaves 52 of Base64 in
    // the first word. That is 39 of the 50 bytes, and the other 11 go into the second word.
    EXPECT_EQ(longer.find(' '), 69u);  // two encoded words, each within 75 characters
    // A line that already ends in \r\n keeps its ending and does not get a second \r.
    EXPECT_EQ(WithCrlf("a\nb\r\n.\n"), "a\r\nb\r\n.\r\n");

    Mail mail;
    mail.from = "sorvik@example.org";
    mail.to = {"a@x", "b@x"};
    mail.subject = "S\r\nX-Injected: 1";
    mail.headers = {{"Reply-To", "r@x\n"}};
    const std::vector<std::string> headers = MailHeaders(mail, 0);
    // Five headers are made for every mail, and those in mail.headers follow them. Extra headers
    // lose their line breaks just as the subject does.
    ASSERT_EQ(headers.size(), 6u);
    EXPECT_EQ(headers[1], "To: a@x, b@x");
    EXPECT_EQ(headers[4], "Subject: SX-Injected: 1");
    EXPECT_EQ(headers[5], "Reply-To: r@x");
    for (const std::string& header : headers)
        EXPECT_EQ(header.find_first_of("\r\n"), std::string::npos);
}

TEST(MailHeaders, Addresses)
{
    struct Case {
        const char* text;
        // An empty string means that the text gives no usable address. A display name is stripped,
        // but text with a space or a line break inside the address is refused, not repaired.
        const char* envelope;
        // Stricter than the envelope check: only a bare address passes, so both a display name and
        // a second @ make it false.
        bool single;
    } cases[] = {
        {"a@example.org", "a@example.org", true},
        {"Sorvik <a@example.org>", "a@example.org", false},
        {"a@x>\r\nDATA", "", false},
        {"a b@x", "", false},
        {"a@b@c", "a@b@c", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnvelopeAddress(c.text), c.envelope) << c.text;
        EXPECT_EQ(IsSingleAddress(c.text), c.single) << c.text;
    }
    // The form is right, but at 250 + 6 = 256 characters the address is too long.
    EXPECT_FALSE(IsSingleAddress(std::string(250, 'a') + "@x.org"));
}
