// Fields: integer reading and writing, sizes, elements, bit fields, the integer hook, lists.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "layvex/framework/DataField.h"
#include "layvex/framework/DataList.h"
#include "layvex/framework/IDList.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

struct IntCase {
    DWORD length;
    ULONGLONG expected;
};

class StoredIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StoredIntTest, ReadsOnlyWholeWidths)
{
    std::vector<BYTE> buf = RecordBytes().Bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09}).Take();
    const DWORD length = GetParam().length;
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [length](LambdaMap& m) {
        m.Add(1, "Value", DataFieldType::uint, length);
    });
    DataField* field = map.GetField(static_cast<WORD>(1));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetInt(), GetParam().expected);

    field->ModifyIntValue(0xF0E0D0C0B0A09080ull);
    if (GetParam().expected == 0) {
        EXPECT_EQ(buf[0], 0x01) << "unreadable widths are not written";
    } else {
        EXPECT_EQ(field->GetInt(), 0xF0E0D0C0B0A09080ull & (length == 8 ? ~0ull : (1ull << (8 * length)) - 1));
        EXPECT_EQ(buf[length], length + 1) << "nothing written past the field";
    }
}

INSTANTIATE_TEST_SUITE_P(Widths,
                         StoredIntTest,
                         ::testing::Values(IntCase{1, 0x01},
                                           IntCase{2, 0x0201},
                                           IntCase{3, 0},
                                           IntCase{4, 0x04030201},
                                           IntCase{5, 0},
                                           IntCase{6, 0},
                                           IntCase{7, 0},
                                           IntCase{8, 0x0807060504030201ull}));

struct BitCase {
    std::vector<BYTE> bytes;
    DWORD width;
    DWORD position;
    DWORD expected;
};

class BitFieldTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(BitFieldTest, CutsBitsAcrossBytes)
{
    std::vector<BYTE> buf = GetParam().bytes;
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [&](LambdaMap& m) {
        DataField* f = m.Add(1, "Bits", DataFieldType::bytes, static_cast<DWORD>(buf.size()));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->DefineBitField(7, "Cut", GetParam().width, GetParam().position));
    });
    DataField* bit = map.GetField(static_cast<WORD>(1))->GetBitFields()->field;
    EXPECT_EQ(bit->GetType(), DataFieldType::bit);
    EXPECT_EQ(bit->GetLength(), GetParam().width);
    EXPECT_EQ(bit->GetOffsetStart(), GetParam().position);
    DWORD value = 0;
    std::memcpy(&value, bit->GetData(), sizeof value);
    EXPECT_EQ(value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples,
                         BitFieldTest,
                         ::testing::Values(BitCase{{0xA0}, 3, 5, 5},
                                           BitCase{{0x34, 0x12, 0x03}, 18, 0, 0x31234},
                                           BitCase{{0xF8, 0xFF, 0xFF, 0xFF}, 29, 3, 0x1FFFFFFF},
                                           BitCase{{0x80}, 1, 7, 1},
                                           BitCase{{0xC0, 0x03}, 4, 6, 0xF},
                                           BitCase{{0xF0, 0xFF, 0xFF, 0xFF, 0x0F}, 32, 4, 0xFFFFFFFF},
                                           // Bits beyond the field read as zero, never past its bytes.
                                           BitCase{{0xFF}, 8, 4, 0x0F}));

TEST(BitField, KeepsTheValueReadAtDefinition)
{
    std::vector<BYTE> buf = {0x05};
    LambdaMap map(buf.data(), 1u, [](LambdaMap& m) {
        m.Add(1, "Flags", DataFieldType::uint, 1)->DefineBitField(1, "Low", 3, 0);
    });
    buf[0] = 0;
    DWORD value = 0;
    std::memcpy(&value, map.GetField(static_cast<WORD>(1))->GetBitFields()->field->GetData(), sizeof value);
    EXPECT_EQ(value, 5u);
}

TEST(StringField, RunningToTheBufferEndCountsTheRestAndInvalidates)
{
    std::vector<BYTE> buf = RecordBytes().Text("AB").Text("C", false).Take();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        DataField* f = m.Add(1, "Strings", DataFieldType::string);
        m.SetFieldElements(f, 2);
    });
    DataField* field = map.GetField(static_cast<WORD>(1));
    EXPECT_EQ(field->GetSize(), 4u);
    EXPECT_FALSE(field->IsValid());
}

TEST(StringField, ElementsAreWalkedStringByString)
{
    std::vector<BYTE> buf = RecordBytes().Text("one").Text("two").Take();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        m.SetFieldElements(m.Add(1, "Strings", DataFieldType::string), 2);
    });
    DataField* field = map.GetField(static_cast<WORD>(1));
    EXPECT_EQ(field->GetLength(), 8u) << "after layout a string's length is its size";
    EXPECT_EQ((*field)[0], field->GetData());
    EXPECT_STREQ(reinterpret_cast<const char*>((*field)[1]), "two");
    EXPECT_EQ((*field)[2], nullptr);
    EXPECT_EQ((*field)[-1], nullptr);
}

