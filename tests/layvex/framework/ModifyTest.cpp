// Contents replacement, size changes up the tree, build mode and writing a tree out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

std::vector<BYTE> ToVector(Layvex& map)
{
    BYTE* buffer = nullptr;
    DWORD length = 0;
    const bool ok = map.MapToBuffer(&buffer, &length);
    std::vector<BYTE> out(buffer, buffer + (ok ? length : 0));
    delete[] buffer;
    EXPECT_TRUE(ok);
    return out;
}

TEST(SetFieldContents, ResultCodes)
{
    std::vector<BYTE> buf = RecordBytes().U32(0x11111111).U32(0x22222222).Take();
    LambdaMap map(buf.data(), 8u, [](LambdaMap& m) {
        m.Add(1, "Locked", DataFieldType::uint, 4);
        m.Add(2, "Open", DataFieldType::uint, 4);
        m.Protect(1);
    });
    const BYTE four[] = {1, 2, 3, 4};
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(1), four, 4), 2);
    EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 0x11111111u);
    EXPECT_TRUE(map.IsProtected(map.GetField(static_cast<WORD>(1))));
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(9), four, 4), 1);
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(2), four, -2), 4) << "no storage of a negative size";

    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->SetContents(four, -1), 0) << "-1: the field's current size";
    EXPECT_EQ(buf[4], 1) << "a same-size replacement is written in place";
    EXPECT_FALSE(map.GetField(static_cast<WORD>(2))->GetFlags() & DF_OWNS_DATA);

    DataField loose(1, "Loose", DataFieldType::uint, 4, 0);
    EXPECT_EQ(loose.SetContents(four, 4), 5);
}

// Global size, a 2-byte field, the gap up to a 4-aligned field, and a map-level size.
void SizedRecord(LambdaMap& m)
{
    m.Add(1, "Total", DataFieldType::uint, 2);
    m.GlobalSizeField(static_cast<WORD>(1));
    m.Add(2, "Level", DataFieldType::uint, 2);
    m.MapSizeField(static_cast<WORD>(2));
    m.Add(3, "Short", DataFieldType::bytes, 2);
    m.Add(4, "Aligned", DataFieldType::uint, 4, 4);
}

TEST(SizeChange, GrowthIntoAnAlignGapIsAbsorbed)
{
    std::vector<BYTE> buf = RecordBytes().U16(12).U16(12).Bytes({0xA, 0xB}).Zeros(2).U32(7).Take();
    LambdaMap map(buf.data(), 12u, SizedRecord);
    ASSERT_NE(map.GetField(ALIGN_FIELD_ID), nullptr);
    const BYTE grown[] = {1, 2, 3, 4};
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(3), grown, 4), 0);
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID), nullptr);
    EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 12u) << "delta 2 - 2 = 0";
    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetInt(), 12u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetLength(), 4u);
    EXPECT_EQ(map.GetSize(), 12u);
    EXPECT_EQ(buf[4], 0xA) << "the caller's buffer is left as it was";
    EXPECT_EQ(ToVector(map), (std::vector<BYTE>{12, 0, 12, 0, 1, 2, 3, 4, 7, 0, 0, 0}));
}

TEST(SizeChange, ShrinkingBeforeAnAlignedFieldInsertsAGap)
{
    std::vector<BYTE> buf = RecordBytes().U16(12).U16(12).Bytes({0xA, 0xB}).Zeros(2).U32(7).Take();
    LambdaMap map(buf.data(), 12u, SizedRecord);
    const BYTE one[] = {9};
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(3), one, 1), 0);
    DataField* align = map.GetField(ALIGN_FIELD_ID);
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(align->GetSize(), 3u) << "the old 2-byte gap went, a 3-byte one came";
    EXPECT_TRUE(align->GetFlags() & DF_OWNS_DATA);
    EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 12u) << "-1 - 2 + 3 = 0";
    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetInt(), 12u);
    EXPECT_EQ(ToVector(map), (std::vector<BYTE>{12, 0, 12, 0, 9, 0, 0, 0, 7, 0, 0, 0}));
}

