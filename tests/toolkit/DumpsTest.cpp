// The hex dump and the string dump.
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

using namespace toolkit_test;

namespace {

// Drives the hex dump and the string dump with byte arrays and checks the display fields that they
// add. HexDump, the helper here, requires each line to be a bare FID_HEX_DUMP field without label,
// name or outputs, and returns the line texts in order. It takes the length apart from the data,
// so the tests can pass negative lengths that no array could have.
std::vector<std::string> HexDump(const evtfixture::Bytes& data, DWORD length)
{
    CEvtInfo info;
    EXPECT_EQ(TranslateHexDump(const_cast<BYTE*>(data.data()), nullptr, length, info, 0, 0), 1);
    std::vector<std::string> lines;
    for (const FieldView& f : DisplayFields(info)) {
        EXPECT_EQ(f.id, FID_HEX_DUMP);
        EXPECT_EQ(f.label, "");
        EXPECT_EQ(f.name, "");
        EXPECT_EQ(f.outputs, 0u);
        lines.push_back(f.value);
    }
    return lines;
}

TEST(HexDumpTest, OneLineShowsOffsetBytesAndCharacters)
{
    const auto lines = HexDump({0x41, 0x00, 0x0A}, 3);
    ASSERT_EQ(lines.size(), 1u);
    // A line has room for eight bytes at three columns each, so the five absent ones leave 15
    // blanks. In the character column the zero byte becomes a dot, while 0x0A goes through as a
    // real line feed.
    EXPECT_EQ(lines[0], std::string("0000:  41 00 0A ") + std::string(15, ' ') + "  A.\n");
}

TEST(HexDumpTest, LineCountFollowsTheLength)
{
    evtfixture::Bytes data(17);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<BYTE>(0x30 + i);
    // The counts match signed division by eight, plus one line for any remainder: 17 gives 2 + 1,
    // -7 gives 0 + 1, and -8 gives -1 + 0, hence no line.
    const struct {
        DWORD length;
        std::vector<std::string> offsets;
    } cases[] = {
        {0, {}},
        {8, {"0000"}},
        {16, {"0000", "0008"}},
        {17, {"0000", "0008", "0010"}},
        {static_cast<DWORD>(-1), {"0000"}},
        {static_cast<DWORD>(-7), {"0000"}},
        {static_cast<DWORD>(-8), {}},
        {static_cast<DWORD>(-100), {}},
    };
    for (const auto& c : cases) {
        const auto lines = HexDump(data, c.length);
        ASSERT_EQ(lines.size(), c.offsets.size()) << static_cast<LONG>(c.length);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, 4), c.offsets[i]);
    }
    EXPECT_EQ(HexDump(data, 17)[2], std::string("0010:  40 ") + std::string(21, ' ') + "  @");
    // For length -1 the single line has its offset but no bytes, so all 24 hex columns are blank.
    EXPECT_EQ(HexDump(data, static_cast<DWORD>(-1))[0], std::string("0000:  ") + std::string(24, ' ') + "  ");
}

TEST(HexDumpTest, OffsetsPast64KiBTakeMoreDigits)
{
    evtfixture::Bytes data(0x100001, 0x41);
    const auto lines = HexDump(data, static_cast<DWORD>(data.size()));
    // 0x100001 bytes make 0x20000 full lines and one line for the last byte. Four digits are the
    // minimum width of an offset, not a limit.
    ASSERT_EQ(lines.size(), 0x20001u);
    EXPECT_EQ(lines[0x1FFF].substr(0, 7), "FFF8:  ");
    EXPECT_EQ(lines[0x2000].substr(0, 8), "10000:  ");
    EXPECT_EQ(lines[0x1FFFF].substr(0, 8), "FFFF8:  ");
    EXPECT_EQ(lines[0x20000], std::string("100000:  41 ") + std::string(21, ' ') + "  A");
}

TEST(HexDumpTest, BytesAboveAsciiAreShownAsTheyAre)
{
    const auto lines = HexDump({0xFF, 0x80, 0x01, 0x20, 0x7E, 0x61, 0x00, 0x62}, 8);
    ASSERT_EQ(lines.size(), 1u);
    // Of these bytes only the zero is replaced by a dot; 0xFF, 0x80 and the control character 0x01
    // stay raw.
    EXPECT_EQ(lines[0], "0000:  FF 80 01 20 7E 61 00 62   \xFF\x80\x01 ~a.b");
}

TEST(StringDumpTest, TextEndsAtTheFirstZeroOrTheLength)
{
    // The x behind the zero must not appear, and the array without a zero must stop at the length.
    const evtfixture::Bytes withZero = {'c', 'r', 'a', 's', 'h', 0, 'x'};
    const evtfixture::Bytes withoutZero = {'a', 'b', 'c', 'd'};
    const struct {
        const evtfixture::Bytes* data;
        DWORD length;
        const char* text;
    } cases[] = {
        {&withZero, 7, "crash"},
        {&withoutZero, 4, "abcd"},
        {&withoutZero, 2, "ab"},
        {&withoutZero, 0, ""},
        {&withoutZero, static_cast<DWORD>(-1), ""},
    };
    for (const auto& c : cases) {
        CEvtInfo info;
        EXPECT_EQ(TranslateStringDump(const_cast<BYTE*>(c.data->data()), nullptr, c.length, info, 0, 0), 1);
        const auto fields = DisplayFields(info);
        // One field is added even when the text is empty, as for the lengths 0 and -1.
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].id, FID_HEX_DUMP);
        EXPECT_EQ(fields[0].value, c.text);
    }
}

}  // namespace
