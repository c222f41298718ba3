/*
 * Checks the text form of a registry tree in both directions: ParseRegText turns text into
 * RegKeyNode objects below one root key, and FormatRegText turns such a tree back into text. Some
 * tests start from literal text and look at the tree, others build the tree by hand. The main rule
 * is the round trip: text that was written, read and written again must not change.
 */
#include "port/win32/RegFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Gives the raw bytes, including the terminating zero of a string value, so expected strings must
// include it too. A null pointer becomes a marker text, which makes a comparison fail instead of
// crashing.
std::string Text(const RegValue* value)
{
    if (value == nullptr)
        return "<missing>";
    return std::string(value->data.begin(), value->data.end());
}

TEST(RegFile, ReadsTheFormsRegeditWrites)
{
    const auto root = ParseRegText(
        "REGEDIT4\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\r\n"
        "@=\"default\"\r\n"
        "\"Str\"=\"a \\\"quoted\\\" \\\\ text\"\r\n"
        "\"Num\"=dword:0000beef\r\n"
        "\"Bin\"=hex:01,02,\\\r\n"
        "  03,ff\r\n"
        "\"Exp\"=hex(2):25,41,25,00\r\n"
        "  \"Indented\" = \"yes\"  \r\n"
        "[hkey_local_machine\\software\\TEST\\Sub]\r\n"
        "\"X\"=hex(b):\r\n",
        "HKEY_LOCAL_MACHINE");
    const RegKeyNode* test = root->Subkey("software") ? root->Subkey("software")->Subkey("test") : nullptr;
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(Text(test->Value("")), std::string("default\0", 8));
    EXPECT_EQ(Text(test->Value("STR")), std::string("a \"quoted\" \\ text") + '\0');
    ASSERT_NE(test->Value("Num"), nullptr);
    EXPECT_EQ(test->Value("Num")->type, REG_DWORD);
    // 0000beef is stored with the low byte first, as ef be 00 00.
    EXPECT_EQ(Text(test->Value("Num")), std::string("\xef\xbe\0\0", 4));
    // The backslash at the line end joins both lines into one list, and binary data gets no
    // terminator.
    EXPECT_EQ(Text(test->Value("Bin")), "\x01\x02\x03\xff");
    EXPECT_EQ(test->Value("Exp")->type, REG_EXPAND_SZ);
    EXPECT_EQ(Text(test->Value("Indented")), std::string("yes\0", 4));
    ASSERT_NE(test->Subkey("sub"), nullptr);
    // The number in parentheses is hexadecimal, so b is type 11, and an empty list still makes a
    // value.
    EXPECT_EQ(test->Subkey("sub")->Value("X")->type, 0xBu);
    EXPECT_TRUE(test->Subkey("sub")->Value("X")->data.empty());
}

TEST(RegFile, SkipsBadLinesAndForeignSections)
{
    // A line that does not parse costs that line alone: Kept follows eight bad ones and is still
    // read. BadDword, for one, has nine digits where a DWORD holds eight. After a header that is
    // refused or names another root, values must not fall back into the last good key.
    const auto root = ParseRegText(
        "[HKEY_LOCAL_MACHINE\\Good]\n"
        "\"Unterminated=\"x\"\n"
        "\"NoEquals\" \"x\"\n"
        "\"BadDword\"=dword:123456789\n"
        "\"BadHex\"=hex:1,zz\n"
        "\"ThreeDigits\"=hex:123\n"
        "\"Trailing\"=\"x\" junk\n"
        "\"Delete\"=-\n"
        "garbage line\n"
        "\"Kept\"=dword:1\n"
        "[HKEY_CURRENT_USER\\Other]\n"
        "\"Foreign\"=dword:2\n"
        "[HKEY_LOCAL_MACHINE\\Empty\\\\Part]\n"
        "\"Lost\"=dword:3\n"
        "[-HKEY_LOCAL_MACHINE\\Good]\n"
        "\"AlsoLost\"=dword:4\n"
        "[HKEY_LOCAL_MACHINE\\Unclosed\n"
        "\"Hanging\"=hex:01,\\",
        "HKEY_LOCAL_MACHINE");
    const RegKeyNode* good = root->Subkey("Good");
    ASSERT_NE(good, nullptr);
    ASSERT_EQ(good->Values().size(), 1u);
    EXPECT_EQ(good->Values()[0].name, "Kept");
    EXPECT_EQ(root->Subkey("Other"), nullptr);
    EXPECT_EQ(root->Subkey("Empty"), nullptr);
    EXPECT_EQ(root->SubkeyCount(), 1u);
}

