/*
 * Exercises the string class from construction to shared storage, comparing results with literal
 * texts or with the C library's snprintf. Much of it concerns formatting, where argument widths
 * follow the Windows forms, such as a 32-bit long and I64, and odd or absent arguments have
 * defined results. Other tests compare buffer addresses to tell whether a text was copied, reused
 * or shared. The string table defined at file scope supplies the texts for the tests that load by
 * number.
 */
#include "port/afx/CString.h"
#include "port/afx/Modules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

TEST(CString, BuildsAndCompares)
{
    CString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ(empty, "");
    CString a("abc");
    CString b("abcdef", 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, "abc");
    EXPECT_EQ("abc", a);
    EXPECT_NE(a, CString("abd"));
    EXPECT_LT(a, CString("abd"));
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
    CString c = a + "-" + b + '!';
    EXPECT_EQ(c, "abc-abc!");
    EXPECT_EQ(c.GetLength(), 8);
    c += c;  // appending itself reads its own buffer while it grows
    EXPECT_EQ(c, "abc-abc!abc-abc!");
    CString moved(std::move(c));
    EXPECT_EQ(moved.GetLength(), 16);
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(CString("ABC").CompareNoCase("abd"), -1);
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
}

TEST(CString, ExtractsAndSearches)
{
    CString s("Hello, World");
    EXPECT_EQ(s.Left(5), "Hello");
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(7), "World");
    EXPECT_EQ(s.Mid(7, 2), "Wo");
    EXPECT_EQ(s.Mid(50, 2), "");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Find('o'), 4);
    EXPECT_EQ(s.Find('o', 5), 8);
    EXPECT_EQ(s.Find('o', 99), -1);
    EXPECT_EQ(s.Find("World"), 7);
    EXPECT_EQ(s.Find("o", 9), -1);
    EXPECT_EQ(s.ReverseFind('o'), 8);
    EXPECT_EQ(s.ReverseFind('z'), -1);
    EXPECT_EQ(s[0], 'H');
    EXPECT_EQ(s[std::size_t{1}], 'e');
    EXPECT_EQ(s.GetAt(12), '\0');
    // Positions outside the text read as null characters, and SetAt ignores them, so 40 below
    // changes nothing in a text of 12.
    EXPECT_EQ(s[-1], '\0');
    s.SetAt(0, 'J');
    s.SetAt(40, 'x');
    EXPECT_EQ(s, "Jello, World");
}

TEST(CString, ChangesInPlace)
{
    CString s(" \t mixed Case \r\n");
    s.TrimLeft();
    EXPECT_EQ(s, "mixed Case \r\n");
    s.TrimRight();
    EXPECT_EQ(s, "mixed Case");
    s.MakeUpper();
    EXPECT_EQ(s, "MIXED CASE");
    s.MakeLower();
    EXPECT_EQ(s, "mixed case");
    EXPECT_EQ(s.Replace('e', 'E'), 2);
    EXPECT_EQ(s, "mixEd casE");
    EXPECT_EQ(s.Replace("E", "ee"), 2);
    EXPECT_EQ(s, "mixeed casee");
    // An empty search text matches nothing, and a null replacement, below, removes the matches.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace("ee", nullptr), 2);
    EXPECT_EQ(s, "mixd cas");
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    s.TrimLeft();
    s.MakeUpper();
    EXPECT_EQ(s, "");
}

TEST(CString, BufferWritesAreTakenBack)
{
    CString s("ab");
    // The count leaves room for the terminating null as well, so ten digits fit.
    char* buffer = s.GetBuffer(10);
    std::strcpy(buffer, "0123456789");
    // With no argument the new length is found by looking for the null; the call with 4 below cuts
    // the text at that length instead.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "0123456789");
    buffer = s.GetBuffer(0);
    buffer[3] = 'X';
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, "012X");
    CString e;
    e.GetBuffer(0)[0] = '\0';
    e.ReleaseBuffer();
    EXPECT_EQ(e, "");
}

static const WCHAR kWide[] = {'W', 0};

