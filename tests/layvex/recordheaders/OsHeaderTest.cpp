// The operating-system error-log headers, their items, and the two small frame maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/headers/FrameItemMaps.h"
#include "layvex/headers/OSHeaders.h"
#include "tests/layvex/recordheaders/OsHeaders.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"

namespace {

DWORD Size(const std::vector<BYTE>& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

// Lists the ids from 23 to 99 in layout order, repeats included. That leaves out the fixed header
// fields up to 22 and ids from 100 up, so that the tests compare just the item count, the items
// and the body.
std::vector<WORD> FieldIds(Layvex& map)
{
    std::vector<WORD> ids;
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        if (node->field->GetID() > 22 && node->field->GetID() < 100)
            ids.push_back(node->field->GetID());
    return ids;
}

TEST(CommonEventHeader, ItemsAreNamedByTypeAndTheBodyFollowsThem)
{
    oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
    blueprint.hwType = 7;  // hardware without a frame map: the body stays as it is
    blueprint.tlvs = {Item(0x0120, "SRV01"), Item(0x0180, "abcd")};
    std::vector<BYTE> bytes = oshdrtest::BuildExtended(blueprint);
    MAP_NTCEH map(bytes.data(), Size(bytes));
    EXPECT_TRUE(map.IsValid());
    // Field 23 comes before the items and 34 is the body. The tag 0x0120 becomes field 32 with a
    // name of its own, while 0x0180 becomes 24, shown as a plain TLV.
    EXPECT_EQ(FieldIds(map), (std::vector<WORD>{23, 32, 24, 34}));
    EXPECT_STREQ(map.GetField(32)->GetName(), "Computer Name");
    // The fixed header takes 124 bytes. An item is a 4-byte head and its value, padded to a
    // multiple of four: SRV01 needs 9 bytes and takes 12, abcd takes exactly 8. The body therefore
    // starts at 144.
    EXPECT_EQ(map.GetField(34)->GetFieldOffset(), 124u + 12 + 8);
    EXPECT_EQ(map.GetField(34)->GetMap(), nullptr);

    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Common Event Header\"\n"
              "\"Major Header Rev.\" = \"x0001\"\n"
              "\"Minor Header Rev.\" = \"x0000\"\n"
              "\"Operating System Type\" = \"x0002\"\n"
              "\"Hardware Architecture\" = \"x0004\"\n"
              "\"Vendor ID\" = \"x00000044\"\n"
              "\"Hardware System Type\" = \"x0000000000000007\"\n"
              "\"Logging CPU\" = \"x00000000\"\n"
              "\"Number of CPU's in Active Set\" = \"x00000001\"\n"
              "\"Major Class\" = \"x0064\"\n"
              "\"Minor Class\" = \"x0001\"\n"
              "\"DSR Message Number\" = \"x00000000\"\n"
              "\"Device\" = \"x0000\"\n"
              "\"Chip Type\" = \"x00000004\"\n"
              "\"Device ID 0\" = \"x00000000\"\n"
              "\"Device ID 1\" = \"x00000000\"\n"
              "\"Device ID 2\" = \"x00000000\"\n"
              "\"Unique ID\" = \"x00000000\"\n"
              "\"Number of TLV's\" = \"x00000002\"\n"
              "\"Computer Name\" = \"SRV01\"\n"
              "\"TLV\" = \"abcd\"\n"
              "\"Event Body\" = \"b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0\" ;last\n");
}

TEST(CommonEventHeader, TwoTimeItemsShareAnIdAndShowTheFirstTwice)
{
    oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
    blueprint.tlvs = {Item(0x0040, "19980709160000"), Item(0x0040, "19990101000000")};
    std::vector<BYTE> bytes = oshdrtest::BuildExtended(blueprint);
    MAP_NTCEH map(bytes.data(), Size(bytes));
    // Both items become field 25. The display finds a field by its id, so each of the two rows
    // reaches the first item and the 1999 date does not appear.
    EXPECT_EQ(FieldIds(map), (std::vector<WORD>{23, 25, 25, 34}));
    OwnedLines lines(map.Translate(nullptr));
    const std::string text = lines.Text();
    const std::string first = "\"Time\" = \"19980709160000\"\n";
    const std::size_t at = text.find(first);
    ASSERT_NE(at, std::string::npos);
    // The second search starts right behind the first hit and must succeed at that very place, so
    // the two equal rows are neighbours.
    EXPECT_EQ(text.find(first, at + first.size()), at + first.size());
}

TEST(CommonEventHeader, ItemWalkStopsAtTheBufferWhateverTheCount)
{
    // The record has a single item but claims 5, or 0xFFFFFFFE. A walk led by the count alone
    // would go on past the buffer.
    for (DWORD claimed : {DWORD{5}, DWORD{0xFFFFFFFF - 1}}) {
        oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
        blueprint.tlvs = {Item(0x0120, "SRV01")};
        blueprint.tlvCount = claimed;
        // With no body the bytes end with the item. Otherwise the walk could take body bytes for
        // further items. The body field is still made, at the end of the buffer.
        blueprint.frame = {};
        std::vector<BYTE> bytes = oshdrtest::BuildExtended(blueprint);
        MAP_NTCEH map(bytes.data(), Size(bytes));
        EXPECT_EQ(FieldIds(map), (std::vector<WORD>{23, 32, 34})) << claimed;
        EXPECT_EQ(map.GetField(34)->GetFieldOffset(), Size(bytes));
    }
}

TEST(CommonEventHeader, HeaderLengthFollowsItemsButNotTheBody)
{
    oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
    blueprint.tlvs = {Item(0x0120, "SRV01")};
    std::vector<BYTE> bytes = oshdrtest::BuildExtended(blueprint);
    MAP_NTCEH map(bytes.data(), Size(bytes));
    const ULONGLONG before = map.GetField(2)->GetInt();
    Layvex* item = map.GetField(32)->GetMap();
    ASSERT_NE(item, nullptr);
    // The value grows from 5 to 9 bytes. With its 4-byte head that is 13 instead of 9, padded 16
    // instead of 12, hence the 4 that the header length gains below.
    const BYTE longer[] = {'S', 'R', 'V', '0', '1', '-', 'N', 'E', 'W'};
    ASSERT_EQ(item->SetFieldContents(3, longer, sizeof longer), 0);
    EXPECT_EQ(map.GetField(2)->GetInt(), before + 4);

    const BYTE body[20] = {};
    // Changing the body through the same call must leave the header length at its last value,
    // since that length covers the header and its items.
    ASSERT_EQ(map.SetFieldContents(34, body, sizeof body), 0);
    EXPECT_EQ(map.GetField(2)->GetInt(), before + 4);
}

TEST(OldExtendedHeader, BodyStartsAtTheHeaderLength)
{
    oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
    blueprint.hwType = 7;  // hardware without a frame map: the body stays as it is
    // The length given in the header decides where the body starts, not the end of the last item.
    blueprint.minimumLength = 200;
    std::vector<BYTE> bytes = oshdrtest::BuildOlder(blueprint);
    MAP_NTXHdr map(bytes.data(), Size(bytes));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetField(18)->GetFieldOffset(), 200u);
    int items = 0;
    // NextField is given just the id, so the map itself remembers where the walk stands. Do not
    // start another walk on the same map inside this loop.
    for (DataField* tlv = map.FirstField(15); tlv; tlv = map.NextField(15), ++items)
        EXPECT_NE(tlv->GetMap(), nullptr);
    EXPECT_EQ(items, 3);

