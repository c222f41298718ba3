// The text windows' line table, search, copy and fitting, without a window.
#include "apps/gui/TextLines.h"
#include "apps/gui/TextOutWnd.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<std::string> Lines(const TextLines& t)
{
    std::vector<std::string> out;
    for (int i = 0; i < t.LineCount(); ++i)
        out.emplace_back(t.Line(i));
    return out;
}

using V = std::vector<std::string>;

TEST(TextLines, BreaksSplitAsCrLfLfCrAndSingleBytes)
{
    const std::vector<std::pair<std::string, V>> cases = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n", {"a", ""}},
        {"", {}},
        {"\r\n\r\n", {"", "", ""}},
    };
    for (const auto& [text, expected] : cases) {
        TextLines t;
        t.Set(text);
        EXPECT_EQ(Lines(t), expected) << testing::PrintToString(text);
    }
}

TEST(TextLines, ControlBytesShowAndSaveAsBlanks)
{
    TextLines t;
    t.Set(
        std::string("a\tb\x01"
                    "c\r\nd",
                    8));
    EXPECT_EQ(Lines(t), (V{"a b c", "d"}));
    EXPECT_EQ(t.Text(), "a b c\r\nd");
    EXPECT_EQ(t.Width(), 5);
}

TEST(TextLines, AppendingContinuesTheLastLineOrAddsLines)
{
    TextLines t;
    t.Set("ab\r\ncd");
    t.Append("e");
    EXPECT_EQ(Lines(t), (V{"ab", "cde"}));
    t.Append("f\ng");
    EXPECT_EQ(Lines(t), (V{"ab", "cdef", "g"}));
    EXPECT_EQ(t.Width(), 4);
    t.Set("x\r\n");
    t.Append("y");
    EXPECT_EQ(Lines(t), (V{"x", "y"}));
}

TEST(TextLines, CopyJoinsLinesWithCrLfInReadingOrder)
{
    TextLines t;
    t.Set("hello world\r\nsecond line\r\nthird");
    EXPECT_EQ(t.Selection({0, 6}, {1, 6}), "world\r\nsecond");
    EXPECT_EQ(t.Selection({1, 6}, {0, 6}), "world\r\nsecond");
    EXPECT_EQ(t.Selection({0, 2}, {0, 5}), "llo");
    EXPECT_EQ(t.Selection({0, 0}, {2, 5}), "hello world\r\nsecond line\r\nthird");
}

TEST(TextLines, FindGoesDownAndUpWithinLinesOnly)
{
    TextLines t;
    t.Set("abc Abc\r\nxab\r\nc abc");
    using P = TextLines::Position;
    EXPECT_EQ(t.Find("abc", {0, 0}, true, true), (P{2, 2}));  // from column 1: "Abc" differs in case
    EXPECT_EQ(t.Find("abc", {0, 0}, true, false), (P{0, 4}));
    EXPECT_EQ(t.Find("abc", {2, 2}, true, false), std::nullopt);  // after the last one: end reached
    EXPECT_EQ(t.Find("ab\r", {0, 0}, true, false), std::nullopt);
    EXPECT_EQ(t.Find("bc", {1, 1}, true, false), (P{2, 3}));  // "xab" + "c" never matches across a break
    EXPECT_EQ(t.Find("abc", {2, 2}, false, false), (P{0, 4}));
    EXPECT_EQ(t.Find("abc", {2, 0}, false, true), (P{0, 0}));
    EXPECT_EQ(t.Find("abc", {0, 0}, false, false), std::nullopt);  // top reached
    EXPECT_EQ(t.Find(std::string(40, 'a'), {0, 0}, true, false), std::nullopt);
}

TEST(TextLines, WordsAreSeparatedByBlanksAndControlBytes)
{
    TextLines t;
    t.Set("one  two three");
    EXPECT_EQ(t.NextWordStart(0, 0), 5);
    EXPECT_EQ(t.NextWordStart(0, 5), 9);
    EXPECT_EQ(t.PreviousWordStart(0, 9), 5);
    EXPECT_EQ(t.PreviousWordStart(0, 7), 5);
    EXPECT_EQ(t.PreviousWordStart(0, 3), 0);
}

TEST(TextFit, ShrinkingAShortTextKeepsTheLeastSize)
{
    // A window of 80 x 30 cells, 7 x 15 pixels each, and a line of ten characters.
    const TextFit fit = FitTextToWindow(30, 80, 1, 10, 50, 180, TEXTOUT_SHRINK, 7, 15);
    EXPECT_TRUE(fit.changed);
    EXPECT_EQ(fit.columns, 200 / 7);
    EXPECT_EQ(fit.rows, 100 / 15);
    const TextFit grown = FitTextToWindow(30, 80, 400, 300, 50, 180, TEXTOUT_EXPAND, 7, 15);
    EXPECT_EQ(grown.columns, 180);
    EXPECT_EQ(grown.rows, 50);
    EXPECT_FALSE(FitTextToWindow(30, 80, 1, 10, 50, 180, 0, 7, 15).changed);
}

TEST(TextLines, RandomBytesSplitAndSearchWithinBounds)
{
    std::mt19937 random(41);
    std::string text(10 * 1024 * 1024, '\0');
    for (char& c : text)
        c = static_cast<char>(random() % 40);  // mostly control bytes and breaks
    TextLines t;
    t.Set(text);
    ASSERT_GT(t.LineCount(), 1);
    size_t total = 0;
    for (int i = 0; i < t.LineCount(); ++i)
        total += t.Line(i).size();
    EXPECT_LE(total, text.size());
    if (const auto found = t.Find("\x21\x22\x23", {0, 0}, true, false)) {
        EXPECT_EQ(t.Line(found->line).substr(static_cast<size_t>(found->column), 3), "\x21\x22\x23");
    }
    std::string noBreaks(1 << 20, 'q');
    t.Set(noBreaks);
    EXPECT_EQ(t.LineCount(), 1);
    EXPECT_EQ(t.Find("qz", {0, 0}, true, true), std::nullopt);
}

}  // namespace