TEST(SizeChange, OffsetControlsAfterTheFieldFollowTheChange)
{
    std::vector<BYTE> buf = RecordBytes().U8(3).Bytes({0xA, 0xB}).U8(0x55).Take();
    LambdaMap map(buf.data(), 4u, [](LambdaMap& m) {
        m.Add(1, "Where", DataFieldType::uint, 1);
        m.Add(2, "Name", DataFieldType::bytes, 2);
        m.Add(3, "Target", DataFieldType::uint, 1);
        m.OffsetControl(3, 1, 0);
    });
    const BYTE five[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(2), five, 5), 0);
    EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 6u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetInt(), 0x55u) << "the field's bytes have not moved";
}

TEST(SizeChange, StringReplacementCountsItsStrings)
{
    std::vector<BYTE> buf = RecordBytes().Text("old").Take();
    LambdaMap map(buf.data(), 4u, [](LambdaMap& m) { m.Add(1, "Strings", DataFieldType::string); });
    const BYTE three[] = {'A', 0, 'B', 0, 'C', 0};
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(1), three, 6), 0);
    DataField* strings = map.GetField(static_cast<WORD>(1));
    EXPECT_EQ(strings->GetElements(), 3u);
    EXPECT_EQ(strings->GetLength(), 6u);
    EXPECT_EQ(strings->GetSize(), 6u);
    EXPECT_STREQ(reinterpret_cast<const char*>((*strings)[2]), "C");
    const BYTE unterminated[] = {'x', 'y'};
    EXPECT_EQ(map.SetFieldContents(static_cast<WORD>(1), unterminated, 2), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(strings->GetData()), "x") << "the last byte becomes a NUL";
}

void ParentWithChild(LambdaMap& m)
{
    m.Add(1, "Total", DataFieldType::uint, 2);
    m.GlobalSizeField(static_cast<WORD>(1));
    m.Add(2, "Level", DataFieldType::uint, 2);
    m.MapSizeField(static_cast<WORD>(2));
    m.AddChild(m.Add(3, "Body", DataFieldType::map), [](LambdaMap& c) {
        c.Add(1, "Total", DataFieldType::uint, 2);
        c.GlobalSizeField(static_cast<WORD>(1));
        c.Add(2, "Level", DataFieldType::uint, 2);
        c.MapSizeField(static_cast<WORD>(2));
        c.Add(3, "Data", DataFieldType::bytes, 2);
    });
}

std::vector<BYTE> ParentRecord()
{
    return RecordBytes().U16(10).U16(4).U16(6).U16(6).Bytes({0xD1, 0xD2}).Take();
}

TEST(SizeChange, AChildGrowingInsideItsParent)
{
    std::vector<BYTE> buf = ParentRecord();
    LambdaMap map(buf.data(), 10u, ParentWithChild);
    ASSERT_TRUE(map.IsValid());
    Layvex* child = map.GetField(static_cast<WORD>(3))->GetMap();
    ASSERT_NE(child, nullptr);
    const BYTE five[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(child->SetFieldContents(static_cast<WORD>(3), five, 5), 0);
    EXPECT_EQ(child->GetField(static_cast<WORD>(1))->GetInt(), 9u);
    EXPECT_EQ(child->GetField(static_cast<WORD>(2))->GetInt(), 9u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 13u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetInt(), 4u) << "the parent's own level did not change";
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetLength(), 9u);
    EXPECT_EQ(map.GetSize(), 13u);
    EXPECT_EQ(map.GetMapSize(), 10u) << "the caller's buffer keeps its real length";
    EXPECT_FALSE(map.IsInBounds());
    EXPECT_EQ(ToVector(map), (std::vector<BYTE>{13, 0, 4, 0, 9, 0, 9, 0, 1, 2, 3, 4, 5}));
}

TEST(SizeChange, DestroyingAChildMarkedFixSizeShrinksItsParent)
{
    std::vector<BYTE> buf = ParentRecord();
    {
        LambdaMap map(buf.data(), 10u, ParentWithChild);
        DataField* body = map.GetField(static_cast<WORD>(3));
        body->GetMap()->FixSizeOnDelete();
        delete body->GetMap();
        EXPECT_EQ(body->GetMap(), nullptr);
        EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 4u);
        EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetInt(), 4u);
    }
    buf = ParentRecord();
    {
        LambdaMap map(buf.data(), 10u, ParentWithChild);
        map.GetField(static_cast<WORD>(3))->GetMap()->FixSizeOnDelete();
    }
    EXPECT_EQ(buf, ParentRecord()) << "destroying the whole tree spreads nothing";
}