    OwnedLines lines(map.Translate(nullptr));
    const std::string text = lines.Text();
    EXPECT_NE(text.find("\"TLV\" = \"4.00\"\n"), std::string::npos);
    EXPECT_EQ(text.find("SRV"), std::string::npos);  // one registration: only the first item shows
}

TEST(NrvHeader, EventDataTakesTheRestAfterTheHeader)
{
    NrvHeaderBlueprint blueprint;
    blueprint.entryType = 99;  // no frame: the data stay as they are laid out
    std::vector<BYTE> bytes = NrvHeader(blueprint);
    MAP_NRVHdr map(bytes.data(), Size(bytes));
    // 96 header bytes and 64 data bytes make up the whole buffer of 160.
    EXPECT_EQ(map.GetField(22)->GetFieldOffset(), 96u);
    EXPECT_EQ(map.GetField(22)->GetLength(), 64u);
}

TEST(NrvHeader, HeaderSizeBelowTheFixedPartKeepsTheDataInside)
{
    NrvHeaderBlueprint blueprint;
    blueprint.entryType = 99;
    // A length worked out from this value would be 160 - 16 = 144, which from offset 96 would run
    // past the end. The data must keep the 64 bytes of the test above.
    blueprint.headerSize = 16;
    std::vector<BYTE> bytes = NrvHeader(blueprint);
    MAP_NRVHdr map(bytes.data(), Size(bytes));
    EXPECT_EQ(map.GetField(22)->GetLength(), 64u);
    EXPECT_TRUE(map.GetField(22)->IsValid());
}

