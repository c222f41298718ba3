// Map layout: alignment, controls, pseudo fields, absolute sizes, child maps, build mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

struct FieldView {
    WORD id;
    DWORD offset;
    DWORD size;
    bool valid;
    bool operator==(const FieldView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FieldView& f)
{
    return out << "{" << f.id << " @" << f.offset << " +" << f.size << (f.valid ? "" : " invalid") << "}";
}

std::vector<FieldView> Fields(Layvex& map)
{
    std::vector<FieldView> out;
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        out.push_back(
            {node->field->GetID(), node->field->GetFieldOffset(), node->field->GetSize(), node->field->IsValid()});
    return out;
}

void ThreeIntegers(LambdaMap& m)
{
    m.Add(1, "Byte", DataFieldType::uint, 1);
    m.Add(2, "Aligned", DataFieldType::uint, 4, 4);
    m.Add(3, "Word", DataFieldType::uint, 2);
}

TEST(Layout, AlignsAndCoversTheUnrecognisedTail)
{
    std::vector<BYTE> buf(12);
    LambdaMap map(buf.data(), 12u, ThreeIntegers);
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(Fields(map),
              (std::vector<FieldView>{{1, 0, 1, true},
                                      {ALIGN_FIELD_ID, 1, 3, true},
                                      {2, 4, 4, true},
                                      {3, 8, 2, true},
                                      {UNRECOGNIZED_FIELD_ID, 10, 2, true}}));
    EXPECT_STREQ(map.GetField(ALIGN_FIELD_ID)->GetName(), "  * align *");
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID)->GetData(), buf.data() + 1);
    EXPECT_TRUE(map.GetField(UNRECOGNIZED_FIELD_ID)->GetFlags() & DF_UNRECOGNIZED);
    EXPECT_EQ(map.GetComputedSize(), 12u);
    EXPECT_EQ(map.GetSize(), 10u);
    EXPECT_EQ(map.GetMapLevelSize(), 12u);
    EXPECT_TRUE(map.IsInBounds());
}

TEST(Layout, StopsAtTheFirstFieldBeyondTheBuffer)
{
    std::vector<BYTE> buf(6);
    LambdaMap map(buf.data(), 6u, ThreeIntegers);
    EXPECT_FALSE(map.IsValid());
    EXPECT_FALSE(map.GetField(static_cast<WORD>(2))->IsValid());
    EXPECT_FALSE(map.GetField(static_cast<WORD>(3))->IsValid());
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetData(), nullptr) << "never laid out";
    EXPECT_EQ(map.GetField(UNRECOGNIZED_FIELD_ID), nullptr) << "a failed build adds no padding";
    EXPECT_TRUE(map.GetField(static_cast<WORD>(1))->IsValid());
}

TEST(Layout, OffsetControlPadsForwardAndNeverOverlaps)
{
    struct Case {
        BYTE offset;
        DWORD expectedOffset;
        DWORD pad;
    };
    for (const Case c : {Case{8, 8, 6}, Case{1, 2, 0}, Case{2, 2, 0}}) {
        std::vector<BYTE> buf = RecordBytes().U8(c.offset).U8(0).Zeros(10).Take();
        LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
            m.Add(1, "Offset", DataFieldType::uint, 1);
            m.Add(2, "Spare", DataFieldType::uint, 1);
            m.Add(3, "Target", DataFieldType::uint, 2);
            EXPECT_TRUE(m.OffsetControl(3, 1, 0));
            EXPECT_FALSE(m.OffsetControl(3, 99, 0));
        });
        DataField* target = map.GetField(static_cast<WORD>(3));
        EXPECT_EQ(target->GetFieldOffset(), c.expectedOffset) << int(c.offset);
        EXPECT_EQ(target->GetData(), buf.data() + c.expectedOffset);
        DataField* pad = map.GetField(PAD_FIELD_ID);
        if (c.pad) {
            ASSERT_NE(pad, nullptr);
            EXPECT_EQ(pad->GetSize(), c.pad);
            EXPECT_EQ(pad->GetFieldOffset(), 2u);
        } else {
            EXPECT_EQ(pad, nullptr);
        }
    }
}

