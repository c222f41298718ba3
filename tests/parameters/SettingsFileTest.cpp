// AASettings.cfg and Notify.cfg through the PM functions.
#include "tests/parameters/FennickFixture.h"

namespace {

// Checks the exact bytes of the two fixed-format settings files against what the PM getters and
// setters report. Each test installs first, then either goes through the setters and dumps the
// file as hex, or overwrites or removes the file and observes the getters. Numbers are stored with
// the high byte first. A setter can bring a short file back to its full format, but a missing one
// comes back only through a load.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Unsigned matters for bytes from 0x80 on: as a negative char, 0x80 >> 4 would give an index
    // before the digits.
    for (unsigned char c : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

TEST_F(FennickTest, ANewInstallationHasTheDefaultsBigEndian)
{
    Install();
    // Each start value differs from the expected default, so a getter that succeeds without
    // writing is noticed.
    DWORD logs = 0, period = 0, last = 1, types = 1;
    ASSERT_TRUE(PMAAGetLogsToMonitor(logs));
    ASSERT_TRUE(PMAAGetScavengeTime(period));
    ASSERT_TRUE(PMAAGetLastEvtTimeStamp(last));
    ASSERT_TRUE(PMGetNotTypes(types));
    EXPECT_EQ(logs, 3u);
    EXPECT_EQ(period, 604800u);
    EXPECT_EQ(last, 0u);
    EXPECT_EQ(types, 0u);
    // After the first four bytes come the logs at offset 4 and three copies of the pair period and
    // time stamp, at 8, 16 and 24. 604800 is 0x00093A80, hence 00 09 3A 80.
    EXPECT_EQ(Hex(ReadFile(Analysis("AASettings.cfg"))),
              "00 01 00 00 00 00 00 03 00 09 3A 80 00 00 00 00 00 09 3A 80 00 00 00 00 00 09 3A 80 00 00 00 00");
    EXPECT_EQ(Hex(ReadFile(Analysis("Notification/Notify.cfg"))), "00 01 00 00 00 00 00 00");
}

TEST_F(FennickTest, SettersStoreEveryCopyAndGettersReadTheFirst)
{
    Install();
    // Zero is a value like others here and must not be replaced by the default.
    ASSERT_TRUE(PMAASetScavengeTime(0));
    ASSERT_TRUE(PMAASetLastEvtTimeStamp(0x11223344));
    ASSERT_TRUE(PMAASetLogsToMonitor(7));
    ASSERT_TRUE(PMSetNotTypes(3));
    EXPECT_EQ(Hex(ReadFile(Analysis("AASettings.cfg"))),
              "00 01 00 00 00 00 00 07 00 00 00 00 11 22 33 44 00 00 00 00 11 22 33 44 00 00 00 00 11 22 33 44");
    EXPECT_EQ(Hex(ReadFile(Analysis("Notification/Notify.cfg"))), "00 01 00 00 00 00 00 03");
    DWORD period = 1, last = 0, logs = 0, types = 0;
    ASSERT_TRUE(PMAAGetScavengeTime(period));
    ASSERT_TRUE(PMAAGetLastEvtTimeStamp(last));
    ASSERT_TRUE(PMAAGetLogsToMonitor(logs));
    ASSERT_TRUE(PMGetNotTypes(types));
    EXPECT_EQ(period, 0u);
    EXPECT_EQ(last, 0x11223344u);
    EXPECT_EQ(logs, 7u);
    EXPECT_EQ(types, 3u);

    // Only the first copy is read; the version is never checked.
    std::string image = ReadFile(Analysis("AASettings.cfg"));
    image.replace(0, 4, std::string("\x7F\x7F\x7F\x7F", 4));
    // Offset 16 is the second copy of the period. It now says 9, while the first copy at offset 8
    // still holds the 0 that the getter must return.
    image.replace(16, 4, std::string("\0\0\0\x09", 4));
    WriteFile(Analysis("AASettings.cfg"), image);
    ASSERT_TRUE(PMAAGetScavengeTime(period));
    EXPECT_EQ(period, 0u);
}

TEST_F(FennickTest, AFileShorterThanItsFormatIsNamedFailsItsGettersAndASetterWritesItWhole)
{
    Install();
    EXPECT_STREQ(PMGetDamagedSettings(), "");
    // Holds whole values for the logs (5) and the first period, yet their getters must fail: the
    // file's length decides, not whether the field asked for is there.
    const std::string shortImage("\0\x01\0\0\0\0\0\x05\0\x09\x3A\x80", 12);
    WriteFile(Analysis("AASettings.cfg"), shortImage);
    WriteFile(Analysis("Notification/Notify.cfg"), std::string("\0\x01\0\0\0\0", 6));
    EXPECT_EQ(std::string(PMGetDamagedSettings()),
              Analysis("AASettings.cfg") + " is damaged (12 bytes, shorter than its 32-byte format)\n" +
                  Analysis("Notification/Notify.cfg") + " is damaged (6 bytes, shorter than its 8-byte format)\n");
    DWORD value = 99;
    EXPECT_FALSE(PMAAGetLogsToMonitor(value));
    EXPECT_FALSE(PMAAGetScavengeTime(value));
    EXPECT_EQ(value, 99u);
    EXPECT_FALSE(PMGetNotTypes(value));
    EXPECT_EQ(ReadFile(Analysis("AASettings.cfg")), shortImage);

    // The setters write the defaults besides their own value, so that the next stamp is stored.
    ASSERT_TRUE(PMAASetLastEvtTimeStamp(5));
    // The logs are back at the default 3, not the 5 of the short file: nothing is carried over
    // from a file below its format's length.
    EXPECT_EQ(Hex(ReadFile(Analysis("AASettings.cfg"))),
              "00 01 00 00 00 00 00 03 00 09 3A 80 00 00 00 05 00 09 3A 80 00 00 00 05 00 09 3A 80 00 00 00 05");
    // Each file is mended by its own setters, so the damage report is empty only after this one
    // too.
    ASSERT_TRUE(PMSetNotTypes(1));
    ASSERT_TRUE(PMGetNotTypes(value));
    EXPECT_EQ(value, 1u);
    EXPECT_STREQ(PMGetDamagedSettings(), "");
}

TEST_F(FennickTest, ALongerFileKeepsItsTailThroughAChange)
{
    Install();
    WriteFile(Analysis("Notification/Notify.cfg"), std::string("\0\x01\0\0\0\0\0\0tail", 12));
    ASSERT_TRUE(PMSetNotTypes(2));
    // Only the 8 bytes of the format are rewritten; "tail" behind them stays in place.
    EXPECT_EQ(ReadFile(Analysis("Notification/Notify.cfg")), std::string("\0\x01\0\0\0\0\0\x02tail", 12));
}

TEST_F(FennickTest, AMissingFileIsCreatedAtTheNextLoadOnly)
{
    Install();
    std::filesystem::remove(Analysis("AASettings.cfg"));
    DWORD logs = 0;
    // A getter must not create the file, or the loss of the settings would pass for defaults.
    EXPECT_FALSE(PMAAGetLogsToMonitor(logs));
    // Runs without an Unload before it, so loading again over a loaded state has to work.
    fennick::Load();
    EXPECT_TRUE(PMAAGetLogsToMonitor(logs));
    EXPECT_EQ(logs, 3u);
}

}  // namespace