TEST(UnixHeader, EventLengthIsTheMapsSizeAndTheDataShowTwice)
{
    UnixHeaderBlueprint blueprint;
    blueprint.length = 0x80;
    blueprint.subClass = 120;  // a class without a frame: the data stay without a child
    std::vector<BYTE> bytes = UnixHeader(blueprint);
    MAP_UNIXHdr map(bytes.data(), Size(bytes));
    EXPECT_EQ(map.GetSize(), 0x80u);
    // The flag marks field 1 as the one that holds the size of the whole map, here 0x80 or 128
    // bytes.
    EXPECT_EQ(map.GetField(1)->GetFlags() & DF_GLOBAL_SIZE, DF_GLOBAL_SIZE);
    OwnedLines lines(map.Translate(nullptr));
    const std::string text = lines.Text();
    // A field without a child shows at most 63 bytes in hexadecimal.
    const std::string data = "\"Event Data\" = \"" + std::string(2 * 63, '0') + "\"";
    // The two rows differ in their ending: this finds the one that has another row after it, and
    // the next search the last row of the map.
    const std::size_t at = text.find(data + "\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(text.find(data + " ;last\n", at + 1), std::string::npos);
}

TEST(FrameItems, PackedItemIsNamedAfterItsCarrier)
{
    RecordBytes item;
    // Tag, length and the five letters make 9 bytes. The three zeros after them are not part of
    // the item, because a packed item is not padded, so the field must end at 9.
    item.U16(0x0001).U16(5).Text("Maker", false).Zeros(3);
    std::vector<BYTE> bytes = item.Take();
    LambdaMap frame(bytes.data(), Size(bytes), [](LambdaMap& map) {
        // Added without a length: the 9 bytes checked below come from the child that is attached
        // next.
        DataField* field = map.Add(3, "Manufacturer", DataFieldType::map);
        if (field)
            NewChildMap<MAP_PackedTLV>(field, &map);
        // This registers a row for the field that carries the item. The item's value then appears
        // under the name Manufacturer, after its own tag and length.
        map.xlat(3, Layvex::dtDefault, nullptr, nullptr);
    });
    EXPECT_EQ(frame.GetField(3)->GetLength(), 9u);
    OwnedLines lines(frame.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Layvex\"\n"
              "\"Tag\" = \"x0001\"\n"
              "\"Length\" = \"x0005\"\n"
              "\"Manufacturer\" = \"Maker\" ;last\n");

    // Without a carrier the value keeps its own name, and the output has neither a heading nor a
    // mark on the last row.
    MAP_PackedTLV alone(bytes.data(), 9);
    OwnedLines own(alone.Translate(nullptr));
    EXPECT_EQ(own.Text(), "\"Tag\" = \"x0001\"\n\"Length\" = \"x0005\"\n\"Value\" = \"Maker\"\n");
}

TEST(FrameItems, CudHeaderIs48Bytes)
{
    std::vector<BYTE> bytes(48, 0x11);
    MAP_CUDHdr map(bytes.data(), Size(bytes));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetSize(), 48u);
    // Field 9 starts four bytes before the end, so a change in the size of an earlier field would
    // move it.
    EXPECT_EQ(map.GetField(9)->GetFieldOffset(), 44u);
}

}  // namespace
