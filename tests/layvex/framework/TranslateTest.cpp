// Translation into lines: renderings, registrations, child splicing, flags, decoders, bit-to-hex.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

// Checks the text that fields turn into by building small maps over byte buffers and comparing the
// complete lines. A lambda given to LambdaMap adds the fields and then registers translations by
// field id, and Translate, BuildAnalysisTags or TranslateBitToHex turns those registrations into a
// chain of Xlate lines. The parameterised cases look at one rendering at a time, while the later
// tests combine child maps, suppress flags, decoders and offsets. The closing tests work on Xlate
// chains by hand, where ownership flags decide what is freed, and on the text dump of a tree.
struct RenderCase {
    const char* what;
    DataFieldType kind;
    // Strings use 0 here, because their extent comes from the terminators in the data: 'a', 0,
    // 'b', 'c', 0 with two elements gives "a" and "bc".
    DWORD length;
    DWORD elements;
    std::vector<BYTE> bytes;
    Layvex::DecodeType type;
    std::string expected;
};

class RenderTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderTest, DefaultRenderings)
{
    const RenderCase& c = GetParam();
    std::vector<BYTE> buf = c.bytes;
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [&](LambdaMap& m) {
        // Without the heading and the last mark the output is a single line, so a case needs to
        // state just the part after the equals sign.
        m.SuppressHdrXlat();
        m.SuppressLastFld();
        // The element count is set on the field that Add returns, before xlat registers it for
        // translation.
        m.SetFieldElements(m.Add(1, "F", c.kind, c.length), c.elements);
        m.xlat(1, c.type, nullptr, nullptr);
    });
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(), "\"F\" = " + c.expected + "\n") << c.what;
    EXPECT_EQ(buf, c.bytes) << "translation never writes into the record";
}

// Little-endian 0x80000000. With only the top bit set, signed decimal gives -2147483648 while hex
// and binary show the plain bit pattern.
const std::vector<BYTE> kHigh = {0x00, 0x00, 0x00, 0x80};
// Seven bytes more than the 63 that a hex rendering of bytes shows.
const std::vector<BYTE> k70 = std::vector<BYTE>(70, 0xAB);

// Integer lengths without a matching type are read as the next smaller one: 34 12 56 is read as
// two bytes and gives x1234, and six bytes are read as four. One byte is unsigned (255), but eight
// bytes of FF give -1. Character output ends at the first zero byte, so 'A', 'B', 0, 'C' gives AB.
// Binary output has a leading b for integers and none for byte fields.
INSTANTIATE_TEST_SUITE_P(
    Kinds,
    RenderTest,
    ::testing::Values(
        RenderCase{"signed decimal", DataFieldType::uint, 4, 1, kHigh, Layvex::dtDefault, "\"-2147483648\""},
        RenderCase{"hex", DataFieldType::uint, 4, 1, kHigh, Layvex::dtHex, "\"x80000000\""},
        RenderCase{
            "binary", DataFieldType::uint, 4, 1, kHigh, Layvex::dtBinary, "\"b10000000000000000000000000000000\""},
        RenderCase{
            "three bytes read as two", DataFieldType::uint, 3, 1, {0x34, 0x12, 0x56}, Layvex::dtHex, "\"x1234\""},
        RenderCase{"six bytes read as four", DataFieldType::uint, 6, 1, {1, 0, 0, 0, 9, 9}, Layvex::dtDefault, "\"1\""},
        RenderCase{"two-byte hex", DataFieldType::uint, 2, 1, {0x1A, 0x00}, Layvex::dtHex, "\"x001a\""},
        RenderCase{"one-byte binary", DataFieldType::uint, 1, 1, {5}, Layvex::dtBinary, "\"b00000101\""},
        RenderCase{"one byte is unsigned", DataFieldType::uint, 1, 1, {0xFF}, Layvex::dtDefault, "\"255\""},
        RenderCase{
            "eight-byte decimal", DataFieldType::uint, 8, 1, std::vector<BYTE>(8, 0xFF), Layvex::dtDefault, "\"-1\""},
        RenderCase{"integer characters", DataFieldType::uint, 4, 1, {'A', 'B', 0, 'C'}, Layvex::dtChars, "\"AB\""},
        RenderCase{"elements",
                   DataFieldType::uint,
                   2,
                   4,
                   {1, 0, 2, 0, 3, 0, 4, 0},
                   Layvex::dtDefault,
                   "\"1\" \"2\" \"3\" \"4\""},
        RenderCase{"more elements than a line holds in itself",
                   DataFieldType::uint,
                   1,
                   9,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9},
                   Layvex::dtHex,
                   "\"x01\" \"x02\" \"x03\" \"x04\" \"x05\" \"x06\" \"x07\" \"x08\" \"x09\""},
        RenderCase{"eight-byte binary",
                   DataFieldType::uint,
                   8,
                   1,
                   {0x01, 0, 0, 0, 0, 0, 0, 0x80},
                   Layvex::dtBinary,
                   "\"b1" + std::string(62, '0') + "1\""},
        RenderCase{"bytes hex", DataFieldType::bytes, 3, 1, {0xDE, 0xAD, 0x01}, Layvex::dtDefault, "\"dead01\""},
        RenderCase{"bytes hex stops at 63",
                   DataFieldType::bytes,
                   70,
                   1,
                   k70,
                   Layvex::dtHex,
                   [] {
                       // 63 bytes of two digits make 126 digits between the quotes, although the
                       // field has 70 bytes.
                       std::string hex = "\"";
                       for (int i = 0; i < 63; ++i)
                           hex += "ab";
                       return hex + "\"";
                   }()},
        RenderCase{"bytes binary", DataFieldType::bytes, 2, 1, {0x81, 0x02}, Layvex::dtBinary, "\"1000000100000010\""},
        RenderCase{"bytes characters", DataFieldType::bytes, 4, 1, {'o', 'k', 0, '!'}, Layvex::dtChars, "\"ok\""},
        RenderCase{"strings whatever the type",
                   DataFieldType::string,
                   0,
                   2,
                   {'a', 0, 'b', 'c', 0},
                   Layvex::dtHex,
                   "\"a\" \"bc\""},
        RenderCase{"map without child", DataFieldType::map, 2, 1, {0x0F, 0xF0}, Layvex::dtDefault, "\"0ff0\""}));