TEST(CString, FormatTakesTheHomeForms)
{
    struct Case {
        const char* expected;
        CString text;
    };
    auto f = [](const char* format, const auto&... args) {
        CString s;
        s.Format(format, args...);
        return s;
    };
    // A negative star width, -4, pads on the right, and the 0x prefix is left out for zero. Absent
    // arguments and a number given to %s print nothing, %n prints nothing but uses up its
    // argument, and the unknown %y prints its letter. A double given to %d is truncated, 3.9 to 3,
    // and 1e300, which an int cannot hold, gives 0.
    const Case cases[] = {
        {"    0x1f", f("%#*x", 8, 31)},
        {"       0", f("%#*x", 8, 0)},
        {"9223372036854775807", f("%I64d", INT64_MAX)},
        {"-9223372036854775808", f("%I64d", INT64_MIN)},
        {"18446744073709551615", f("%I64u", UINT64_MAX)},
        {"0xffffffffffffffff", f("%#I64x", UINT64_MAX)},
        {"0XABCDEF0123", f("%#I64X", std::uint64_t{0xABCDEF0123})},
        {"  0x5a", f("%#*I64x", 6, std::uint64_t{0x5A})},
        {"SYND0 90", f("%s %#*I64d", CString("SYND0"), 1, std::uint64_t{0x5A})},
        {"                0777", f("%#*I64o", 20, std::uint64_t{0777})},
        {"x1234ABCD", f("x%I64X", std::uint64_t{0x1234ABCD})},
        {"-1", f("%d", std::uint32_t{0xFFFFFFFF})},
        {"-1", f("%ld", -1)},
        {"4294967295", f("%u", -1)},
        {"ffff", f("%hx", -1)},
        {"label                          text", f("%-30s %-s", "label", CString("text"))},
        {"[  ab]", f("[%*.*s]", 4, 2, "abcdef")},
        {"[ab  ]", f("[%*s]", -4, "ab")},
        {"005", f("%03d", 5)},
        {"C:\\x 50%", f("%c:\\%s %d%%", 'C', "x", 50)},
        {"(null)", f("%s", static_cast<const char*>(nullptr))},
        {"0x00000000DEADBEEF", f("0x%p", reinterpret_cast<void*>(0xDEADBEEF))},
        {"3.50", f("%.2f", 3.5)},
        {"missing:  ", f("missing: %d %s")},
        {"number as text: ", f("number as text: %s", 42)},
        {"n  ", f("n %n %d", nullptr)},
        {"y", f("%y")},
        {"3 0", f("%d %d", 3.9, 1e300)},
        {"W", f("%S", kWide)},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, c.expected);
}

// Integers are formatted by hand: every flag, width and precision must read as the C library's.
TEST(CString, FormatsIntegersAsTheCLibrary)
{
    const char* const directives[] = {"%d",   "%i",    "%u",    "%x",    "%X",    "%o",     "%#x",   "%#X",
                                      "%#o",  "%5d",   "%-5d",  "%05d",  "%+d",   "% d",    "%+5d",  "%-+5d",
                                      "%.3d", "%.0d",  "%.0x",  "%#.0o", "%#.0x", "%08.3d", "%#08x", "%#-8x",
                                      "%#5o", "%#.5o", "%- 6d", "%0-6d", "%+.0d", "%#*x"};
    // The values include the 32-bit limits, and zero, where a precision of 0 prints no digits
    // unless # asks for an octal 0.
    const long long values[] = {0, 1, -1, 7, 8, 31, -255, 0x7FFFFFFF, -0x7FFFFFFF - 1, 1234567};
    for (const char* directive : directives) {
        for (const long long value : values) {
            const int narrow = static_cast<int>(value);
            char expected[64];
            CString got;
            // Tested first because a star takes an extra argument, the width 12; the single such
            // directive here ends in x, hence the unsigned value.
            if (std::string_view(directive).find('*') != std::string_view::npos) {
                std::snprintf(expected, sizeof expected, directive, 12, static_cast<unsigned>(narrow));
                got.Format(directive, 12, narrow);
            } else if (directive[std::strlen(directive) - 1] == 'd' || directive[std::strlen(directive) - 1] == 'i') {
                std::snprintf(expected, sizeof expected, directive, narrow);
                got.Format(directive, narrow);
            } else {
                std::snprintf(expected, sizeof expected, directive, static_cast<unsigned>(narrow));
                // The argument stays an int even for unsigned directives: -1 must print as
                // ffffffff under %x.
                got.Format(directive, narrow);
            }
            EXPECT_STREQ(got, expected) << directive << " of " << value;
        }
    }
    CString wide;
    wide.Format("%+I64d|%#I64o|%-22I64u|", INT64_MIN, UINT64_MAX, UINT64_MAX);
    EXPECT_EQ(wide, "-9223372036854775808|01777777777777777777777|18446744073709551615  |");
}

