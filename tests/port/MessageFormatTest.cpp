#include "port/win32/MessageFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* pattern;
    std::vector<const char*> strings;  // given as a null-ended array, as the event description does
    const char* expected;
};

std::string FormatStrings(const char* pattern, std::vector<const char*> strings)
{
    strings.push_back(nullptr);
    std::vector<DWORD_PTR> values;
    for (const char* s : strings)
        values.push_back(reinterpret_cast<DWORD_PTR>(s));
    std::string out;
    EXPECT_EQ(FormatMessageText(pattern, {values.data(), 0, true}, false, 1024, out), FormatResult::Done);
    return out;
}

TEST(MessageFormat, InsertsAndEscapes)
{
    const Case cases[] = {
        {"Disk %1 failed.", {"0"}, "Disk 0 failed."},
        {"No strings: %1 and %2.", {}, "No strings: %1 and %2."},
        {"%1 %2 %3", {"a", "b"}, "a b %3"},
        {"Access %%1538 denied", {}, "Access %%1538 denied"},
        {"50%% done", {}, "50% done"},
        {"%1", {"%%1538 from a string"}, "%%1538 from a string"},
        {"%1", {"%2 is not read again"}, "%2 is not read again"},
        {"a%nb%rc%td%be%.f%!g% h", {}, "a\r\nb\rc\td e.f!g h"},
        {"stops%0 here", {}, "stops"},
        {"end of line%0", {}, "end of line"},
        {"%1!s!|%1!5s!|%1!-5s!|%1!.2s!", {"abc"}, "abc|  abc|abc  |ab"},
        {"%1!Z!", {"x"}, "%1!Z!"},
        {"%1!unclosed", {"x"}, "x!unclosed"},
        {"%12%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "121"},
        {"%123", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, "twelve3"},
        {"trailing %", {}, "trailing %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatStrings(c.pattern, c.strings), c.expected) << c.pattern;
}

TEST(MessageFormat, NumbersByPrintfForms)
{
    const DWORD_PTR values[] = {static_cast<DWORD>(-5), 255, 7, 0xBEEF, 0, 0x123456789ull};
    std::string out;
    ASSERT_EQ(FormatMessageText(
                  "%1!d! %2!x! %3!u! %4!08X! %5!d! %1!u! %6!I64x! %2!lu! %3!c!", {values, 6, false}, false, 1024, out),
              FormatResult::Done);
    EXPECT_EQ(out, "-5 ff 7 0000BEEF 0 4294967291 123456789 255 \x07");
    // A counted list ends at its count, not at a zero.
    ASSERT_EQ(FormatMessageText("%5!d! %7!d!", {values, 6, false}, false, 1024, out), FormatResult::Done);
    EXPECT_EQ(out, "0 %7!d!");
}

TEST(MessageFormat, IgnoringInsertsKeepsThemAsWritten)
{
    const char* strings[] = {"x", nullptr};
    std::string out;
    ASSERT_EQ(
        FormatMessageText("%1 %2!d! %n%%", {reinterpret_cast<const DWORD_PTR*>(strings), 0, true}, true, 100, out),
        FormatResult::Done);
    EXPECT_EQ(out, "%1 %2!d! \r\n%");
}

TEST(MessageFormat, StopsAtTheLimit)
{
    const std::string longText(5000, 'x');
    const DWORD_PTR values[] = {reinterpret_cast<DWORD_PTR>(longText.c_str())};
    std::string out;
    EXPECT_EQ(FormatMessageText("a%1", {values, 1, false}, false, 4000, out), FormatResult::TooLong);
    EXPECT_EQ(FormatMessageText("12345", {}, false, 4, out), FormatResult::TooLong);
    EXPECT_EQ(FormatMessageText("1234", {}, false, 4, out), FormatResult::Done);
    ASSERT_EQ(FormatMessageText("%1!.3s!", {values, 1, false}, false, 10, out), FormatResult::Done);
    EXPECT_EQ(out, "xxx");
}

}  // namespace