TEST(Render, HexOfBytesIsCutAt63Bytes)
{
    // Distinct byte values show which bytes survive the cut, which a buffer of equal bytes could
    // not.
    std::vector<BYTE> buf(70);
    for (size_t i = 0; i < buf.size(); ++i)
        buf[i] = static_cast<BYTE>(i);
    LambdaMap map(buf.data(), 70u, [](LambdaMap& m) {
        m.Add(1, "Blob", DataFieldType::map, 70);
        m.xlat(1, Layvex::dtDefault, nullptr, nullptr);
    });
    // Translating one field gives its line without the map's heading, so values[0] can be read
    // straight from the first line.
    OwnedLines lines(map.Translate(map.GetField(static_cast<WORD>(1))));
    ASSERT_NE(lines.get(), nullptr);
    ASSERT_EQ(lines->valueCount, 1);
    const std::string value = lines->values[0];
    EXPECT_EQ(value.size(), 126u);
    // The last six digits are bytes 60, 61 and 62, so the cut keeps the first 63 bytes and drops
    // the tail.
    EXPECT_EQ(value.substr(120), "3c3d3e");
}

std::vector<BYTE> HeaderRecord()
{
    // By offset: 0x1234 at 0, 5 at 2, 0x80000000 at 3, 0x20 at 7 and the text at 8. The child map
    // covers the five bytes from 3 to 7.
    return RecordBytes().U16(0x1234).U8(5).U32(0x80000000).U8(0x20).Text("id").Take();
}

