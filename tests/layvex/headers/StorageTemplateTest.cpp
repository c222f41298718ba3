// The storage controller's event templates: where each ends, the type a new one fills in, the T04
// tail and the T14 reading chosen by the flags, the lines that differ from the family's.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "layvex/framework/MapFactory.h"
#include "layvex/framework/MapIds.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/headers/StorageTemplates.h"
#include "tests/layvex/headers/ConsoleBodies.h"
#include "tests/layvex/support/LambdaMap.h"

namespace {

// The type byte of a template sits at 36 and the flags byte right behind it at 37. The longer T51
// body of 174 bytes keeps its type at the same place.
constexpr DWORD TypeAt = 36;
constexpr DWORD FlagsAt = 37;

// Gives a zeroed body with only the type and flags set, so a value other than 0 in a test's output
// comes from these two bytes, from a later write in that test or from the map itself. The size
// must be at least 38, because both writes index the vector without a check.
std::vector<BYTE> Body(BYTE type, BYTE flags = 0, DWORD size = 160)
{
    std::vector<BYTE> body(size);
    body[TypeAt] = type;
    body[FlagsAt] = flags;
    return body;
}

// A template built as a child in build mode over a parent's `bytes`, written out again.
struct Built {
    // Declared before `parent` because members are initialised in declaration order: the parent's
    // initialisers read the address and size of these bytes, which must already be in place.
    std::vector<BYTE> bytes;
    LambdaMap parent;
    // Stays null until the constructor's body has run. Built never deletes it, and the tests check
    // it for null before using it.
    Layvex* map = nullptr;

    // The buffer is taken by value and moved in, so each Built has its own bytes. The parent has a
    // single field, id 1, that spans all of them, and the template under test becomes that field's
    // child.
    Built(WORD mapId, std::vector<BYTE> over)
        : bytes(std::move(over)),
          parent(bytes.data(), static_cast<DWORD>(bytes.size()), [n = static_cast<DWORD>(bytes.size())](LambdaMap& m) {
              m.Add(1, "Body", DataFieldType::map, n);
          })
    {
        // The last argument asks for build mode. The test of a record that is only read passes
        // false here.
        map = MapField(parent.GetField(static_cast<WORD>(1)), mapId, true);
    }
    // MapToBuffer hands back an array that the caller must release with delete[], so the bytes are
    // copied to a vector first. The null pointer and zero length set beforehand give an empty
    // vector if a failing call leaves them alone, and the size checks in the test then report it.
    std::vector<BYTE> Written()
    {
        BYTE* out = nullptr;
        DWORD length = 0;
        EXPECT_TRUE(map->MapToBuffer(&out, &length));
        std::vector<BYTE> written(out, out + length);
        delete[] out;
        return written;
    }
};

// One template to build from zeros: the map id, the type byte expected at `typeAt`, and the length
// that both the map and the written bytes must have.
struct FillCase {
    WORD mapId;
    BYTE type;
    DWORD typeAt;
    DWORD size;  // 0: not checked
};

// Every template built from zeros carries its type, T41 too; the flags stay 0. A new T01 is shorter:
// its failure parameters' element count does not apply to a field's own storage.
TEST(StorageTemplates, NewTemplatesCarryTheirType)
{
    // The three T14 readings share the type 0x14, so the type alone can't tell which of them was
    // built. T13 ends two bytes short of the usual 160, and T51 runs to 174.
    const FillCase cases[] = {
        {MAP_QZHTemplate01::MapId, 0x01, 36, 0},
        {MAP_QZHTemplate04::MapId, 0x04, 36, 160},
        {MAP_QZHTemplate06::MapId, 0x06, 36, 160},
        {MAP_QZHTemplate11::MapId, 0x11, 36, 160},
        {MAP_QZHTemplate12::MapId, 0x12, 36, 160},
        {MAP_QZHTemplate13::MapId, 0x13, 36, 158},
        {MAP_QZHTemplate14::MapId, 0x14, 36, 160},
        {MAP_QZHTemplate14TM0::MapId, 0x14, 36, 160},
        {MAP_QZHTemplate14TM1::MapId, 0x14, 36, 160},
        {MAP_QZHTemplate41::MapId, 0x41, 36, 160},
        {MAP_QZHTemplate51::MapId, 0x51, 36, 174},
        {MAP_QZHTemplate90::MapId, 0x90, 36, 160},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.mapId);
        // The parent buffer has exactly the expected length. A template whose length is not
        // checked gets 160 bytes.
        Built built(c.mapId, std::vector<BYTE>(c.size ? c.size : 160));
        ASSERT_NE(built.map, nullptr);
        const std::vector<BYTE> written = built.Written();
        if (c.size) {
            EXPECT_EQ(built.map->GetSize(), c.size);
            EXPECT_EQ(written.size(), c.size);
        }
        // Stops the test before the indexing below: more than 37 bytes are needed to reach the
        // flags, and that covers the type at 36 too.
        ASSERT_GT(written.size(), FlagsAt);
        EXPECT_EQ(written[c.typeAt], c.type);
        EXPECT_EQ(written[FlagsAt], 0);
        EXPECT_EQ(built.bytes[c.typeAt], 0);  // the caller's bytes are never written
    }
}