// Texts are kept per thread for reuse: a text made on one thread and freed on another, also after its
// maker ended, must stay sound.
TEST(CString, TextsMayOutliveTheThreadThatMadeThem)
{
    std::vector<CString> made;
    std::thread maker([&made] {
        for (int i = 0; i < 2000; ++i) {
            CString s;
            // The star width runs from 0 to 299 over an empty string, so the texts differ in
            // length and need buffers of many sizes.
            s.Format("text %d of a thread that ends first, %*s", i, i % 300, "");
            made.push_back(s);
        }
    });
    maker.join();
    std::thread taker([&made] {
        // Moving the vector into this thread makes its end free the texts here, after the thread
        // that made them was joined.
        std::vector<CString> taken = std::move(made);
        for (CString& s : taken)
            s += " and is freed elsewhere";
    });
    taker.join();
    CString after("made once both threads ended");
    EXPECT_EQ(after, "made once both threads ended");
}

TEST(CString, RefillingKeepsTheCapacity)
{
    CString s;
    s.Format("%-40s", "first text");
    const char* buffer = s;
    s.Empty();
    EXPECT_EQ(s, "");
    s = "a second, shorter text";
    // The 40 characters formatted first leave room for the 22 assigned here, so the address stays.
    EXPECT_EQ(static_cast<const char*>(s), buffer);
    s.Format("%d-%s", 7, "x");
    EXPECT_EQ(s, "7-x");
    EXPECT_EQ(static_cast<const char*>(s), buffer);
    // Both arguments point into the buffer being refilled, so the old text must be read before it
    // is overwritten: 7-x and, two characters further on, x.
    s.Format("%s and %s", static_cast<const char*>(s), static_cast<const char*>(s) + 2);
    EXPECT_EQ(s, "7-x and x");
}

static CString FormatList(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}

TEST(CString, FormatVReadsTheListAtHomeWidths)
{
    // The lu directive reads 32 bits, the width of long on Windows, so a uint32_t is passed, not
    // the host's long.
    EXPECT_EQ(FormatList("%s=%d, %I64x, %lu", "a", -2, std::uint64_t{0x123456789}, std::uint32_t{7}),
              "a=-2, 123456789, 7");
    EXPECT_EQ(FormatList("%#*x|%-5s|", 6, 255u, "ab"), "  0xff|ab   |");
    // U+00E9 becomes the byte E9, and U+20AC becomes a question mark. The precision .1 stops after
    // W.
    const WCHAR wide[] = {'W', 0x00E9, 0x20AC, 0};
    EXPECT_EQ(FormatList("%ls|%S|%.1ws", wide, wide, wide), "W\xE9?|W\xE9?|W");
}

TEST(CString, FormatTakesBitFields)
{
    struct Register {
        std::uint32_t low : 4;
        std::uint32_t high : 28;
    } reg{0xA, 0x123};
    CString s;
    // A bit-field cannot bind to a non-const reference, so Format has to take its arguments by
    // value or const reference for this to compile.
    s.Format("%x-%#x", reg.low, reg.high);
    EXPECT_EQ(s, "a-0x123");
}

TEST(CString, FormatMayReadItsOwnText)
{
    CString s("abc");
    s.Format("%s%s", s, s);
    EXPECT_EQ(s, "abcabc");
}

namespace {
const ModuleString kProgramStrings[] = {{21463, "%-30s %-s\r\n"}, {100, "Program text"}};
// Constructing this object is what makes the two texts loadable; no test registers them.
ModuleStringTable programStrings(kProgramStrings);
}  // namespace