void HeaderMap(LambdaMap& m)
{
    // Add calls fix the layout and come first; the xlat and atag calls further down fix the order
    // of the lines.
    m.Add(1, "Kind", DataFieldType::uint, 2);
    m.Add(2, "Flags", DataFieldType::uint, 1);
    m.AddChild(
        m.Add(3, "Body", DataFieldType::map, 5),
        [](LambdaMap& c) {
            c.Add(1, "Code", DataFieldType::uint, 4);
            c.Add(2, "Mode", DataFieldType::uint, 1);
            // Registered in reverse of the layout on purpose: Body Mode has to come out before
            // Code, which proves that lines follow registration and not field order.
            c.xlat(2, Layvex::dtBinary, nullptr, "Body Mode");
            c.xlat(1, Layvex::dtHex, nullptr, nullptr);
            // Display lines and analysis tags are separate lists. BODY_CODE appears in the tags
            // alone, in decimal, while the same field is displayed in hex.
            c.atag(1, Layvex::dtDefault, nullptr, "BODY_CODE");
        },
        72);
    m.Add(4, "Name", DataFieldType::string);
    // A text registered with a null value becomes a line of its own with no equals sign.
    m.xlat("Heading", nullptr);
    m.xlat(1, Layvex::dtHex, nullptr, "Record Kind");
    // No field has id 99. The registration gives no line and does not stop the ones after it.
    m.xlat(99, Layvex::dtDefault, nullptr, "Never Added");
    // A field with a child map gives no line of its own; the child's heading and lines are spliced
    // in at this point.
    m.xlat(3, Layvex::dtDefault, nullptr, nullptr);
    m.xlat("Note", "fixed");
    m.xlat(4, Layvex::dtDefault, nullptr, nullptr);
    m.atag("ATAG_TEXT", "v");
    m.atag(2, Layvex::dtDefault, nullptr, "FLAGS");
    m.atag(3, Layvex::dtDefault, nullptr, nullptr);
}

TEST(Translate, WholeTreeInRegistrationOrder)
{
    std::vector<BYTE> buf = HeaderRecord();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), HeaderMap);
    ASSERT_TRUE(map.IsValid());
    OwnedLines lines(map.Translate(nullptr));
    // The child's block stands between Record Kind and Note, where field 3 was registered. Both
    // maps mark their own final line, so the last mark appears on Code as well as on Name.
    EXPECT_EQ(lines.Text(),
              "# \"Layvex\"\n"
              "\"Heading\"\n"
              "\"Record Kind\" = \"x1234\"\n"
              "# \"Storage Header\"\n"
              "\"Body Mode\" = \"b00100000\"\n"
              "\"Code\" = \"x80000000\" ;last\n"
              "\"Note\" = \"fixed\"\n"
              "\"Name\" = \"id\" ;last\n");
    EXPECT_EQ(buf, HeaderRecord());
}

TEST(Translate, AnalysisTagsAlwaysStartWithTheHeader)
{
    std::vector<BYTE> buf = HeaderRecord();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        HeaderMap(m);
        // The flag affects Translate but not the tags, so the same map must give a heading in one
        // output and none in the other.
        m.SuppressHdrXlat();
    });
    OwnedLines tags(map.BuildAnalysisTags());
    // The outer map registers its child last, so the child's final line is the end of the whole
    // output and a single last mark appears.
    EXPECT_EQ(tags.Text(),
              "# \"Layvex\"\n"
              "\"ATAG_TEXT\" = \"v\"\n"
              "\"FLAGS\" = \"5\"\n"
              "# \"Storage Header\"\n"
              "\"BODY_CODE\" = \"-2147483648\" ;last\n");
    EXPECT_TRUE(map.GetFlags() & LVX_NO_HDR_XLAT) << "the map's flags are restored";
    OwnedLines display(map.Translate(nullptr));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(display.Text().rfind("\"Heading\"\n", 0), 0u) << "Translate leaves the header out";
}

TEST(Translate, SuppressedHeaderAndLastMark)
{
    std::vector<BYTE> buf(4);
    LambdaMap empty(buf.data(), 4u, [](LambdaMap& m) {
        m.SuppressHdrXlat();
        m.Add(1, "X", DataFieldType::uint, 4);
    });
    // A field without a registration gives no line, and with the heading suppressed nothing is
    // left: the result is null, not an empty line.
    EXPECT_EQ(empty.Translate(nullptr), nullptr);
    LambdaMap unmarked(buf.data(), 4u, [](LambdaMap& m) {
        m.SuppressLastFld();
        m.Add(1, "X", DataFieldType::uint, 4);
        m.xlat(1, Layvex::dtDefault, nullptr, "Label");
    });
    OwnedLines lines(unmarked.Translate(nullptr));
    EXPECT_EQ(lines.Text(), "# \"Layvex\"\n\"Label\" = \"0\"\n");
}

