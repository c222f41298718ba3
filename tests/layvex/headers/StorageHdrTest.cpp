// The storage-console record: header, TLV items named by type, body aligned by class.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "layvex/framework/MapFactory.h"
#include "layvex/headers/StorageHdr.h"
#include "layvex/ioerror/TLVMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

// Builds console records byte by byte and checks how MAP_StorageHdr lays out the header, the items
// and the body over them. The test states where the body starts, so the map's own alignment is
// compared with a position worked out independently. Items take field ids from 14 upwards while
// the body keeps id 13, although it follows them in the record. The tests then cover the choice of
// body layout, false item counts, running out of ids, record offsets and the leader, which the map
// corrects without touching the caller's bytes. The last ones take a single item map and its
// decoders by themselves.
struct Tlv {
    WORD tag;
    // Written without a terminator; its size becomes the length stored in the item.
    std::string value;
};

// A console record: the 44-byte header, the items padded to 4 bytes, the body at `bodyAt`.
std::vector<BYTE> ConsoleRecord(
    WORD major, WORD minor, const std::vector<Tlv>& items, DWORD bodyAt, const std::vector<BYTE>& body, DWORD count)
{
    RecordBytes r;
    // These fields add up to the 44 bytes given as the header length. The zero at offset 8 holds
    // the place of the total length, which is filled in at the end.
    r.U32(MAP_StorageHdr::EventLeader)
        .U32(44)
        .U32(0)
        .U16(1)
        .U16(0)
        .U32(3)
        .U16(major)
        .U16(minor)
        .U32(9)
        .U32(0)
        .U64(0)
        .U32(count);
    // The stored length leaves out the padding: SRV01 is stored as 5 and occupies 4 + 5 bytes,
    // rounded up to 12. Rounding the record size works for the items because the header itself is
    // a multiple of 4.
    for (const Tlv& item : items) {
        r.U16(item.tag).U16(static_cast<WORD>(item.value.size())).Text(item.value, false);
        while (r.Size() % 4)
            r.U8(0);
    }
    // Here bodyAt must not lie before the end of the items, since the subtraction is unsigned and
    // would wrap to a huge count.
    r.Zeros(bodyAt - r.Size());
    for (BYTE b : body)
        r.U8(b);
    // The total includes the body, so it can be written only after everything else is in place.
    r.PutU32(8, static_cast<DWORD>(r.Size()));
    return r.Take();
}

std::vector<BYTE> ConsoleRecord(
    WORD major, WORD minor, const std::vector<Tlv>& items, DWORD bodyAt, const std::vector<BYTE>& body)
{
    // Passes the true number of items. Tests that need a false count call the longer form
    // directly.
    return ConsoleRecord(major, minor, items, bodyAt, body, static_cast<DWORD>(items.size()));
}

const char* const HeaderLines =
    "# \"Storage Header\"\n"
    "\"Event Leader\" = \"xfffffffd\"\n"
    "\"Header Length\" = \"44\"\n";