TEST(StorageTemplates, TypeShownFromItsByte)
{
    // The body is all zeros, so the x01 in the text can only come from the template's own filling
    // in.
    Built t01(MapIds::MAP_QZHTemplate01, std::vector<BYTE>(160));
    EXPECT_NE(LinesOf(*t01.map).find("\"Template Type\" = \"x01\""), std::string::npos);

    // A T05 body read as T01 keeps its type.
    std::vector<BYTE> t05 = Body(0x05);
    MAP_QZHTemplate01 failover(t05.data(), 160);
    EXPECT_NE(LinesOf(failover).find("\"Template Type\" = \"x05\""), std::string::npos);

    // Over a body whose type byte is 0 the type is shown filled in, and the body keeps its 0.
    for (WORD id : {MapIds::MAP_QZHTemplate01, MapIds::MAP_QZHTemplate13, MapIds::MAP_QZHTemplate51}) {
        // 174 bytes hold a whole T51. T13, which needs only 158, is read here over a buffer longer
        // than itself.
        std::vector<BYTE> zeros(174);
        std::unique_ptr<Layvex> read(NewMap(id, zeros.data(), 174));
        ASSERT_NE(read, nullptr);
        // The last branch catches every id that is neither T01 nor T13, so an id added to the loop
        // needs its own branch or it will be expected to show x51.
        const std::string number = id == MapIds::MAP_QZHTemplate01   ? "x01"
                                   : id == MapIds::MAP_QZHTemplate13 ? "x13"
                                                                     : "x51";
        EXPECT_NE(LinesOf(*read).find("\"Template Type\" = \"" + number + "\""), std::string::npos) << id;
        EXPECT_EQ(zeros, std::vector<BYTE>(174)) << id;
    }
    // The same as the child of a field of a record read: the child fills its own copy of the field.
    std::vector<BYTE> record(160);
    LambdaMap parent(record.data(), 160, [](LambdaMap& m) { m.Add(1, "Body", DataFieldType::map, 160); });
    Layvex* child = MapField(parent.GetField(static_cast<WORD>(1)), MapIds::MAP_QZHTemplate01, false);
    ASSERT_NE(child, nullptr);
    EXPECT_NE(LinesOf(*child).find("\"Template Type\" = \"x01\""), std::string::npos);
    EXPECT_EQ(record, std::vector<BYTE>(160));
}

// The type and flags go into the body, and `mapId` is the template the console record must pick
// for them.
struct ChoiceCase {
    BYTE type;
    BYTE flags;
    WORD mapId;
};