// A field placed by an offset control that fails is laid out again by every later layout: it must
// come out the same each time, with one align field before it, whether the pad, the align field or
// the field itself runs past the data.
TEST(Layout, FailedAlignedFieldLaysOutAgainTheSame)
{
    struct Case {
        const char* what;
        BYTE offset;
        DWORD length;
    };
    for (const Case c : {Case{"the pad and the align field run past the data", 9, 8},
                         Case{"the align field runs past the data", 5, 7},
                         Case{"the align field after the field before runs past the data", 1, 3},
                         Case{"the field runs past the data", 5, 9}}) {
        std::vector<BYTE> buf = RecordBytes().U8(c.offset).Zeros(c.length - 1).Take();
        LambdaMap map(buf.data(), c.length, [](LambdaMap& m) {
            m.Add(1, "Offset", DataFieldType::uint, 1);
            m.Add(2, "Spare", DataFieldType::uint, 1);
            m.Add(3, "Target", DataFieldType::uint, 2, 4);
            m.OffsetControl(3, 1, 0);
            m.xlat(3, Layvex::dtHex, nullptr, nullptr);
        });
        EXPECT_FALSE(map.IsValid()) << c.what;
        const std::vector<FieldView> first = Fields(map);
        const DWORD computed = map.GetComputedSize();
        const DWORD size = map.GetSize();
        const std::string dump = OwnedLines(map.TranslateBitToHex(nullptr)).Text();
        for (int again = 0; again < 3; ++again) {
            EXPECT_TRUE(map.ComputeFields());
            EXPECT_EQ(Fields(map), first) << c.what;
            EXPECT_EQ(map.GetComputedSize(), computed) << c.what;
            EXPECT_EQ(map.GetSize(), size) << c.what;
            EXPECT_EQ(OwnedLines(map.TranslateBitToHex(nullptr)).Text(), dump) << c.what;
        }
        int aligns = 0;
        for (DataList* node = map.GetFieldList(); node; node = node->next)
            aligns += node->field->GetID() == ALIGN_FIELD_ID;
        EXPECT_EQ(aligns, 1) << c.what;
    }
}

TEST(Layout, SizeAndElementControlsAreReadFromEarlierFields)
{
    std::vector<BYTE> buf = RecordBytes().U8(3).U8(2).U16(0x1111).U16(0x2222).U16(0x3333).Text("xy", false).Take();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        m.Add(1, "Count", DataFieldType::uint, 1);
        m.Add(2, "Name Length", DataFieldType::uint, 1);
        m.Add(3, "Words", DataFieldType::uint, 2);
        EXPECT_TRUE(m.ElementControl(3, 1));
        m.Add(4, "Name", DataFieldType::bytes);
        EXPECT_TRUE(m.SizeControl(4, 2));
    });
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetElements(), 3u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(4))->GetLength(), 2u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(4))->GetFieldOffset(), 8u);
    EXPECT_EQ(map.GetSize(), 10u);
}

TEST(Layout, AbsoluteSizePadsBeforeTheUnrecognisedRest)
{
    std::vector<BYTE> buf(24);
    LambdaMap map(buf.data(), 24u, [](LambdaMap& m) {
        m.Add(1, "A", DataFieldType::bytes, 16);
        m.SetAbsSize(20);
    });
    EXPECT_EQ(
        Fields(map),
        (std::vector<FieldView>{{1, 0, 16, true}, {PAD_FIELD_ID, 16, 4, true}, {UNRECOGNIZED_FIELD_ID, 20, 4, true}}));
    EXPECT_EQ(map.GetSize(), 20u);
}