TEST(StorageHdr, ItemsAreNamedByTypeAndShowTheirCharacters)
{
    // The items take 12, 12 and 20 bytes from offset 44 and end at 88, already a multiple of 4, so
    // the body follows directly and the record is 92 bytes long. Type 0x0180 has no name, and its
    // line keeps the general name TLV.
    std::vector<BYTE> record = ConsoleRecord(
        2, 0, {{0x0120, "SRV01"}, {0x0180, "ABCDEFGH"}, {0x0045, "20261226101500"}}, 88, {0xDE, 0xAD, 0xBE, 0xEF});
    const std::vector<BYTE> before = record;
    MAP_StorageHdr map(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_TRUE(map.IsValid());

    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              std::string(HeaderLines) +
                  "\"Event Length\" = \"92\"\n"
                  "\"Header Major Revision\" = \"1\"\n"
                  "\"Header Minor Revision\" = \"0\"\n"
                  "\"O/S Type\" = \"3\"\n"
                  "\"Major Class\" = \"2\"\n"
                  "\"Minor Class\" = \"0\"\n"
                  "\"Sequence Number\" = \"9\"\n"
                  "\"Number of TLV's\" = \"3\"\n"
                  "\"Computer Name\" = \"SRV01\"\n"
                  "\"TLV\" = \"ABCDEFGH\"\n"
                  "\"Time\" = \"20261226101500\"\n"
                  "# \"Brocade Switch\"\n"
                  "# \"Trap Header\"\n"
                  "\"Generic Trap Type\" = \"xde\" | \"Unknown Trap Type\"\n"
                  "\"Specific Trap Type\" = \"xad\" | \"Unknown Trap Type\" ;last\n");
    // The leader, the item count and the items have no tags. The trap types appear as plain
    // decimals, 0xDE as 222 and 0xAD as 173, without the decoder's text.
    OwnedLines tags(map.BuildAnalysisTags());
    EXPECT_EQ(tags.Text(),
              "# \"Storage Header\"\n"
              "\"Header Length\" = \"44\"\n"
              "\"Event Length\" = \"92\"\n"
              "\"Header Major Revision\" = \"1\"\n"
              "\"Header Minor Revision\" = \"0\"\n"
              "\"O/S Type\" = \"3\"\n"
              "\"Major Class\" = \"2\"\n"
              "\"Minor Class\" = \"0\"\n"
              "\"Sequence Number\" = \"9\"\n"
              "# \"Brocade Switch\"\n"
              "# \"Trap Header\"\n"
              "\"Generic Trap Type\" = \"222\"\n"
              "\"Specific Trap Type\" = \"173\" ;last\n");
    EXPECT_EQ(record, before) << "translation never writes into the record";

    // 4 + 5 bytes round up to 12, 4 + 8 to 12, 4 + 14 to 20.
    EXPECT_EQ(map.GetField(static_cast<WORD>(14))->GetSize(), 12u);
    // The stored length is 8, so 4 + 8 is already a multiple of 4 and no padding is added.
    EXPECT_EQ(map.GetField(static_cast<WORD>(15))->GetSize(), 12u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(16))->GetSize(), 20u);
    // The body has a lower id than the items but lies behind them: 44 + 12 + 12 + 20 = 88.
    EXPECT_EQ(map.GetField(static_cast<WORD>(13))->GetFieldOffset(), 88u);
}

struct BodyCase {
    const char* what;
    WORD major;
    WORD minor;
    DWORD itemBytes;  // a value of this many bytes, or no item
    // Used twice: to place the body when the record is built, and as the offset the map must
    // arrive at by itself.
    DWORD bodyAt;
};

class BodyAlignment : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyAlignment, BodyStartsAtTheClassAlignment)
{
    const BodyCase& c = GetParam();
    std::vector<Tlv> items;
    // Zero means no item at all, not an item with an empty value, which would still take 4 bytes.
    if (c.itemBytes)
        items.push_back({0x0120, std::string(c.itemBytes, 'N')});
    // Byte 36 names no storage-controller template.
    std::vector<BYTE> bytes(40, 0x11);
    bytes[36] = 0x77;
    std::vector<BYTE> record = ConsoleRecord(c.major, c.minor, items, c.bodyAt, bytes);
    MAP_StorageHdr map(record.data(), static_cast<DWORD>(record.size()));
    DataField* body = map.GetField(static_cast<WORD>(MAP_StorageHdr::idEventBody));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(map.IsValid());
    // With one 8-byte item the items end at 52. Alignment to 4 leaves the body there, alignment to
    // 8 moves it to 56.
    EXPECT_EQ(body->GetFieldOffset(), c.bodyAt);
    // The array controller's body is its event header; type 0x11 has no event data behind it. A switch
    // trap of generic type 0x11 is its header alone. The other bodies show as hex.
    const bool controller = c.major == 1 && c.minor == 0;
    const bool trap = c.major == 2 && c.minor == 0;
    // A body with a known layout takes that layout's size; the others take the 40 bytes left in
    // the record.
    EXPECT_EQ(body->GetSize(), controller ? 10u : trap ? 2u : 40u);
    EXPECT_EQ(body->GetMap() != nullptr, controller || trap);
}

// The minor class counts too: class 1/0 without items starts its body at 44, but 1/1 starts at 48
// like the unknown classes.
INSTANTIATE_TEST_SUITE_P(Classes,
                         BodyAlignment,
                         ::testing::Values(BodyCase{"switch trap, no items", 2, 0, 0, 44},
                                           BodyCase{"array controller, no items", 1, 0, 0, 44},
                                           BodyCase{"storage controller, no items", 4, 0, 0, 48},
                                           BodyCase{"other minor class", 1, 1, 0, 48},
                                           BodyCase{"unknown major class", 7, 0, 0, 48},
                                           BodyCase{"one item of 4 + 4 bytes, aligned to 8", 4, 0, 4, 56},
                                           BodyCase{"one item of 4 + 4 bytes, aligned to 4", 1, 0, 4, 52}),
                         [](const ::testing::TestParamInfo<BodyCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used and not the description with its spaces and commas.
                             return "Case" + std::to_string(info.index);
                         });