TEST(SizeChange, ReplaceMapHangsANewChildAndReportsItsSize)
{
    std::vector<BYTE> buf = ParentRecord();
    std::vector<BYTE> other = RecordBytes().U32(0xAABBCCDD).Take();
    LambdaMap map(buf.data(), 10u, ParentWithChild);
    DataField* body = map.GetField(static_cast<WORD>(3));
    auto* replacement = new LambdaMap(other.data(), 4u, [](LambdaMap& c) { c.Add(1, "X", DataFieldType::uint, 4); });
    EXPECT_FALSE(body->ReplaceMap(nullptr));
    EXPECT_TRUE(body->ReplaceMap(replacement));
    EXPECT_EQ(body->GetMap(), replacement);
    EXPECT_EQ(replacement->GetParentField(), body);
    EXPECT_EQ(body->GetLength(), 4u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(1))->GetInt(), 14u)
        << "+4 for the new child; dropping the old one is reported only when it is marked FixSizeOnDelete";
}

ULONGLONG SupplyType(DataField* field)
{
    return field->GetID() == 2 ? 0x2A : 0;
}

// A record built from templates without any buffer: a marker written by the definition, a type
// from the integer hook, a global size, an offset-controlled aligned child with a string.
void TemplateRecord(LambdaMap& m)
{
    DataField* marker = m.Add(1, "Marker", DataFieldType::uint, 2);
    if (marker && marker->GetInt() == 0)
        marker->ModifyIntValue(0xFFFD);
    m.Add(2, "Type", DataFieldType::uint, 1)->GetInt();
    m.Add(3, "Total", DataFieldType::uint, 2, 2);
    m.GlobalSizeField(static_cast<WORD>(3));
    m.Add(4, "Body Offset", DataFieldType::uint, 1);
    DataField* body = m.Add(5, "Body", DataFieldType::map, 0, 4);
    m.OffsetControl(5, 4, 0);
    m.AddChild(body, [](LambdaMap& c) {
        c.Add(1, "Level", DataFieldType::uint, 1);
        c.MapSizeField(static_cast<WORD>(1));
        c.Add(2, "Name", DataFieldType::string);
        const BYTE name[] = {'h', 'i', 0};
        c.SetFieldContents(static_cast<WORD>(2), name, 3);
        c.Add(3, "Code", DataFieldType::uint, 2);
        c.GetField(static_cast<WORD>(3))->ModifyIntValue(0x0102);
    });
    m.Add(6, "Tail", DataFieldType::uint, 1);
}

// Bytes behind a short record are not the record's: a field that runs past it is written out with zeros.
TEST(WriteOut, FieldsPastTheEndOfAShortBufferAreNotRead)
{
    std::vector<BYTE> bytes = RecordBytes().U32(0x44332211).U32(0xAAAAAAAA).Take();
    LambdaMap map(bytes.data(), 2u, [](LambdaMap& m) {
        m.Add(1, "Head", DataFieldType::uint, 4);
        m.Add(2, "Next", DataFieldType::uint, 4);
    });
    EXPECT_EQ(ToVector(map), (std::vector<BYTE>{0x11, 0x22, 0, 0}));
}

TEST(BuildMode, OverANullBufferGivesTheTemplateRecord)
{
    DataField::SetGetIntCallBack(SupplyType);
    LambdaMap map(nullptr, 0u, TemplateRecord);
    DataField::SetGetIntCallBack(nullptr);
    EXPECT_TRUE(map.GetFlags() & LVX_BUILD_MODE);
    EXPECT_TRUE(map.IsValid());
    Layvex* body = map.GetField(static_cast<WORD>(5))->GetMap();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->GetFlags() & LVX_BUILD_MODE);
    EXPECT_EQ(map.GetSize(), 15u);
    EXPECT_EQ(ToVector(map),
              (std::vector<BYTE>{
                  0xFD,
                  0xFF,  // marker written by the definition
                  0x2A,  // type supplied by the integer hook
                  0x00,  // align of the total to 2
                  15,
                  0,     // total size
                  8,     // body offset, written by the offset control
                  0x00,  // align of the body to 4
                  6,
                  'h',
                  'i',
                  0,
                  0x02,
                  0x01,  // body: level, name, code
                  0x00,  // tail
              }));
}

}  // namespace