TEST(Translate, OneFieldUsesTheFieldsOwnName)
{
    std::vector<BYTE> buf = HeaderRecord();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), HeaderMap);
    OwnedLines line(map.Translate(map.GetField(static_cast<WORD>(1))));
    // The registration's type is kept (hex), but its label Record Kind gives way to the field's
    // name Kind, and there is no heading.
    EXPECT_EQ(line.Text(), "\"Kind\" = \"x1234\" ;last\n");
    // Field 2 is registered through atag alone, which Translate does not look at.
    EXPECT_EQ(map.Translate(map.GetField(static_cast<WORD>(2))), nullptr) << "field 2 has no display registration";
}

// Decoders: one owns its text, one points at a fixed text, one adds owned bit texts.
void OwnedDecoder(Xlate* line, DataField* field)
{
    char text[64];
    // The text is built before the array is allocated, because AllocValueArray changes valueCount.
    // The number printed therefore tells whether a rendering ran first: 1 after dtDefault on a
    // valid field, 0 with dtCallback.
    std::snprintf(text,
                  sizeof text,
                  "code %u of %d",
                  field->IsValid() ? static_cast<unsigned>(field->GetInt()) : 0,
                  line->valueCount);
    if (!line->AllocValueArray(1))
        return;
    line->values[0] = Xlate::NewText(text);
    // Set after the allocation, since AllocValueArray clears this flag. Set earlier it would be
    // lost, and the new text would not be freed with the line.
    line->flags |= XLATE_OWNS_VALUES;
}

void FixedDecoder(Xlate* line, DataField*)
{
    // The value is a literal, so the ownership flag must stay clear; otherwise the line would try
    // to free it.
    if (line->AllocValueArray(1))
        line->values[0] = "Invalid";
}

void BitTextDecoder(Xlate* line, DataField*)
{
    // Bit texts have their own array and ownership flag, so a decoder can add them without
    // disturbing the values already rendered.
    if (!line->AllocBTTArray(2))
        return;
    line->bitTexts[0] = Xlate::NewText("first");
    line->bitTexts[1] = Xlate::NewText("second\r\n");
    line->flags |= XLATE_OWNS_BIT_TEXTS;
}

TEST(Decoders, RunAfterOrInsteadOfTheRenderingAndOwnWhatTheyAllocate)
{
    std::vector<BYTE> buf = RecordBytes().U8(7).U8(8).U8(9).Take();
    LambdaMap map(buf.data(), 3u, [](LambdaMap& m) {
        m.SuppressHdrXlat();
        m.Add(1, "A", DataFieldType::uint, 1);
        m.Add(2, "B", DataFieldType::uint, 1);
        m.Add(3, "C", DataFieldType::uint, 1);
        // Starts at offset 3 of a 3-byte buffer, so the field is not valid. Its decoder still runs
        // and must check IsValid before reading, which gives "code 0 of 0".
        m.Add(4, "Beyond", DataFieldType::uint, 4);
        m.xlat(1, Layvex::dtDefault, OwnedDecoder, nullptr);
        m.xlat(2, Layvex::dtCallback, OwnedDecoder, nullptr);
        m.xlat(3, Layvex::dtCallback, FixedDecoder, nullptr);
        // A second registration for field 3 adds another line under its own label and does not
        // replace the first.
        m.xlat(3, Layvex::dtHex, BitTextDecoder, "C again");
        m.xlat(4, Layvex::dtDefault, OwnedDecoder, nullptr);
    });
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "\"A\" = \"code 7 of 1\"\n"
              "\"B\" = \"code 8 of 0\"\n"
              "\"C\" = \"Invalid\"\n"
              "\"C again\" = \"x09\" | \"first\" \"second\\r\\n\"\n"
              "\"Beyond\" = \"code 0 of 0\" ;last\n");
}