struct ChoiceCase {
    WORD major;
    WORD minor;
    int type;   // byte 36 of the body, -1 when the body ends before it
    int flags;  // byte 37, -1 when the body ends before it
    // The id of the chosen layout, or 0 when there is none and the body stays plain bytes.
    WORD expected;
};

TEST(StorageHdr, BodyLayoutChoiceByClassAndTemplate)
{
    // Classes 2/0 and 1/0 are decided without looking at the body. Class 4/0 needs byte 36, and
    // for type 0x14 byte 37 as well: 0xC0 gives 87, 0x40 gives 88, 0x3F, with both top bits clear,
    // gives 86, and a body that ends before that byte gives 0. With class 4/1 even a known type
    // gives 0.
    const ChoiceCase cases[] = {
        {2, 0, -1, -1, 94},   {1, 0, -1, -1, 106},    {1, 1, -1, -1, 0},      {3, 0, -1, -1, 0},
        {4, 0, -1, -1, 0},    {4, 0, 0x01, -1, 79},   {4, 0, 0x04, -1, 80},   {4, 0, 0x05, -1, 81},
        {4, 0, 0x06, -1, 82}, {4, 0, 0x11, -1, 83},   {4, 0, 0x12, -1, 84},   {4, 0, 0x13, -1, 85},
        {4, 0, 0x14, -1, 0},  {4, 0, 0x14, 0xC0, 87}, {4, 0, 0x14, 0x40, 88}, {4, 0, 0x14, 0x3F, 86},
        {4, 0, 0x41, -1, 89}, {4, 0, 0x51, -1, 90},   {4, 0, 0x90, -1, 91},   {4, 0, 0x02, 0, 0},
        {4, 1, 0x01, -1, 0},
    };
    for (const ChoiceCase& c : cases) {
        // Fills indexes 0 to 35, so the next byte appended is byte 36 and the one after it byte
        // 37. A row that sets flags must therefore set a type too, or its flags would land at 36.
        std::vector<BYTE> body(36, 0x77);
        if (c.type >= 0)
            body.push_back(static_cast<BYTE>(c.type));
        if (c.flags >= 0)
            body.push_back(static_cast<BYTE>(c.flags));
        EXPECT_EQ(MAP_StorageHdr::ChooseEventBody(c.major, c.minor, body.data(), static_cast<DWORD>(body.size())),
                  c.expected)
            << c.major << "/" << c.minor << " type " << c.type << " flags " << c.flags;
    }
    // With no body there is no byte 36 to read, so even the class that depends on it must answer 0
    // without touching the pointer.
    EXPECT_EQ(MAP_StorageHdr::ChooseEventBody(4, 0, nullptr, 0), 0);
}

TEST(StorageHdr, TagLowBitsAreNotPartOfTheType)
{
    // 0x0125 is 0x0120 with some low bits set and has to find the same name.
    EXPECT_STREQ(StorageTlvName(0x0125), "Computer Name");
    EXPECT_STREQ(StorageTlvName(0x0460), "System SCSI Bus Number");
    // Types without a name give null, so a caller has to check before using the result as text.
    EXPECT_EQ(StorageTlvName(0x0180), nullptr);
    EXPECT_EQ(StorageTlvName(0x0000), nullptr);
}

TEST(StorageHdr, CountsFromTheRecordAreBoundedByIt)
{
    // A negative count adds nothing; a huge one stops at the last item inside the record.
    std::vector<BYTE> negative = ConsoleRecord(2, 0, {}, 44, {1, 2, 3, 4}, 0xFFFFFFFF);
    MAP_StorageHdr none(negative.data(), static_cast<DWORD>(negative.size()));
    EXPECT_EQ(none.GetField(static_cast<WORD>(14)), nullptr);
    // Without items the body starts right behind the 44-byte header.
    EXPECT_EQ(none.GetField(static_cast<WORD>(13))->GetFieldOffset(), 44u);

    // Both items take 8 bytes, 4 + 2 and 4 + 3 rounded up, and end at 60, which is also the end of
    // the record. The count claims far more than that.
    std::vector<BYTE> huge = ConsoleRecord(2, 0, {{0x0120, "AB"}, {0x00E0, "DDR"}}, 60, {}, 0x7FFFFFFF);
    MAP_StorageHdr items(huge.data(), static_cast<DWORD>(huge.size()));
    EXPECT_NE(items.GetField(static_cast<WORD>(15)), nullptr);
    EXPECT_STREQ(items.GetField(static_cast<WORD>(15))->GetName(), "DDR String");
    EXPECT_EQ(items.GetField(static_cast<WORD>(17)), nullptr);
    OwnedLines lines(items.Translate(nullptr));
    EXPECT_NE(lines.Text().find("\"DDR String\" = \"DDR\"\n"), std::string::npos);
}