TEST(Field, ElementsIndexByLength)
{
    std::vector<BYTE> buf = RecordBytes().U16(1).U16(2).U16(3).Take();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        m.SetFieldElements(m.Add(1, "Words", DataFieldType::uint, 2), 3);
    });
    DataField* field = map.GetField(static_cast<WORD>(1));
    EXPECT_EQ(field->GetSize(), 6u);
    EXPECT_EQ((*field)[2], buf.data() + 4);
    EXPECT_EQ((*field)[3], nullptr);
}

TEST(Field, OnlyMapFieldsChangeTheirId)
{
    DataField number(1, "Number", DataFieldType::uint, 4, 0);
    DataField sub(2, "Sub", DataFieldType::map, 0, 0);
    EXPECT_FALSE(number.SetID(9));
    EXPECT_EQ(number.GetID(), 1);
    EXPECT_TRUE(sub.SetID(9));
    EXPECT_EQ(sub.GetID(), 9);
    EXPECT_EQ(number.GetElements(), 1u);
    EXPECT_EQ(number.GetData(), nullptr);
    EXPECT_EQ(number.GetSize(), 0u);
}

int g_hookCalls = 0;
ULONGLONG SupplyTemplateInt(DataField* field)
{
    ++g_hookCalls;
    return field->GetID() * 100u;
}

TEST(IntegerHook, SuppliesEachTemplateIntegerOnceWhileDefining)
{
    g_hookCalls = 0;
    DataField::SetGetIntCallBack(SupplyTemplateInt);
    ULONGLONG first = 0;
    ULONGLONG second = 0;
    LambdaMap map(nullptr, 0u, [&](LambdaMap& m) {
        DataField* f = m.Add(3, "Count", DataFieldType::uint, 2);
        first = f->GetInt();
        second = f->GetInt();
    });
    DataField::SetGetIntCallBack(nullptr);
    EXPECT_EQ(g_hookCalls, 1);
    EXPECT_EQ(first, 300u);
    EXPECT_EQ(second, 300u);
    DataField* field = map.GetField(static_cast<WORD>(3));
    EXPECT_TRUE(field->GetFlags() & DF_HOOK_ASKED);
    EXPECT_EQ(field->GetInt(), 300u) << "the stored value stays after the build";
}

TEST(IntegerHook, IsNotAskedOutsideTemplatesOrDefinition)
{
    g_hookCalls = 0;
    DataField::SetGetIntCallBack(SupplyTemplateInt);
    std::vector<BYTE> buf = {7, 0};
    LambdaMap map(buf.data(), 2u, [](LambdaMap& m) { m.Add(3, "Count", DataFieldType::uint, 2)->GetInt(); });
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetInt(), 7u);
    LambdaMap built(nullptr, 0u, [](LambdaMap& m) { m.Add(3, "Count", DataFieldType::uint, 2); });
    EXPECT_EQ(built.GetField(static_cast<WORD>(3))->GetInt(), 0u);
    DataField::SetGetIntCallBack(nullptr);
    EXPECT_EQ(g_hookCalls, 0);
}

TEST(DataList, LookupsReturnTheFirstMatch)
{
    DataList list(new DataField(1, "Record Number", DataFieldType::uint, 4, 0));
    ASSERT_NE(list.Append(new DataField(2, "Twin", DataFieldType::uint, 4, 0)), nullptr);
    ASSERT_NE(list.Append(new DataField(2, "record number", DataFieldType::uint, 4, 0)), nullptr);
    EXPECT_STREQ(list.Find(static_cast<WORD>(2))->field->GetName(), "Twin");
    EXPECT_EQ(list.Find("RECORD NUMBER")->field->GetID(), 1);
    EXPECT_EQ(list.Find(static_cast<WORD>(3)), nullptr);
    EXPECT_EQ(list.Find("missing"), nullptr);
    EXPECT_EQ(list.next->next->prev, list.next);
}

TEST(IDList, GrowsPastEachBlockOfEight)
{
    IDList ids;
    for (WORD id = 1; id <= 20; ++id)
        ASSERT_TRUE(ids.Add(id));
    EXPECT_EQ(ids.GetCount(), 20);
    EXPECT_TRUE(ids.IsMember(1));
    EXPECT_TRUE(ids.IsMember(17));
    EXPECT_TRUE(ids.IsMember(20));
    EXPECT_FALSE(ids.IsMember(21));
}

}  // namespace
