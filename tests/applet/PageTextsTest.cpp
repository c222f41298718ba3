// The texts the pages show and store: the scan period, the time edit's keystrokes and the customer
// information's line ends and the acknowledge address.
#include "apps/applet/NotificationTexts.h"
#include "apps/applet/ScanPeriod.h"
#include "apps/applet/TimeEditKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls the applet's text conversions directly on literal input, without opening a page. A scan
// period is converted both ways between seconds and a pair of day and time texts, and the strict
// reader is set against the lenient GetTotalSeconds. The time edit is driven one character at a
// time over a small value holding text and selection, which is inspected afterwards. Line ends and
// addresses are checked against lists of input. The cases share no state, so their order does not
// matter.
TEST(ScanPeriod, ShowsDaysAndTheRestAsATime)
{
    // 90061 is 86400 + 3600 + 60 + 1, so the day and each time field hold a one and a dropped
    // field shows up at once.
    const ScanPeriodTexts texts = ScanPeriodToTexts(90061);
    EXPECT_STREQ(texts.days, "1");
    EXPECT_STREQ(texts.time, "01:01:01");
    EXPECT_STREQ(ScanPeriodToTexts(0).time, "00:00:00");
    // 863999999 is 10000 * 86400 - 1, which is 9999 days and 23:59:59: the longest period whose
    // days fit four digits.
    EXPECT_STREQ(ScanPeriodToTexts(863999999).days, "9999");
}

TEST(ScanPeriod, WritesTheTimePlusTheDays)
{
    EXPECT_EQ(ScanPeriodFromTexts("0", "23:59:59"), 86399u);
    EXPECT_EQ(ScanPeriodFromTexts("9999", "23:59:59"), 863999999u);
    // An empty days text counts as zero days, while an empty time is refused in the table below.
    EXPECT_EQ(ScanPeriodFromTexts("", "00:00:01"), 1u);
}

TEST(ScanPeriod, RefusesWhatIsNoPeriod)
{
    const std::pair<const char*, const char*> refused[] = {
        {"0", "24:00:00"},
        {"0", "23:60:00"},
        {"0", "23:59:60"},
        {"0", "-1:00:00"},
        {"0", "1:00:00"},
        {"0", "01:00:00 "},
        {"0", "01-00-00"},
        {"0", ""},
        {"-1", "00:00:00"},
        {"12345", "00:00:00"},
        {"1 ", "00:00:00"},
    };
    for (auto [days, time] : refused)
        EXPECT_FALSE(ScanPeriodFromTexts(days, time)) << days << " + " << time;
}

TEST(ScanPeriod, TotalSecondsReadsEachFieldAsTheCLibraryDoes)
{
    EXPECT_EQ(GetTotalSeconds("01:02:03"), 3723);
    EXPECT_EQ(GetTotalSeconds(" 1: 2: 3"), 3723);
    EXPECT_EQ(GetTotalSeconds("-1:00:00"), -3600);
    EXPECT_EQ(GetTotalSeconds("ab:cd:ef"), 0);
    EXPECT_EQ(GetTotalSeconds("01:02:0345"), 3723);  // at most eight characters
    EXPECT_EQ(GetTotalSeconds("01"), 3600);
    EXPECT_EQ(GetTotalSeconds(nullptr), 0);
}

struct Keystroke {
    const char* before;
    int position;
    char typed;
    const char* after;  // null: discarded
    int caret;
};

TEST(TimeEdit, KeystrokeTable)
{
    // A digit overwrites the one at the caret. A 2 typed over the 1 of 19 would give hour 29, so
    // the hour becomes 23. At positions 2 and 5 the caret stands on a colon: the digit goes to the
    // next place and the caret ends behind it, so a 5 at position 2 changes position 3 and leaves
    // the caret at 4.
    const Keystroke keys[] = {
        {"19:00:00", 0, '2', "23:00:00", 1},
        {"12:00:00", 0, '2', "22:00:00", 1},
        {"19:00:00", 0, '3', nullptr, 0},
        {"20:00:00", 1, '4', nullptr, 0},
        {"20:00:00", 1, '3', "23:00:00", 2},
        {"10:00:00", 1, '9', "19:00:00", 2},
        {"10:00:00", 2, '5', "10:50:00", 4},
        {"10:00:00", 3, '7', nullptr, 0},
        {"10:00:00", 4, '9', "10:09:00", 5},
        {"10:00:00", 5, '6', nullptr, 0},
        {"10:00:00", 5, '5', "10:00:50", 7},
        {"10:00:00", 7, '9', "10:00:09", 8},
        {"10:00:00", 8, '1', nullptr, 0},
        {"10:00:00", 0, 'a', nullptr, 0},
        {"10:00:00", 0, ':', nullptr, 0},
        {"10:00:00", 0, '\b', nullptr, 0},
        {"10:00:00", 0, '\x16', nullptr, 0},  // Ctrl+V as a character
        {"", 0, '1', "1", 1},
    };
    for (const Keystroke& key : keys) {
        SCOPED_TRACE(testing::Message() << key.before << " at " << key.position << " typed " << key.typed);
        TimeEditText edit{key.before, key.position, key.position};
        const bool taken = TypeTimeEditCharacter(edit, key.typed);
        EXPECT_EQ(taken, key.after != nullptr);
        EXPECT_STREQ(edit.text, key.after != nullptr ? key.after : key.before);
        if (taken) {
            EXPECT_EQ(edit.selectionEnd, key.caret);
        }
    }
}

TEST(TimeEdit, AWiderSelectionShrinksToItsFirstCharacter)
{
    // The selection covers positions 3 to 8, but just position 3 is replaced; the rest of the
    // selected text must survive.
    TimeEditText edit{"10:00:00", 3, 8};
    ASSERT_TRUE(TypeTimeEditCharacter(edit, '4'));
    EXPECT_STREQ(edit.text, "10:40:00");
    EXPECT_EQ(edit.selectionStart, 4);
}

TEST(CustomerInfo, LineFeedsGetCarriageReturns)
{
    const std::pair<std::string, std::string> cases[] = {
        {"A\nB\n", "A\r\nB\r\n"},
        {"A\r\nB", "A\r\nB"},
        {"A\r\n\nB", "A\r\n\nB"},
        {"\n", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"", ""},
        {"no line feeds", "no line feeds"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(std::string(ToEditLineEnds(stored.data(), stored.size())), shown) << stored;
}

TEST(AckMail, OnlyAddressesThatCanGoIntoAHeader)
{
    EXPECT_TRUE(IsUsableAckMailAddress("ops@example.com"));
    // 242 characters plus the 12 of "@example.com" make 254, the longest accepted here; one more
    // is refused below.
    EXPECT_TRUE(IsUsableAckMailAddress(CString('a', 242) + "@example.com"));
    const CString refused[] = {
        "",
        "ops",
        "ops@a@b",
        "ops @example.com",
        "ops@example.com\r\nBcc: x@y",
        "ops@exa\tmple.com",
        "ops@example.com\x7f",
        CString('a', 243) + "@example.com",
    };
    for (const CString& address : refused)
        EXPECT_FALSE(IsUsableAckMailAddress(address)) << static_cast<LPCTSTR>(address);
}

}  // namespace