TEST(StorageTemplates, ConsoleRecordChoosesByTypeAndFlags)
{
    // For type 0x14 the top flag bit wins over the next one: 0xC0 has both set and gives TM0, 0x7F
    // has only 0x40 of the two and gives TM1, and 0x3F has neither and gives the plain T14. Type
    // 0x05 gets a map id of its own, apart from T01.
    const ChoiceCase cases[] = {
        {0x01, 0, MAP_QZHTemplate01::MapId},
        {0x05, 0, MapIds::T05Failover},
        {0x04, 0x80, MAP_QZHTemplate04::MapId},
        {0x06, 0x5A, MAP_QZHTemplate06::MapId},
        {0x11, 0, MAP_QZHTemplate11::MapId},
        {0x12, 0, MAP_QZHTemplate12::MapId},
        {0x13, 0, MAP_QZHTemplate13::MapId},
        {0x14, 0x00, MAP_QZHTemplate14::MapId},
        {0x14, 0x3F, MAP_QZHTemplate14::MapId},
        {0x14, 0x40, MAP_QZHTemplate14TM1::MapId},
        {0x14, 0x7F, MAP_QZHTemplate14TM1::MapId},
        {0x14, 0x80, MAP_QZHTemplate14TM0::MapId},
        {0x14, 0xC0, MAP_QZHTemplate14TM0::MapId},
        {0x14, 0xFF, MAP_QZHTemplate14TM0::MapId},
        {0x41, 0, MAP_QZHTemplate41::MapId},
        {0x51, 0, MAP_QZHTemplate51::MapId},
        {0x90, 0, MAP_QZHTemplate90::MapId},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int{c.type} << "/" << int{c.flags});
        // Each body is 174 bytes long, so the longest template, T51, is complete and the same call
        // serves all rows.
        std::vector<BYTE> record = ConsoleRecordAround(4, Body(c.type, c.flags, 174));
        MAP_StorageHdr console(record.data(), static_cast<DWORD>(record.size()));
        Layvex* body = BodyMap(console);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetID(), c.mapId);
        EXPECT_STREQ(body->GetName(), GetMapName(c.mapId));
        const std::string text = LinesOf(console);
        char type[40];
        // Two lower-case hex digits, as the map prints them: type 0x04 becomes x04 and 0x41
        // becomes x41.
        std::snprintf(type, sizeof type, "\"Template Type\" = \"x%02x\"", c.type);
        EXPECT_NE(text.find(type), std::string::npos) << text;
    }
}

TEST(StorageTemplates, T06ShowsTypeAndFlags)
{
    std::vector<BYTE> body = Body(0x06, 0x5A);
    MAP_QZHTemplate06 map(body.data(), 160);
    const std::string text = LinesOf(map);
    // Both lines are searched for as one string, so the flags must come directly after the type.
    EXPECT_NE(text.find("\"Template Type\" = \"x06\"\n\"Template Flags\" = \"x5a\""), std::string::npos) << text;
}

TEST(StorageTemplates, T04TailByFlags)
{
    // 0x80 has only the top bit set and 0x7F has every bit but that one, so the pair shows that
    // the top bit alone decides.
    for (BYTE flags : {BYTE{0x80}, BYTE{0x7F}}) {
        SCOPED_TRACE(int{flags});
        std::vector<BYTE> body = Body(0x04, flags);
        MAP_QZHTemplate04 map(body.data(), 160);
        EXPECT_TRUE(map.IsValid());
        DataField* extension = map.GetField(static_cast<WORD>(14));
        DataField* reserved = map.GetField(static_cast<WORD>(15));
        ASSERT_NE(reserved, nullptr);
        // The reserved tail must end at 160 in both layouts. With the extension it is 28 bytes and
        // starts at 132; without it, it is 56 bytes and starts at 104.
        EXPECT_EQ(reserved->GetFieldOffset() + reserved->GetSize(), 160u);
        const bool extended = flags & 0x80;
        // Without the bit the extension field does not exist at all, rather than being there with
        // no value.
        EXPECT_EQ(extension != nullptr, extended);
        EXPECT_EQ(reserved->GetSize(), extended ? 28u : 56u);
        EXPECT_EQ(LinesOf(map).find("Affected LUNs Extension") != std::string::npos, extended);
    }
}

TEST(StorageTemplates, T14TM1GivesTheFamilyOtherIds)
{
    std::vector<BYTE> body = Body(0x14, 0x40);
    MAP_QZHTemplate14TM1 map(body.data(), 160);
    // Fields are fetched through this class's own ids, since a number that fits another template
    // of the family may name a different field here.
    DataField* rdear = map.GetField(static_cast<WORD>(MAP_QZHTemplate14TM1::idRdear));
    ASSERT_NE(rdear, nullptr);
    EXPECT_STREQ(rdear->GetName(), "RDEAR");
    EXPECT_EQ(rdear->GetFieldOffset(), 24u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(MAP_QZHTemplate14TM1::idTemplateType))->GetFieldOffset(), TypeAt);
    EXPECT_NE(LinesOf(map).find("\"Byte Count\" = \"x00000000\""), std::string::npos);
}

