// The text windows' line table, search, copy and fitting, without a window.
#include "apps/gui/TextLines.h"
#include "apps/gui/TextOutWnd.h"
#include "port/win32/CodePage.h"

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

// A double-byte code page for the tests: 0xE0 to 0xEF lead (printable in Latin-1, so measurable).
class DoubleByteText : public testing::Test {
protected:
    void SetUp() override { SetTestCodePageLeadBytes({{0xE0, 0xEF}}); }
    void TearDown() override { SetTestCodePageLeadBytes({}); }
};

TEST_F(DoubleByteText, ALeadByteAndTheByteAfterItAreOneCharacter)
{
    struct Case {
        std::string text;
        V lines;
        std::vector<int> lengths;
        bool doubleByte;
    };
    const std::vector<Case> cases = {
        {"a\xE1"
         "Ab",
         {"a\xE1"
          "Ab"},
         {3},
         true},
        // A break after a lead byte is its second byte, not a break.
        {"\xE1\nx\r\ny", {"\xE1\nx", "y"}, {2, 1}, true},
        {"\xE1\x01", {"\xE1\x01"}, {1}, true},
        // A lead byte at the end, or before a NUL, stands alone; the NUL becomes a blank.
        {"ab\xE1", {"ab\xE1"}, {3}, false},
        {std::string("\xE1\0z", 3), {"\xE1 z"}, {3}, false},
        {"\xE1\xE2\xE3", {"\xE1\xE2\xE3"}, {2}, true},
    };
    for (const Case& c : cases) {
        TextLines t;
        t.Set(c.text);
        EXPECT_EQ(Lines(t), c.lines) << testing::PrintToString(c.text);
        std::vector<int> lengths;
        for (int i = 0; i < t.LineCount(); ++i)
            lengths.push_back(t.LineLength(i));
        EXPECT_EQ(lengths, c.lengths) << testing::PrintToString(c.text);
        EXPECT_EQ(t.DoubleByte(), c.doubleByte) << testing::PrintToString(c.text);
    }
    TextLines t;
    t.Set(
        "ab\r\n\xE1"
        "A\xE2"
        "Bc");
    EXPECT_EQ(t.Width(), 3);
    EXPECT_FALSE(t.LineDoubleByte(0));
    EXPECT_TRUE(t.LineDoubleByte(1));
    EXPECT_EQ(t.ByteOffset(1, 2), 4);
    EXPECT_EQ(t.ColumnAt(1, 3), 1);
    // Appending continues the last line in characters too.
    t.Append(
        "\xE3"
        "Cd\nx");
    EXPECT_EQ(Lines(t),
              (V{"ab",
                 "\xE1"
                 "A\xE2"
                 "Bc\xE3"
                 "Cd",
                 "x"}));
    EXPECT_EQ(t.LineLength(1), 5);
    EXPECT_EQ(t.Width(), 5);
}

TEST_F(DoubleByteText, CopyAndWordsNeverSplitACharacter)
{
    TextLines t;
    t.Set(
        "x\xE1"
        "A\xE2 y\r\n\xE3"
        "Bz");
    // Line 0: x, E1 A, E2 blank (one character), y.
    EXPECT_EQ(t.LineLength(0), 4);
    EXPECT_EQ(t.Selection({0, 1}, {0, 2}),
              "\xE1"
              "A");
    EXPECT_EQ(t.Selection({0, 2}, {1, 1}),
              "\xE2 y\r\n\xE3"
              "B");
    // The double-byte character whose second byte is a blank is no word boundary.
    EXPECT_EQ(t.NextWordStart(0, 0), 4);
    EXPECT_EQ(t.PreviousWordStart(0, 4), 0);
    t.Set(
        "\xE1"
        "A \xE2"
        "B");
    EXPECT_EQ(t.NextWordStart(0, 0), 2);
    EXPECT_EQ(t.PreviousWordStart(0, 3), 2);
}

TEST_F(DoubleByteText, FindMatchesWholeCharactersAndTheirCaseExactly)
{
    using P = TextLines::Position;
    TextLines t;
    t.Set(
        "\xE1"
        "a a\xE1"
        "A\r\n"
        "A\xE1");
    // Line 0: E1 a, blank, a, E1 A. Single bytes fold; the second byte of a character is never a start.
    EXPECT_EQ(t.Find("A", {0, 0}, true, false), (P{0, 2}));
    EXPECT_EQ(t.Find("a", {0, 2}, true, false), (P{1, 0}));
    // A double-byte character matches only itself, whatever the case setting.
    EXPECT_EQ(t.Find("\xE1"
                     "a",
                     {0, 0},
                     true,
                     false),
              std::nullopt);
    EXPECT_EQ(t.Find("\xE1"
                     "A",
                     {0, 0},
                     true,
                     true),
              (P{0, 3}));
    EXPECT_EQ(t.Find("\xE1"
                     "a",
                     {0, 3},
                     false,
                     false),
              (P{0, 0}));
    // A lead byte alone matches no character of two bytes, but a lead byte standing alone.
    EXPECT_EQ(t.Find("\xE1", {0, 0}, true, true), (P{1, 1}));
    // Up from the start of line 1: the last match of line 0, counted in characters.
    EXPECT_EQ(t.Find("\xE1"
                     "A",
                     {1, 0},
                     false,
                     true),
              (P{0, 3}));
    EXPECT_EQ(t.Find(" ", {0, 3}, false, true), (P{0, 1}));
    EXPECT_EQ(t.Find(" ", {0, 1}, false, true), std::nullopt);
}

TEST_F(DoubleByteText, RandomBytesSplitCopyAndSearchWithinBounds)
{
    std::mt19937 random(4141);
    std::string text(2 * 1024 * 1024, '\0');
    for (char& c : text)
        c = static_cast<char>(random() % 5 == 0 ? 0xE0 + random() % 16 : random() % 256);
    TextLines t;
    t.Set(text);
    ASSERT_TRUE(t.DoubleByte());
    for (int line = 0; line < t.LineCount(); line += 97) {
        const int length = t.LineLength(line);
        EXPECT_EQ(t.ByteOffset(line, length), static_cast<int>(t.Line(line).size()));
        EXPECT_EQ(t.ColumnAt(line, t.ByteOffset(line, length / 2)), length / 2);
        t.NextWordStart(line, length / 3);
        t.PreviousWordStart(line, length);
    }
    const int last = t.LineCount() - 1;
    EXPECT_LE(t.Selection({0, 0}, {last, t.LineLength(last)}).size(), text.size() + 2 * static_cast<size_t>(last));
    for (const char* what : {"\xE5", "\xE5\xE5", "ab", "\r"}) {
        t.Find(what, {0, 0}, true, false);
        t.Find(what, {last, t.LineLength(last)}, false, true);
    }
}

}  // namespace