TEST(StorageHdr, ItemsPastTheLastFieldIdAreNotLaidOut)
{
    // Item i has field id 14 + i: the ids run out after this many items.
    constexpr DWORD items = 0x10000 - 14;
    // An item with an empty value is 4 bytes long, so the body offset is exactly where the items
    // end. The record holds ten items more than there are ids for.
    std::vector<BYTE> record =
        ConsoleRecord(2, 0, std::vector<Tlv>(items + 10, Tlv{0x0120, ""}), 44 + 4 * (items + 10), {9, 9, 9, 9});
    MAP_StorageHdr map(record.data(), static_cast<DWORD>(record.size()));
    // Item 65521, counted from 0, has id 14 + 65521 = 0xFFFF, the largest a WORD can hold.
    DataField* last = map.GetField(static_cast<WORD>(0xFFFF));
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->GetName(), "Computer Name");
    EXPECT_EQ(last->GetFieldOffset(), 44u + 4u * (items - 1));
    // A 16-bit id counted one step too far would wrap to 0, so a field found there would be a
    // misplaced item.
    EXPECT_EQ(map.GetField(static_cast<WORD>(0)), nullptr) << "no item took an id past the last one";
    EXPECT_EQ(map.GetField(static_cast<WORD>(13))->GetFieldOffset(), 44u + 4u * items)
        << "the body follows the last item laid out";
}

TEST(StorageHdr, BitToHexLinesCarryRecordOffsets)
{
    // The item takes 12 bytes and ends at 56, a multiple of 8 as class 4 needs. The two-byte body
    // ends long before byte 36, so no layout is chosen and it is shown as hex.
    std::vector<BYTE> record = ConsoleRecord(4, 0, {{0x0120, "SRV01"}}, 56, {0xAA, 0xBB});
    MAP_StorageHdr map(record.data(), static_cast<DWORD>(record.size()));
    ASSERT_TRUE(map.ComputeMapOffset(0));
    OwnedLines lines(map.TranslateBitToHex(nullptr));
    const std::string text = lines.Text();
    EXPECT_EQ(
        text.rfind("# \"Storage Header\"\n\"Event Leader\" = \"xfffffffd\" | \"00000000\" \" 00000000\" \" 004\"\n", 0),
        0u)
        << text;
    // The value begins 4 bytes into its item, at 44 + 4 = 0x30 in the record. Its length is the
    // stored 5, without the padding.
    EXPECT_NE(text.find("\"Value\" = \"5352563031\" | \"00000030\" \" 00000004\" \" 005\"\n"), std::string::npos)
        << "the item's value, named by its own field: decoders do not run in bit-to-hex";
    // The body belongs to the outer map, which starts at 0, so both offsets are 0x38.
    EXPECT_NE(text.find("\"Event Body\" = \"aabb\" | \"00000038\" \" 00000038\" \" 002\" ;last\n"), std::string::npos)
        << text;
}