TEST(CString, LoadsFromTheCurrentModule)
{
    CString s("old");
    EXPECT_TRUE(s.LoadString(100));
    EXPECT_EQ(s, "Program text");
    // A failed load empties the string instead of leaving the old text.
    EXPECT_FALSE(s.LoadString(99));
    EXPECT_EQ(s, "");
    // The number picks the format from the table: label padded to 30 plus one space makes the 31
    // characters checked next.
    s.Format(21463u, "label", "text");
    EXPECT_EQ(s.Left(31), "label                          ");
    EXPECT_EQ(s.Right(6), "text\r\n");
    EXPECT_EQ(programStrings.Handle(), AfxGetInstanceHandle());
}

// A lasting text is kept once and shared by every copy; a change to a copy must leave it as it was.
TEST(CString, LastingTextsAreSharedUntilChanged)
{
    const CString lasting = CString::Lasting("Lasting text", 12);
    EXPECT_EQ(lasting, "Lasting text");
    // Given 12 of 13 characters from a different literal, the result still shares the address, so
    // texts are matched by content.
    EXPECT_EQ(static_cast<const char*>(CString::Lasting("Lasting text!", 12)), static_cast<const char*>(lasting));
    EXPECT_EQ(CString::Lasting("", 0), "");
    EXPECT_EQ(CString::Lasting(nullptr, 3), "");

    // Each entry alters a copy in a different way and gives the text expected afterwards.
    // TrimRight finds nothing to remove, and Format reads the very text it replaces.
    const struct {
        const char* expected;
        void (*change)(CString&);
    } cases[] = {
        {"Lasting Text",
         [](CString& s) {
             s.SetAt(8, 'T');
         }},
        {"LASTING TEXT",
         [](CString& s) {
             s.MakeUpper();
         }},
        {"lasting text",
         [](CString& s) {
             s.MakeLower();
         }},
        {"Lasting_text",
         [](CString& s) {
             s.Replace(' ', '_');
         }},
        {"Lasting-text",
         [](CString& s) {
             s.Replace(" ", "-");
         }},
        {"Lasting text.",
         [](CString& s) {
             s += '.';
         }},
        {"Xasting text",
         [](CString& s) {
             // GetBuffer hands out a writable pointer, so it must first give the copy its own
             // buffer, or the write would change the shared text.
             s.GetBuffer(0)[0] = 'X', s.ReleaseBuffer();
         }},
        {"Last",
         [](CString& s) {
             s.GetBuffer(0), s.ReleaseBuffer(4);
         }},
        {"",
         [](CString& s) {
             s.Empty();
         }},
        {"text",
         [](CString& s) {
             s = s.Mid(8);
         }},
        {"Lasting text",
         [](CString& s) {
             s.TrimRight();
         }},
        {"<Lasting text>",
         [](CString& s) {
             s.Format("<%s>", s);
         }},
    };
    for (const auto& c : cases) {
        CString copy = lasting;
        EXPECT_EQ(static_cast<const char*>(copy), static_cast<const char*>(lasting));
        c.change(copy);
        EXPECT_EQ(copy, c.expected);
        // A write into shared storage would show in the original and in a new request for the same
        // text, so both are checked.
        EXPECT_EQ(lasting, "Lasting text");
        EXPECT_EQ(CString::Lasting("Lasting text", 12), "Lasting text");
    }
    // Given to a string whose own buffer holds it, the text is copied and the buffer kept; else shared.
    CString roomy;
    // Padding to 40 makes a buffer that holds the 12 characters; the string built from two
    // characters below cannot hold 46 and takes the shared address.
    roomy.Format("%-40s", "");
    const char* buffer = roomy;
    roomy = lasting;
    EXPECT_EQ(static_cast<const char*>(roomy), buffer);
    CString small("ab");
    const CString longer = CString::Lasting("A lasting text longer than the smallest buffer", 46);
    small = longer;
    EXPECT_EQ(static_cast<const char*>(small), static_cast<const char*>(longer));
}

// A loaded string shares the table's text; changing it must not change what the next load gives.
TEST(CString, ChangingALoadedStringLeavesTheTable)
{
    CString s;
    ASSERT_TRUE(s.LoadString(100));
    // The first change must detach s from the table's text; SetAt then works on the string's own
    // copy.
    s.MakeUpper();
    s.SetAt(0, 'x');
    CString again;
    ASSERT_TRUE(again.LoadString(100));
    EXPECT_EQ(again, "Program text");
    EXPECT_EQ(s, "xROGRAM TEXT");
}