TEST(Layout, ExplicitDataKeepsItsPlaceAndItsTrueOffset)
{
    std::vector<BYTE> buf = RecordBytes().U32(1).Zeros(8).U32(0xABCD).Take();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [&](LambdaMap& m) {
        m.Add(1, "Head", DataFieldType::uint, 4);
        m.Add(2, "Tail", DataFieldType::uint, 4);
        m.SetFieldData(static_cast<WORD>(2), buf.data() + 12);
        // A later relayout must not move the field's offset again.
        m.SetFieldLength(static_cast<WORD>(1), 4);
    });
    DataField* tail = map.GetField(static_cast<WORD>(2));
    EXPECT_EQ(tail->GetInt(), 0xABCDu);
    EXPECT_EQ(tail->GetFieldOffset(), 12u);
    EXPECT_EQ(map.GetField(PAD_FIELD_ID)->GetSize(), 8u);
    EXPECT_TRUE(map.IsValid());
}

TEST(Navigation, CursorsAndLookups)
{
    std::vector<BYTE> buf(8);
    LambdaMap map(buf.data(), 8u, [](LambdaMap& m) {
        m.Add(7, "Record Number", DataFieldType::uint, 2);
        m.Add(8, "Other", DataFieldType::uint, 2);
        m.Add(7, "Second Seven", DataFieldType::uint, 2);
        m.Add(9, "Last", DataFieldType::uint, 2);
    });
    EXPECT_STREQ(map.GetField("record number")->GetName(), "Record Number");
    EXPECT_STREQ(map.GetField(static_cast<WORD>(7))->GetName(), "Record Number");
    EXPECT_STREQ(map.FirstField(7)->GetName(), "Record Number");
    EXPECT_STREQ(map.NextField(7)->GetName(), "Second Seven");
    EXPECT_EQ(map.NextField(7), nullptr);
    EXPECT_EQ(map.NextField(0), nullptr) << "the cursor stayed on the last field";
    EXPECT_STREQ(map.PrevField(0)->GetName(), "Second Seven");
    EXPECT_STREQ(map.PrevField(7)->GetName(), "Record Number");
    EXPECT_EQ(map.PrevField(0), nullptr);
    EXPECT_STREQ(map.FirstField(0)->GetName(), "Record Number");
    EXPECT_EQ(map.FirstField(42), nullptr);
}

TEST(ChildMap, OverTheLastFieldReachesTheEndOfTheParent)
{
    std::vector<BYTE> buf(30);
    DWORD childBuffer = 0;
    LambdaMap map(buf.data(), 30u, [&](LambdaMap& m) {
        m.Add(1, "Head", DataFieldType::bytes, 10);
        DataField* body = m.Add(2, "Body", DataFieldType::map, 4);
        LambdaMap* child = m.AddChild(
            body, [](LambdaMap& c) { c.Add(1, "Inner", DataFieldType::uint, 4); }, 72);
        ASSERT_NE(child, nullptr);
        childBuffer = child->GetMapSize();
        EXPECT_EQ(child->GetParentField(), body);
        EXPECT_EQ(child->GetParent(), &m);
        EXPECT_EQ(child->GetData(), buf.data() + 10);
        EXPECT_STREQ(child->GetName(), "Storage Header");
    });
    EXPECT_EQ(childBuffer, 20u);
    DataField* body = map.GetField(static_cast<WORD>(2));
    EXPECT_EQ(body->GetLength(), 4u) << "the field takes its child's size";
    EXPECT_EQ(map.GetFieldSizes(), 30u);
    EXPECT_EQ(map.GetMapLevelSize(), 26u) << "10 + the 16 unrecognised bytes";
    EXPECT_EQ(map.FirstChild(0), body->GetMap());
    EXPECT_EQ(map.FirstChild(72), body->GetMap());
    EXPECT_EQ(map.NextChild(0), nullptr);
    EXPECT_EQ(map.FirstChild(5), nullptr);
}