TEST(BitToHex, OffsetsLengthValuesAndBitTable)
{
    std::vector<BYTE> buf = RecordBytes().U16(0xBEEF).U8(0xA0).U16(0x0102).Take();
    LambdaMap map(buf.data(), 5u, [](LambdaMap& m) {
        m.SuppressHdrXlat();
        m.Add(1, "Head", DataFieldType::uint, 2);
        m.AddChild(m.Add(2, "Body", DataFieldType::map), [](LambdaMap& c) {
            DataField* lun = c.Add(1, "LUN Byte", DataFieldType::uint, 1);
            // The arguments after the name are the width and then the lowest bit. 0xA0 is 1010
            // 0000, so bits 5 to 7 hold 5, and the five low bits are zero.
            lun->DefineBitField(1, "LUN", 3, 5);
            lun->DefineBitField(2, "Reserved", 5, 0);
            DataField* word = c.Add(2, "Word", DataFieldType::uint, 2);
            word->DefineBitField(1, "Low", 1, 1);
            // The top four bits of 0x0102 are zero, so this bit field gets no row in the table;
            // Low, at bit 1, holds 1.
            word->DefineBitField(2, "Nothing", 4, 12);
            c.xlat(1, Layvex::dtDefault, nullptr, nullptr);
            // Bit-to-hex does not run decoders, so the line must show x0102 and not Invalid.
            c.xlat(2, Layvex::dtCallback, FixedDecoder, nullptr);
        });
        m.xlat(1, Layvex::dtBinary, nullptr, nullptr);
        m.xlat(2, Layvex::dtDefault, nullptr, nullptr);
    });
    // Gives the maps their base before the lines are made. Word then shows 0x100 + 2 + 1 = 0x103
    // as its first offset and 1, its place inside Body, as its second.
    ASSERT_TRUE(map.ComputeMapOffset(0x100));
    OwnedLines lines(map.TranslateBitToHex(nullptr));
    // Head was registered as binary and still prints hex: this output ignores the registered type.
    EXPECT_EQ(lines.Text(),
              "\"Head\" = \"xbeef\" | \"00000100\" \" 00000000\" \" 002\"\n"
              "# \"NT Header\"\n"
              "\"LUN Byte\" = \"xa0\" | \"00000102\" \" 00000000\" \" 001\" "
              "\"                bit/s    len  value     field"
              "\\r\\n                005-007  003  00000005  LUN\\r\\n\"\n"
              "\"Word\" = \"x0102\" | \"00000103\" \" 00000001\" \" 002\" "
              "\"                bit/s    len  value     field"
              "\\r\\n                001      001  00000001  Low\\r\\n\" ;last\n");
}

TEST(BitToHex, BitTableIsEmptyWhenNoBitIsSet)
{
    std::vector<BYTE> buf = {0x00};
    LambdaMap map(buf.data(), 1u, [](LambdaMap& m) {
        m.Add(1, "Flags", DataFieldType::uint, 1)->DefineBitField(1, "Off", 1, 0);
        m.xlat(1, Layvex::dtDefault, nullptr, nullptr);
    });
    OwnedLines line(map.TranslateBitToHex(map.GetField(static_cast<WORD>(1))));
    // A field with bit fields of which none is set still gets a fourth text, an empty one. A field
    // without bit fields, such as Head in the test above, has just the three offset and length
    // texts.
    EXPECT_EQ(line.Text(), "\"Flags\" = \"x00\" | \"00000000\" \" 00000000\" \" 001\" \"\" ;last\n");
}

TEST(Xlate, ChainHelpers)
{
    Xlate* head = new Xlate;
    Xlate* second = new Xlate;
    // Appending null changes nothing and gives back the same head, so an empty result can be added
    // to a chain without a check.
    EXPECT_EQ(*head += nullptr, head);
    *head += second;
    *head += new Xlate;
    EXPECT_EQ(head->next, second);
    // The third line was added through head but hangs behind second: appending goes to the end of
    // the chain.
    ASSERT_NE(second->next, nullptr);
    EXPECT_TRUE(head->AllocValueArray(2));
    head->values[0] = Xlate::NewText("owned");
    head->values[1] = Xlate::NewText("owned too");
    head->flags |= XLATE_OWNS_VALUES;
    EXPECT_TRUE(head->AllocValueArray(1)) << "frees the owned texts and clears the flag";
    EXPECT_FALSE(head->flags & XLATE_OWNS_VALUES);
    EXPECT_EQ(head->valueCount, 1);
    EXPECT_EQ(head->values[0], nullptr);
    head->name = Xlate::NewText("own name");
    head->flags |= XLATE_OWNS_NAME;
    // The two other lines are reached through head, so this one call is the release for the whole
    // chain.
    BitBucket(head);
    BitBucket(nullptr);
}