TEST(StorageHdr, LeaderIsFilledInTheMapsOwnCopyOnly)
{
    std::vector<BYTE> record = ConsoleRecord(2, 0, {}, 44, {1, 2, 3, 4});
    // Breaks the leader, whose first byte should be 0xFD. The copy for comparison is taken after
    // this, so the test fails if the map repairs the caller's record.
    record[0] = 0;
    const std::vector<BYTE> before = record;
    MAP_StorageHdr read(record.data(), static_cast<DWORD>(record.size()));
    OwnedLines lines(read.Translate(nullptr));
    // Cut before Header Length, so that just the heading and the leader are compared.
    EXPECT_EQ(lines.Text().substr(0, lines.Text().find("\"Header Length\"")),
              "# \"Storage Header\"\n\"Event Leader\" = \"xfffffffd\"\n");
    // The other fields still show what the record holds; the leader is the part that was replaced.
    EXPECT_NE(lines.Text().find("\"Major Class\" = \"2\""), std::string::npos);
    EXPECT_EQ(record, before);

    // Any bytes handed to the factory as a console record.
    std::vector<BYTE> counting(64);
    // The bytes 1 to 64 contain no valid leader, yet the map made by the factory must show one and
    // leave the input as it was.
    std::iota(counting.begin(), counting.end(), BYTE{1});
    const std::vector<BYTE> counted = counting;
    std::unique_ptr<Layvex> made(NewMap(MAP_StorageHdr::MapId, counting.data(), 64));
    ASSERT_NE(made, nullptr);
    OwnedLines madeLines(made->Translate(nullptr));
    EXPECT_EQ(madeLines.Text().substr(0, madeLines.Text().find("\"Header Length\"")),
              "# \"Storage Header\"\n\"Event Leader\" = \"xfffffffd\"\n");
    EXPECT_EQ(counting, counted);

    // With no buffer the map starts from nothing, and the leader must still be present in what it
    // writes out.
    MAP_StorageHdr fresh(static_cast<BYTE*>(nullptr), 0u);
    BYTE* written = nullptr;
    DWORD length = 0;
    // MapToBuffer hands over an array that the caller owns and releases with delete[].
    ASSERT_TRUE(fresh.MapToBuffer(&written, &length));
    ASSERT_GE(length, 44u);
    // The leader 0xFFFFFFFD is stored low byte first, so FD comes at index 0 and FF at index 3.
    EXPECT_EQ(written[0], 0xFD);
    EXPECT_EQ(written[3], 0xFF);
    delete[] written;
}

TEST(StorageHdr, ShortBuffersAreNeverWritten)
{
    // One byte less than the leader needs. Filling it in would write past the end, so the map has
    // to be invalid and the bytes unchanged.
    std::vector<BYTE> three = {0, 0, 0};
    MAP_StorageHdr map(three.data(), 3u);
    EXPECT_FALSE(map.IsValid());
    EXPECT_EQ(three, std::vector<BYTE>(3, 0));
}

TEST(TLV, ItemTakesItsValueRoundedUpToFourBytes)
{
    struct Case {
        WORD length;
        DWORD size;
    };
    for (const Case& c : {Case{5, 12}, Case{8, 12}, Case{0, 4}}) {
        // The buffer is 16 bytes long for each case, so the item's size must come from its length
        // field and not from the space available: 4 + 5 gives 12, 4 + 8 gives 12 and 4 + 0 gives
        // 4.
        std::vector<BYTE> bytes = RecordBytes().U16(0x0120).U16(c.length).Zeros(12).Take();
        for (DWORD k = 0; k < c.length; ++k)
            bytes[4 + k] = static_cast<BYTE>('a' + k);
        MAP_TLV item(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_EQ(item.GetSize(), c.size) << c.length;
        OwnedLines line(item.Translate(nullptr));
        // Takes the first c.length letters as the expected value, so length 0 expects an empty
        // pair of quotes. The line has neither a heading nor a last mark.
        EXPECT_EQ(line.Text(), "\"Value\" = " + QuoteText(std::string("abcdefgh", c.length).c_str()) + "\n")
            << "a top-level item keeps the value's own name";
        OwnedLines tags(item.BuildAnalysisTags());
        EXPECT_EQ(tags.Text(), "# \"TLV\"\n") << "items have no analysis tags";
    }
}

TEST(TLV, BothDecoderNamesNameTheLineAfterTheCarryingField)
{
    std::vector<BYTE> record = ConsoleRecord(2, 0, {{0x00C0, "SN42"}}, 52, {});
    MAP_StorageHdr map(record.data(), static_cast<DWORD>(record.size()));
    DataField* item = map.GetField(static_cast<WORD>(14));
    ASSERT_NE(item, nullptr);
    // Field 3 of the item's child map holds the value. The decoders get this inner field and have
    // to go up to the item that carries it for the name.
    DataField* value = item->GetMap()->GetField(static_cast<WORD>(3));
    // Both functions are called directly on the same field and must give the same result.
    for (XlateCallback decoder : {ParentFieldName, DecodeTlvValue}) {
        Xlate line;
        // Starts with the value's own name, so the check shows that the decoder replaced it.
        line.name = "Value";
        decoder(&line, value);
        EXPECT_STREQ(line.name, "System Serial Number");
    }
    // The name as it stands when the translation runs.
    item->SetName("Renamed");
    // The item was renamed after the map was laid out, so the new name can appear only if the
    // decoder looks it up during translation.
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_NE(lines.Text().find("\"Renamed\" = \"SN42\"\n"), std::string::npos);
}

}  // namespace
