// QIRL.cfg, CustInfo.txt and the paths of a profile's files.
#include "tests/parameters/FennickFixture.h"

#include <string>
#include <vector>

namespace {

std::string Qirl(const std::string& route, const std::string& mail)
{
    std::string image("\0\x01\0\0", 4);
    // Lengths are 16 bits with the high byte first. ("QIRL", "a@b") gives 4 + 2 + 4 + 2 + 3 = 15
    // bytes, with the lengths 00 04 and 00 03.
    image += static_cast<char>(route.size() >> 8);
    image += static_cast<char>(route.size() & 0xFF);
    image += route;
    image += static_cast<char>(mail.size() >> 8);
    image += static_cast<char>(mail.size() & 0xFF);
    image += mail;
    return image;
}

class QirlTest : public FennickTest {
protected:
    void SetUp() override
    {
        FennickTest::SetUp();
        Install();
    }
    std::string QirlPath() const { return Analysis("Notification/Main/QIRL.cfg"); }
    std::string CustInfoPath() const { return Analysis("Notification/Main/CustInfo.txt"); }
};

TEST_F(QirlTest, ANewProfileHasTheDefaultRouteCodeAndAnEmptyAddress)
{
    // The default address is one zero byte, not an empty text: its stored length is 1, yet it
    // reads as "". That is why the length below is 1 here but 0 after an address has been set to
    // "".
    EXPECT_EQ(ReadFile(QirlPath()), Qirl("QIRL", std::string(1, '\0')));
    EXPECT_STREQ(PMQIRLGetRouteCode(), "QIRL");
    EXPECT_STREQ(PMQIRLGetAckMail(), "");
    EXPECT_EQ(PMQIRLGetAckMailLen(), 1);
    const std::string custInfo = ReadFile(CustInfoPath());
    EXPECT_EQ(custInfo.rfind("Access Number: \n\nCustomer: \nAddress : \n", 0), 0u);
    EXPECT_EQ(std::count(custInfo.begin(), custInfo.end(), '\n'), 17);
    EXPECT_EQ(custInfo.find('\r'), std::string::npos);
    EXPECT_EQ(PMQIRLCustInfoSize(), custInfo.size());
}

TEST_F(QirlTest, TheAddressAlwaysFollowsTheRouteCode)
{
    ASSERT_TRUE(PMQIRLSetAckMail("ops@example.com"));
    ASSERT_TRUE(PMQIRLSetRouteCode("A much longer route code"));
    EXPECT_STREQ(PMQIRLGetRouteCode(), "A much longer route code");
    EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com");
    ASSERT_TRUE(PMQIRLSetRouteCode("R1"));
    EXPECT_STREQ(PMQIRLGetAckMail(), "ops@example.com");
    EXPECT_EQ(PMQIRLGetAckMailLen(), 15);
    // Never shortened: the bytes beyond the shorter content stay.
    const std::string image = ReadFile(QirlPath());
    // The live content is 4 + 2 + 2 + 2 + 15 = 25 bytes, while the file keeps the 47 bytes it had
    // with the 24-character route code. Readers must go by the stored lengths, not by the file's
    // size.
    EXPECT_EQ(image.substr(0, 25), Qirl("R1", "ops@example.com"));
    EXPECT_EQ(image.size(), Qirl("A much longer route code", "ops@example.com").size());
    ASSERT_TRUE(PMQIRLSetAckMail(""));
    EXPECT_STREQ(PMQIRLGetAckMail(), "");
    EXPECT_EQ(PMQIRLGetAckMailLen(), 0);
}

TEST_F(QirlTest, ABrokenFileIsNamedFailsItsGettersAndEitherSetterMendsIt)
{
    struct Broken {
        const char* what;
        std::string image;
        bool routeReadable;
    };
    // The second image claims 9 bytes of route code where 4 are left, the last claims 32 bytes of
    // address where 3 are left. Its literal is split because "abc" would otherwise be read as
    // further digits of the \x20 escape.
    const std::vector<Broken> cases = {
        {"shorter than the route code's length", std::string("\0\x01\0\0\0", 5), false},
        {"route code runs past the end", std::string("\0\x01\0\0\0\x09QIRL", 10), false},
        {"no address length", Qirl("QIRL", "").substr(0, 10), true},
        {"address runs past the end",
         std::string("\0\x01\0\0\0\x04QIRL\0\x20"
                     "abc",
                     15),
         true},
    };
    for (const Broken& c : cases) {
        const std::string& image = c.image;
        WriteFile(QirlPath(), image);
        EXPECT_EQ(PMQIRLGetRouteCode() != nullptr, c.routeReadable) << c.what;
        // The address can be found only through the route code's length, so it is unreadable in
        // all these cases, even where the route code is intact.
        EXPECT_EQ(PMQIRLGetAckMail(), nullptr) << c.what;
        EXPECT_EQ(PMQIRLGetAckMailLen(), 0xFFFF) << c.what;
        // Reading must not repair: the damaged image stays as it is until a setter is called.
        EXPECT_EQ(ReadFile(QirlPath()), image) << c.what;
        EXPECT_NE(std::string(PMGetDamagedSettings()).find(QirlPath() + " is damaged ("), std::string::npos) << c.what;
        // Either setter mends the file, keeping what could be read and the default for the rest.
        ASSERT_TRUE(PMQIRLSetRouteCode("NEW")) << c.what;
        // The last image shrinks from 15 to 12 bytes here, so mending leaves just the new content,
        // unlike a change to an intact file.
        EXPECT_EQ(ReadFile(QirlPath()), Qirl("NEW", std::string(1, '\0'))) << c.what;
        // Puts the damage back, as the setter above has already mended the file.
        WriteFile(QirlPath(), image);
        ASSERT_TRUE(PMQIRLSetAckMail("a@b")) << c.what;
        EXPECT_EQ(ReadFile(QirlPath()), Qirl("QIRL", "a@b")) << c.what;
        EXPECT_STREQ(PMGetDamagedSettings(), "") << c.what;
    }
}

TEST_F(QirlTest, TextsOverTheSixteenBitLengthsAreRefused)
{
    // 65535 is the largest number that a 16-bit length can hold; one more would wrap to 0.
    const std::string longest(65535, 'x');
    const std::string tooLong(65536, 'x');
    const std::string before = ReadFile(QirlPath());
    EXPECT_FALSE(PMQIRLSetRouteCode(tooLong.c_str()));
    EXPECT_FALSE(PMQIRLSetAckMail(tooLong.c_str()));
    EXPECT_FALSE(PMQIRLSetCustInfo(tooLong.c_str()));
    EXPECT_FALSE(PMQIRLSetRouteCode(nullptr));
    EXPECT_FALSE(PMQIRLSetAckMail(nullptr));
    EXPECT_FALSE(PMQIRLSetCustInfo(nullptr));
    // A refused text must leave the file untouched, not partly written.
    EXPECT_EQ(ReadFile(QirlPath()), before);

    ASSERT_TRUE(PMQIRLSetRouteCode(longest.c_str()));
    ASSERT_TRUE(PMQIRLSetAckMail(longest.c_str()));
    EXPECT_EQ(PMQIRLGetRouteCode(), longest);
    EXPECT_EQ(PMQIRLGetAckMail(), longest);
    EXPECT_EQ(PMQIRLGetAckMailLen(), 65535);
}

TEST_F(QirlTest, CustomerProfileIsReplacedWholeAndReadInPart)
{
    ASSERT_TRUE(PMQIRLSetCustInfo("Customer: Example"));
    EXPECT_EQ(ReadFile(CustInfoPath()), "Customer: Example");
    EXPECT_EQ(PMQIRLCustInfoSize(), 17u);

    char small[8];
    std::memset(small, '#', sizeof small);
    ASSERT_TRUE(PMQIRLGetCustInfo(small, 5));
    // Five bytes are copied and no zero is added: the '#' at index 5 survives. A caller with a
    // small buffer has to end the text itself.
    EXPECT_EQ(std::string(small, 8), "Custo###");

    // The extra zero-filled byte makes room for the end of the 17-character text.
    std::vector<char> whole(PMQIRLCustInfoSize() + 1, '\0');
    ASSERT_TRUE(PMQIRLGetCustInfo(whole.data(), static_cast<DWORD>(whole.size())));
    EXPECT_STREQ(whole.data(), "Customer: Example");
    EXPECT_FALSE(PMQIRLGetCustInfo(nullptr, 4));
}

TEST_F(QirlTest, ReturnedTextsStayUntilTheSameGetterIsCalledAgain)
{
    const char* route = PMQIRLGetRouteCode();
    ASSERT_TRUE(PMQIRLSetAckMail("kept@example.com"));
    EXPECT_STREQ(PMQIRLGetAckMail(), "kept@example.com");
    EXPECT_STREQ(route, "QIRL");
}

TEST_F(QirlTest, ProfilePaths)
{
    const std::string notification = Analysis("Notification");
    struct PathCase {
        const char* profile;
        std::string config;
    };
    // Null selects Main. A name must be a single path component, so that it cannot lead out of the
    // Notification directory; spaces are allowed, control characters are not.
    const std::vector<PathCase> cases = {
        {nullptr, notification + "/Main/QIRL.cfg"},
        {"Main", notification + "/Main/QIRL.cfg"},
        {"Night Shift", notification + "/Night Shift/QIRL.cfg"},
        {"", ""},
        {"../Main", ""},
        {"a/b", ""},
        {"..", ""},
        {"tab\there", ""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(PMQIRLGetConfigFileName(c.profile), c.config) << (c.profile ? c.profile : "null");
    EXPECT_EQ(PMQIRLGetInfoFileName(nullptr), notification + "/Main/CustInfo.txt");
    EXPECT_EQ(PMSMTPGetConfigFileName("Main"), notification + "/Main/SMTP.cfg");

    // The 10 characters of "//QIRL.cfg" are the slash before the profile plus "/QIRL.cfg" behind
    // it, so the whole path comes to exactly LongestPath. One more character gives an empty path,
    // not a shortened one.
    const std::string longest(fennick::LongestPath - notification.size() - std::strlen("//QIRL.cfg"), 'p');
    EXPECT_EQ(std::strlen(PMQIRLGetConfigFileName(longest.c_str())), fennick::LongestPath);
    EXPECT_STREQ(PMQIRLGetConfigFileName((longest + "p").c_str()), "");
}

}  // namespace