TEST(RegFile, WritesWhatItReads)
{
    RegKeyNode root("HKEY_CURRENT_USER");
    bool created = false;
    RegKeyNode& key = root.AddSubkey("Software", created).AddSubkey("Orsival \"Q\"", created);
    key.SetValue({"Name \\ with \"quotes\"", REG_SZ, {'v', '"', '\\', 0}});
    key.SetValue({"", REG_SZ, {'d', 0}});
    key.SetValue({"Control", REG_SZ, {'a', '\n', 'b', 0}});
    // A quoted string reads back with a terminator and a dword with four bytes, so these two need
    // a form that keeps their exact length and type.
    key.SetValue({"NoNul", REG_SZ, {'a', 'b'}});
    key.SetValue({"Short", REG_DWORD, {1, 2}});
    std::vector<BYTE> long_(300);
    for (size_t i = 0; i < long_.size(); ++i)
        long_[i] = static_cast<BYTE>(i);
    key.SetValue({"Long", REG_BINARY, long_});
    key.SetValue({"Latin1 \xe9", REG_SZ, {0xC9, 0}});

    const std::string text = FormatRegText(root, "HKEY_CURRENT_USER");
    // The length leaves out the newline; 300 bytes at three characters each would make about 900
    // without wrapping.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << "a line of hexadecimal bytes is wrapped";
    const auto again = ParseRegText(text, "HKEY_CURRENT_USER");
    const RegKeyNode* read = again->Subkey("software")->Subkey("orsival \"q\"");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Values().size(), key.Values().size());
    for (size_t i = 0; i < key.Values().size(); ++i) {
        EXPECT_EQ(read->Values()[i].name, key.Values()[i].name);
        EXPECT_EQ(read->Values()[i].type, key.Values()[i].type);
        EXPECT_EQ(read->Values()[i].data, key.Values()[i].data) << key.Values()[i].name;
    }
    EXPECT_EQ(FormatRegText(*again, "HKEY_CURRENT_USER"), text);
    // An empty key is kept.
    root.AddSubkey("Empty", created);
    EXPECT_NE(ParseRegText(FormatRegText(root, "HKEY_CURRENT_USER"), "HKEY_CURRENT_USER")->Subkey("EMPTY"), nullptr);
}

TEST(RegFile, RemovingAValueKeepsTheOthersInOrder)
{
    RegKeyNode key;
    for (const char* name : {"a", "b", "c"})
        key.SetValue({name, REG_DWORD, {1, 0, 0, 0}});
    EXPECT_TRUE(key.RemoveValue("B"));
    EXPECT_FALSE(key.RemoveValue("b"));
    ASSERT_EQ(key.Values().size(), 2u);
    EXPECT_EQ(key.Values()[1].name, "c");
    // Removing b moves c from index 2 to 1, and the lookup by name has to follow.
    ASSERT_NE(key.Value("C"), nullptr);
    EXPECT_EQ(key.Value("c")->name, "c");
}

// Any bytes at all: the parser neither crashes nor reads outside its input, and what it builds writes
// out and reads back the same.
TEST(RegFile, HoldsAgainstArbitraryInput)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(20261226);
    const std::string pieces[] = {"[HKEY_LOCAL_MACHINE\\",
                                  "]",
                                  "\"",
                                  "\\",
                                  "=",
                                  "hex:",
                                  "hex(7):",
                                  "dword:",
                                  "@",
                                  "\r\n",
                                  "\n",
                                  ",",
                                  "ff",
                                  "0",
                                  " ",
                                  "[",
                                  "\\\n",
                                  "\0",
                                  "\x80",
                                  "-"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int parts = static_cast<int>(random() % 60);
        for (int i = 0; i < parts; ++i) {
            if (random() % 3 == 0)
                text += static_cast<char>(random() % 256);
            else
                text += pieces[random() % std::size(pieces)];
        }
        const auto root = ParseRegText(text, "HKEY_LOCAL_MACHINE");
        const std::string written = FormatRegText(*root, "HKEY_LOCAL_MACHINE");
        // The input itself is no yardstick, since bad lines are dropped on reading; the text
        // written from the tree must read and write back identically.
        EXPECT_EQ(FormatRegText(*ParseRegText(written, "HKEY_LOCAL_MACHINE"), "HKEY_LOCAL_MACHINE"), written) << text;
    }
}

}  // namespace
