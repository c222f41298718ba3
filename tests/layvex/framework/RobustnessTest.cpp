// Layouts with controls over truncated and random buffers read nothing outside them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "layvex/framework/Xlate.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

void DefineBody(LambdaMap& c)
{
    c.Add(1, "Tag", DataFieldType::uint, 1);
    c.Add(2, "Size", DataFieldType::uint, 1);
    c.Add(3, "Data", DataFieldType::bytes);
    c.SizeControl(3, 2);
    DataField* flags = c.Add(4, "Flags", DataFieldType::uint, 2);
    if (flags) {
        flags->DefineBitField(1, "Low", 5, 0);
        flags->DefineBitField(2, "High", 13, 3);
    }
    DataField* strings = c.Add(5, "Strings", DataFieldType::string);
    c.SetFieldElements(strings, 2);
    for (WORD id = 1; id <= 5; ++id) {
        c.xlat(id, static_cast<Layvex::DecodeType>(id % 4), nullptr, nullptr);
        c.atag(id, Layvex::dtDefault, nullptr, "TAG");
    }
}

void DefineRecord(LambdaMap& m)
{
    m.Add(1, "Count", DataFieldType::uint, 1);
    m.Add(2, "Blob Length", DataFieldType::uint, 2);
    m.Add(3, "Items", DataFieldType::uint, 2);
    m.ElementControl(3, 1);
    m.Add(4, "Name", DataFieldType::string);
    m.Add(5, "Blob", DataFieldType::bytes);
    m.SizeControl(5, 2);
    m.Add(6, "Target Offset", DataFieldType::uint, 4);
    m.Add(7, "Target", DataFieldType::uint, 4, 4);
    m.OffsetControl(7, 6, 0);
    m.AddChild(m.Add(8, "Body", DataFieldType::map), DefineBody);
    m.Add(9, "Tail", DataFieldType::uint, 8, 8);
    m.SetAbsSize(40);
    for (WORD id = 1; id <= 9; ++id) {
        m.xlat(id, static_cast<Layvex::DecodeType>(id % 4), nullptr, nullptr);
        m.atag(id, Layvex::dtChars, nullptr, nullptr);
    }
}

std::vector<BYTE> WellFormedRecord()
{
    return RecordBytes()
        .U8(2)
        .U16(3)
        .U16(0x1111)
        .U16(0x2222)
        .Text("name")
        .Bytes({0xB1, 0xB2, 0xB3})
        .U32(20)
        .Zeros(1)
        .U32(0xCAFE)  // target at 20
        .U8(7)
        .U8(2)
        .Bytes({0xD1, 0xD2})
        .U16(0xFFFF)
        .Text("a")
        .Text("b")
        .Zeros(6)  // the tail aligns to 40
        .U64(0x0102030405060708ull)
        .Zeros(8)
        .Take();
}

// Reads every byte of every valid field so that the sanitizers see any read outside the buffer.
unsigned Touch(Layvex& map, const BYTE* start, DWORD length)
{
    unsigned sum = 0;
    EXPECT_LE(map.GetMapSize(), length);
    for (DataList* node = map.GetFieldList(); node; node = node->next) {
        DataField* field = node->field;
        sum += static_cast<unsigned>(field->GetInt());
        if (!field->IsValid() || !field->GetData() || (field->GetFlags() & DF_OWNS_DATA))
            continue;
        const DWORD size = field->GetSize();
        if (!field->IsValid())
            continue;
        EXPECT_GE(field->GetData(), start) << field->GetName();
        EXPECT_LE(field->GetData() + size, start + length) << field->GetName();
        for (DWORD k = 0; k < size; ++k)
            sum += field->GetData()[k];
        for (DWORD i = 0; i < field->GetElements() && i < 64; ++i)
            if (BYTE* element = (*field)[static_cast<INT>(i)])
                sum += *element;
        if (Layvex* child = field->GetMap()) {
            EXPECT_GE(child->GetData(), start);
            EXPECT_LE(child->GetData() + child->GetMapSize(), start + length);
            sum += Touch(*child, start, length);
        }
    }
    return sum;
}

void LayOver(const std::vector<BYTE>& bytes, size_t length)
{
    // A heap block of exactly `length` bytes: any read past it is caught.
    std::vector<BYTE> exact(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    exact.shrink_to_fit();
    BYTE* data = exact.empty() ? nullptr : exact.data();
    std::vector<BYTE> one(1);
    if (!data)
        data = one.data();  // a real but empty buffer, not build mode
    LambdaMap map(data, static_cast<DWORD>(length), DefineRecord);
    Touch(map, data, static_cast<DWORD>(length));
    // Every rendering reads only inside the buffer too.
    map.ComputeMapOffset(0);
    for (Xlate* chain : {map.Translate(nullptr), map.BuildAnalysisTags(), map.TranslateBitToHex(nullptr)})
        BitBucket(chain);
    map.Dump("/dev/null", "\n");
    if (map.IsValid()) {
        EXPECT_LE(map.GetSize(), length);
    }
}

TEST(Robustness, WellFormedRecordBuilds)
{
    std::vector<BYTE> record = WellFormedRecord();
    LambdaMap map(record.data(), static_cast<DWORD>(record.size()), DefineRecord);
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetField(static_cast<WORD>(7))->GetInt(), 0xCAFEu);
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetElements(), 2u);
    Layvex* body = map.GetField(static_cast<WORD>(8))->GetMap();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetField(static_cast<WORD>(3))->GetLength(), 2u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(9))->GetInt(), 0x0102030405060708ull);
}

TEST(Robustness, EveryTruncationStaysInsideItsBuffer)
{
    const std::vector<BYTE> record = WellFormedRecord();
    for (size_t length = 0; length <= record.size(); ++length) {
        SCOPED_TRACE(length);
        LayOver(record, length);
    }
}

TEST(Robustness, RandomBuffersStayInsideThemselves)
{
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> small(0, 24);
    for (int round = 0; round < 3000; ++round) {
        const size_t length = static_cast<size_t>(random() % 72);
        std::vector<BYTE> bytes(length);
        for (BYTE& b : bytes)
            // Mostly small values, so that controls often point inside the buffer.
            b = static_cast<BYTE>(random() % 3 ? small(random) : byte(random));
        SCOPED_TRACE(round);
        LayOver(bytes, length);
    }
}

}  // namespace