TEST(StorageTemplates, T13ExpectedAndActualDataOverTheSameBytes)
{
    std::vector<BYTE> body = Body(0x13);
    // The same four bytes, 01 02 03 04, go to both places. Expected Data reads them as a
    // little-endian number and shows x04030201, while Actual Data shows them in memory order as
    // 01020304.
    for (DWORD at : {118u, 122u})
        for (BYTE i = 0; i < 4; ++i)
            body[at + i] = static_cast<BYTE>(i + 1);
    MAP_QZHTemplate13 map(body.data(), 160);
    DataField* last = map.GetField(static_cast<WORD>(25));
    // T13 ends at 158, so the last two bytes of this 160-byte body belong to no field.
    EXPECT_EQ(last->GetFieldOffset() + last->GetSize(), 158u);
    const std::string text = LinesOf(map);
    EXPECT_NE(text.find("\"Expected Data\" = \"x04030201\"\n\"Actual Data\" = \"01020304\""), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Test Number"), std::string::npos);
}

TEST(StorageTemplates, T41NamesTheAssociatedPair)
{
    struct PairCase {
        BYTE asc, ascq;
        const char* line;
    };
    // The code and its qualifier are decoded together in one line, which is also the last of the
    // template. A pair without a text still shows both numbers, as 7e and 01 do.
    const PairCase cases[] = {
        {0x04, 0x01, "\"Associated ASC\" = \"ASC:04 ASCQ:01 Logical Unit is in process of becoming ready \" ;last\n"},
        {0x7E, 0x01, "\"Associated ASC\" = \"ASC:7e ASCQ:01 Unknown ASC ASCQ combination\" ;last\n"},
    };
    for (const PairCase& c : cases) {
        std::vector<BYTE> body = Body(0x41);
        body[106] = c.asc;
        body[107] = c.ascq;
        MAP_QZHTemplate41 map(body.data(), 160);
        const std::string text = LinesOf(map);
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(text.find("Associated ASCQ"), std::string::npos);
    }
}

TEST(StorageTemplates, T51HasTwoStandardSenseBlocks)
{
    std::vector<BYTE> body = Body(0x51, 0, 174);
    // The sense key is at offset 2 of a sense block. The first block starts at 0 and the device's
    // at 129, so the second key is at 129 + 2 = 131.
    body[2] = 0x05;    // the first block's sense key
    body[131] = 0x03;  // the device's
    MAP_QZHTemplate51 map(body.data(), 174);
    EXPECT_TRUE(map.IsValid());
    DataField* first = map.GetField(static_cast<WORD>(MAP_QZHTemplate51::idStandardSense));
    DataField* device = map.GetField(static_cast<WORD>(MAP_QZHTemplate51::idDeviceSense));
    ASSERT_NE(first->GetMap(), nullptr);
    ASSERT_NE(device->GetMap(), nullptr);
    EXPECT_EQ(first->GetMap()->GetID(), MapIds::MAP_QZHSenseData2);
    EXPECT_EQ(device->GetFieldOffset(), 129u);
    EXPECT_EQ(device->GetMap()->GetID(), MapIds::MAP_QZHSenseData2);
    EXPECT_EQ(map.GetField(static_cast<WORD>(MAP_QZHTemplate51::idTemplateType))->GetFieldOffset(), TypeAt);
    const std::string text = LinesOf(map);
    // With a start position of 0, rfind can match only at the very beginning, so the result is 0
    // when the text opens with these lines and npos otherwise.
    EXPECT_EQ(text.rfind("# \"T51 - Disk Transfer Related Error\"\n\"Error Code\" = \"x00\"\n", 0), 0u) << text;
    // The Device Type line separates the two sense blocks: key x05 must come before it and key x03
    // after it. If the line were absent its position would be npos, and the check that x03 lies
    // behind it would fail.
    const auto deviceType = text.find("\"Device Type\"");
    const auto deviceKey = text.find("\"Sense Key\" = \"x03\"");
    ASSERT_NE(deviceKey, std::string::npos) << text;
    EXPECT_LT(text.find("\"Sense Key\" = \"x05\""), deviceType);
    EXPECT_GT(deviceKey, deviceType);
    EXPECT_NE(text.find("\"Sense Key Specific\" = \"000000\" ;last\n"), std::string::npos) << text;
}

// 14 bytes short: the device's sense data still fits, the reserved tail does not.
TEST(StorageTemplates, T51OverOneHundredSixtyBytes)
{
    std::vector<BYTE> body = Body(0x51, 0, 160);
    MAP_QZHTemplate51 map(body.data(), 160);
    DataField* device = map.GetField(static_cast<WORD>(MAP_QZHTemplate51::idDeviceSense));
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsValid());
    DataField* tail = map.GetField(static_cast<WORD>(28));
    // Both outcomes are accepted: the tail may be left out, or be present but not valid.
    EXPECT_TRUE(!tail || !tail->IsValid());
    // The text is not compared. The call only has to get through a template whose end is cut off.
    LinesOf(map);
}

}  // namespace