TEST(ChildMap, ChildrenAreFoundInFieldOrderById)
{
    std::vector<BYTE> buf(12);
    auto one = [](LambdaMap& c) {
        c.Add(1, "X", DataFieldType::uint, 2);
    };
    LambdaMap map(buf.data(), 12u, [&](LambdaMap& m) {
        m.AddChild(m.Add(1, "A", DataFieldType::map, 2), one, 10);
        m.Add(2, "Plain", DataFieldType::uint, 2);
        m.AddChild(m.Add(3, "B", DataFieldType::map, 2), one, 11);
        m.AddChild(m.Add(4, "C", DataFieldType::map, 2), one, 10);
    });
    Layvex* a = map.GetField(static_cast<WORD>(1))->GetMap();
    Layvex* b = map.GetField(static_cast<WORD>(3))->GetMap();
    Layvex* c = map.GetField(static_cast<WORD>(4))->GetMap();
    EXPECT_EQ(map.FirstChild(0), a);
    EXPECT_EQ(map.NextChild(0), b);
    EXPECT_EQ(map.NextChild(0), c);
    EXPECT_EQ(map.PrevChild(0), b);
    EXPECT_EQ(map.FirstChild(10), a);
    EXPECT_EQ(map.NextChild(10), c);
    EXPECT_EQ(map.PrevChild(11), b);
    EXPECT_EQ(map.FirstChild(11), b);
}

TEST(ChildMap, NeverReachesPastItsParentsBuffer)
{
    // A map-typed field without a child is not counted in the parent's field sizes; the child
    // after it must still end at the parent's last byte.
    std::vector<BYTE> buf(16);
    DWORD childBuffer = 0;
    LambdaMap map(buf.data(), 16u, [&](LambdaMap& m) {
        m.Add(1, "Opaque", DataFieldType::map, 8);
        LambdaMap* child = m.AddChild(m.Add(2, "Body", DataFieldType::map),
                                      [](LambdaMap& c) { c.Add(1, "Rest", DataFieldType::string); });
        ASSERT_NE(child, nullptr);
        childBuffer = child->GetMapSize();
    });
    EXPECT_EQ(childBuffer, 8u);
}

TEST(ChildMap, HelperDeletesAChildThatCouldNotAttach)
{
    std::vector<BYTE> buf(2);
    LambdaMap* child = reinterpret_cast<LambdaMap*>(1);
    LambdaMap map(buf.data(), 2u, [&](LambdaMap& m) {
        m.Add(1, "Too Long", DataFieldType::uint, 4);
        DataField* body = m.Add(2, "Body", DataFieldType::map);
        child = m.AddChild(body, [](LambdaMap& c) { c.Add(1, "X", DataFieldType::uint, 1); });
        EXPECT_EQ(body->GetMap(), nullptr);
    });
    EXPECT_EQ(child, nullptr);
    EXPECT_FALSE(map.IsValid());
}

TEST(ChildMap, SizeControlOfTheParentFieldPadsTheChild)
{
    std::vector<BYTE> buf = RecordBytes().U8(6).Zeros(10).Take();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        m.Add(1, "Length", DataFieldType::uint, 1);
        DataField* body = m.Add(2, "Body", DataFieldType::map);
        m.SizeControl(2, 1);
        m.AddChild(body, [](LambdaMap& c) { c.Add(1, "X", DataFieldType::uint, 2); });
        m.Add(3, "After", DataFieldType::uint, 1);
    });
    Layvex* child = map.GetField(static_cast<WORD>(2))->GetMap();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetComputedSize(), 6u);
    EXPECT_EQ(child->GetField(PAD_FIELD_ID)->GetSize(), 4u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetLength(), 6u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetFieldOffset(), 7u);
}

// A derived map that owns heap memory is destroyed through Layvex*: no leak under the sanitizers.
class OwningMap : public Layvex {
public:
    OwningMap(BYTE* data, DWORD length) : Layvex(3, data, length), m_label(200, 'x') { BuildLayvex(this); }

protected:
    bool DefineFields() override { return AddField(1, m_label.c_str(), DataFieldType::bytes, 4, nullptr); }

private:
    std::string m_label;
};