TEST(Xlate, KeptTextsLiveInTheLineUntilItIsFullThenInBlocks)
{
    Xlate* line = new Xlate;
    ASSERT_TRUE(line->AllocValueArray(3));
    // The flag covers the array as a whole, even though KeepText may place some texts inside the
    // line and others in separate blocks. Freeing has to cope with such a mixture.
    line->flags |= XLATE_OWNS_VALUES;
    const std::string wide(100, 'w');
    line->values[0] = line->KeepText("short", 5);
    line->name = line->KeepText("name", 4);
    line->flags |= XLATE_OWNS_NAME;
    line->values[1] = line->KeepText(wide.data(), wide.size());
    // The length rules, not the terminator: three characters are copied and the copy gets its own
    // ending.
    line->values[2] = line->KeepText("cut here", 3);
    EXPECT_STREQ(line->values[0], "short");
    EXPECT_EQ(line->values[1], wide);
    EXPECT_STREQ(line->values[2], "cut");
    // A second array frees the first one's texts; what no longer fits in the line goes to blocks.
    ASSERT_TRUE(line->AllocValueArray(12));
    // The new allocation cleared the flag, so it is set again for the second set of texts.
    line->flags |= XLATE_OWNS_VALUES;
    for (int i = 0; i < 12; ++i)
        line->values[i] = line->KeepText("twelve", 6);
    EXPECT_STREQ(line->values[11], "twelve");
    ASSERT_TRUE(line->AllocBTTArray(1));
    line->bitTexts[0] = line->KeepText("bits", 4);
    line->flags |= XLATE_OWNS_BIT_TEXTS;
    EXPECT_STREQ(line->bitTexts[0], "bits");
    // Replacing the value array frees value texts only; a name kept in the same line must survive
    // it.
    EXPECT_STREQ(line->name, "name");
    BitBucket(line);
}

TEST(Dump, DescribesTheTree)
{
    // Six bytes for fields that need 2 + 0 + 1 + 4 = 7. Tail runs one byte past the end, which
    // makes the outer map INVALID while the child stays Valid.
    std::vector<BYTE> buf = RecordBytes().U16(0x4241).U8(0x01).Text("xyz", false).Take();
    LambdaMap map(buf.data(), 6u, [](LambdaMap& m) {
        m.Add(1, "Kind", DataFieldType::uint, 2);
        m.Add(2, "Aligner", DataFieldType::filler);
        m.AddChild(m.Add(3, "Body", DataFieldType::map, 1), [](LambdaMap& c) {
            // The dump cuts names at 28 characters, so this one ends in "longer th".
            c.Add(1, "A name that is far longer than twenty-eight", DataFieldType::uint, 1);
        });
        m.Add(4, "Tail", DataFieldType::bytes, 4);
    });
    const std::string path = ::testing::TempDir() + "layvex_dump.txt";
    map.Dump(path.c_str(), "\n");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());

    char address[64];
    // The dump prints the buffer's real address, so the expected text has to be put together at
    // run time, in upper-case hex padded to 16 digits.
    std::snprintf(address, sizeof address, "0x%016" PRIXPTR, reinterpret_cast<uintptr_t>(buf.data()));
    char childAddress[64];
    // Body follows the two bytes of Kind, as the filler between them has size 0.
    std::snprintf(childAddress, sizeof childAddress, "0x%016" PRIXPTR, reinterpret_cast<uintptr_t>(buf.data() + 2));
    const std::string out = text.str();
    // Bytes appear in memory order, so 0x4241 is dumped as 4142 beside the characters AB, and the
    // unprintable 01 as a dot. Tail lies partly outside the buffer: it gets a star and no bytes.
    EXPECT_EQ(out,
              std::string("Layvex  ") + address +
                  "\n"
                  "+--------------------------+\n"
                  "| Layvex (6:7:6 | INVALID) |\n"
                  "+--------------------------+\n"
                  "  Kind .......................      2  [   1]  int     4142               AB\n"
                  "  Body  " +
                  childAddress +
                  "\n"
                  "  +---------------------------+\n"
                  "  | NT Header (1:1:4 | Valid) |\n"
                  "  +---------------------------+\n"
                  "    A name that is far longer th      1  [   1]  int     01                 .\n"
                  "* Tail .......................      4  [   1]  bytes \n");
    EXPECT_EQ(out.find("Aligner"), std::string::npos) << "a filler of size 0 gives no piece";
}

}  // namespace