TEST(Map, DestroyedThroughTheBaseReleasesWhatTheClassOwns)
{
    std::vector<BYTE> buf(8);
    Layvex* map = new OwningMap(buf.data(), 8u);
    EXPECT_TRUE(map->IsValid());
    EXPECT_STREQ(map->GetName(), "Common Event Header");
    delete map;
}

TEST(Map, DestroyingAChildDetachesItFromItsField)
{
    std::vector<BYTE> buf(8);
    LambdaMap map(buf.data(), 8u, [](LambdaMap& m) {
        m.AddChild(m.Add(1, "Body", DataFieldType::map), [](LambdaMap& c) { c.Add(1, "X", DataFieldType::uint, 4); });
    });
    DataField* body = map.GetField(static_cast<WORD>(1));
    delete body->GetMap();
    EXPECT_EQ(body->GetMap(), nullptr);
    EXPECT_EQ(body->GetLength(), 0u);
}

TEST(BuildMode, TemplatesGetZeroedStorageAndSizeFields)
{
    LambdaMap map(nullptr, 0u, [](LambdaMap& m) {
        m.Add(1, "Type", DataFieldType::uint, 1);
        m.Add(2, "Total", DataFieldType::uint, 4, 4);
        m.GlobalSizeField(static_cast<WORD>(2));
        m.Add(3, "Level", DataFieldType::uint, 2);
        m.MapSizeField(static_cast<WORD>(3));
        m.Add(4, "Where", DataFieldType::uint, 2);
        m.Add(5, "Target", DataFieldType::bytes, 2);
        EXPECT_TRUE(m.OffsetControl(5, 4, 0));
        m.SetAbsSize(100);
    });
    EXPECT_TRUE(map.GetFlags() & LVX_BUILD_MODE);
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetMapSize(), 14u);
    EXPECT_EQ(map.GetSize(), 14u) << "SetAbsSize is ignored in build mode";
    DataField* align = map.GetField(ALIGN_FIELD_ID);
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(align->GetSize(), 3u);
    EXPECT_TRUE(align->GetFlags() & DF_OWNS_DATA);
    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetInt(), 14u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetInt(), 14u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(4))->GetInt(), 12u) << "build mode writes the offset into the control";
    EXPECT_TRUE(map.GetField(static_cast<WORD>(5))->GetFlags() & DF_TEMPLATE);
}

TEST(BuildMode, TimeFieldsOfTemplatesGetTheCurrentTime)
{
    LambdaMap map(nullptr, 0u, [](LambdaMap& m) {
        m.Add(1, "When", DataFieldType::uint, 4);
        m.TimeField(static_cast<WORD>(1));
    });
    DataField* when = map.GetField(static_cast<WORD>(1));
    EXPECT_TRUE(when->IsTime());
    EXPECT_GT(when->GetInt(), 1500000000u);
}

TEST(InvalidateFields, RemovesPseudoFieldsFromTheFieldOn)
{
    std::vector<BYTE> buf(12);
    LambdaMap map(buf.data(), 12u, ThreeIntegers);
    DataField* aligned = map.GetField(static_cast<WORD>(2));
    map.FirstField(ALIGN_FIELD_ID);
    EXPECT_TRUE(map.InvalidateFields(aligned));
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID), nullptr);
    EXPECT_EQ(map.GetField(UNRECOGNIZED_FIELD_ID), nullptr);
    EXPECT_EQ(aligned->GetData(), buf.data() + 1) << "takes over the removed gap's start";
    EXPECT_FALSE(aligned->IsValid());
    EXPECT_TRUE(map.GetField(static_cast<WORD>(1))->IsValid());
    EXPECT_STREQ(map.NextField(0)->GetName(), "Aligned") << "the cursor moved off the removed node";
    EXPECT_TRUE(map.ComputeFields());
    EXPECT_EQ(map.GetField(static_cast<WORD>(3))->GetFieldOffset(), 8u);
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID)->GetSize(), 3u);

    DataField stranger(1, "Stranger", DataFieldType::uint, 4, 0);
    EXPECT_FALSE(map.InvalidateFields(&stranger));
}

}  // namespace
