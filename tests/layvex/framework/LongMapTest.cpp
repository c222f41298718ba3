// Long maps: lookups by id and the size sums that child maps are sized by must follow every change
// to the field list (duplicate ids, ids added or renamed, pseudo fields coming and going with each
// relayout, size changes, children destroyed or replaced).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"

namespace {

// Well past the length up to which a lookup walks the list.
constexpr int LONG_MAP = 100;

DataField* FirstWithId(Layvex& map, WORD id)
{
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        if (node->field->GetID() == id)
            return node->field;
    return nullptr;
}

// What GetFieldSizes must give, summed afresh.
DWORD FreshFieldSizes(Layvex& map)
{
    ULONGLONG sum = 0;
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        if (node->field->GetType() != DataFieldType::map || node->field->GetMap())
            sum += node->field->GetSize();
    return static_cast<DWORD>(sum);
}

void ExpectLookupsMatchAWalk(Layvex& map, WORD lastId)
{
    for (WORD id = 1; id <= lastId; ++id)
        EXPECT_EQ(map.GetField(id), FirstWithId(map, id)) << "id " << id;
    for (WORD id : {ALIGN_FIELD_ID, PAD_FIELD_ID, UNRECOGNIZED_FIELD_ID})
        EXPECT_EQ(map.GetField(id), FirstWithId(map, id)) << "pseudo id " << id;
}

TEST(LongMap, DuplicateIdsFindTheFirstFieldAddedBeforeOrAfterTheFirstLookup)
{
    std::vector<BYTE> buf(LONG_MAP, 0);
    for (int i = 0; i < LONG_MAP; ++i)
        buf[static_cast<size_t>(i)] = static_cast<BYTE>(i);
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        // Ids 1-40, then 1-40 again mixed with new ids 41-65.
        for (int i = 0; i < LONG_MAP / 2; ++i)
            m.Add(static_cast<WORD>(i % 40 + 1), "First", DataFieldType::uint, 1);
        EXPECT_EQ(m.GetField(static_cast<WORD>(35))->GetFieldOffset(), 34u);
        for (int i = LONG_MAP / 2; i < LONG_MAP; ++i)
            m.Add(static_cast<WORD>(i % 2 ? i % 40 + 1 : 41 + (i - LONG_MAP / 2) / 2), "Later", DataFieldType::uint, 1);
        for (WORD id = 1; id <= 60; ++id)
            m.xlat(id, Layvex::dtDefault, nullptr, nullptr);
    });
    ASSERT_TRUE(map.IsValid());
    ExpectLookupsMatchAWalk(map, 66);
    EXPECT_EQ(map.GetField(static_cast<WORD>(7))->GetFieldOffset(), 6u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(41))->GetFieldOffset(), 50u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(66)), nullptr);

    // Lines follow the registrations in order, each from the first field with its id.
    OwnedLines lines(map.Translate(nullptr));
    std::string expected = "# " + QuoteText(map.GetName()) + "\n";
    for (WORD id = 1; id <= 60; ++id) {
        const DataField* field = FirstWithId(map, id);
        expected += QuoteText(field->GetName()) + " = " + QuoteText(std::to_string(field->GetFieldOffset()).c_str()) +
                    (id == 60 ? " ;last" : "") + "\n";
    }
    EXPECT_EQ(lines.Text(), expected);
}

TEST(LongMap, PseudoFieldLookupsFollowEveryRelayout)
{
    std::vector<BYTE> buf(4 * LONG_MAP, 0);
    // Every fourth byte is aligned to 4: no gap until the first field grows.
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        for (int i = 0; i < LONG_MAP; ++i)
            m.Add(static_cast<WORD>(i + 1), "Field", DataFieldType::uint, 1, i % 4 == 0 ? 4 : 0);
        // A real field that shares the align id, after all the others.
        m.Add(ALIGN_FIELD_ID, "Shares the align id", DataFieldType::uint, 1);
    });
    ASSERT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID)->GetName(), std::string("Shares the align id"));
    ExpectLookupsMatchAWalk(map, LONG_MAP);

    map.SetFieldLength(static_cast<WORD>(1), 2);
    ASSERT_NE(FirstWithId(map, ALIGN_FIELD_ID), nullptr);
    EXPECT_TRUE(map.GetField(ALIGN_FIELD_ID)->GetFlags() & DF_ALIGN) << "the first align gap now comes first";
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID)->GetFieldOffset(), 5u);
    ExpectLookupsMatchAWalk(map, LONG_MAP);

    map.SetFieldLength(static_cast<WORD>(1), 1);
    EXPECT_EQ(map.GetField(ALIGN_FIELD_ID)->GetName(), std::string("Shares the align id"))
        << "the gaps went away with the relayout";
    ExpectLookupsMatchAWalk(map, LONG_MAP);
    // A field of an ordinary id slipped in before the first field with that id comes first.
    ASSERT_TRUE(map.SpecialField(buf.data(), map.GetField(static_cast<WORD>(3)), "Slipped in", -1, 0, 7));
    EXPECT_EQ(map.GetField(static_cast<WORD>(7))->GetName(), std::string("Slipped in"));
    ExpectLookupsMatchAWalk(map, LONG_MAP);
}

TEST(LongMap, ARenamedMapFieldIsFoundByItsNewIdOnly)
{
    std::vector<BYTE> buf(LONG_MAP, 0);
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), [](LambdaMap& m) {
        for (int i = 0; i < LONG_MAP - 1; ++i)
            m.Add(static_cast<WORD>(i + 1), "Field", DataFieldType::uint, 1);
        m.Add(static_cast<WORD>(LONG_MAP), "Body", DataFieldType::map);
    });
    ASSERT_TRUE(map.IsValid());
    DataField* body = map.GetField(static_cast<WORD>(LONG_MAP));
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->SetID(500));
    EXPECT_EQ(map.GetField(static_cast<WORD>(LONG_MAP)), nullptr);
    EXPECT_EQ(map.GetField(static_cast<WORD>(500)), body);
    ASSERT_TRUE(body->SetID(5));
    EXPECT_EQ(map.GetField(static_cast<WORD>(500)), nullptr);
    EXPECT_EQ(map.GetField(static_cast<WORD>(5))->GetFieldOffset(), 4u) << "the earlier field with id 5 stays first";
}

// A list of items over their own fields: a 1-byte tag and a 1-byte length that sizes the value.
void Item(LambdaMap& c)
{
    c.Add(1, "Tag", DataFieldType::uint, 1);
    c.Add(2, "Length", DataFieldType::uint, 1);
    c.Add(3, "Value", DataFieldType::bytes);
    c.SizeControl(3, 2);
}

void ItemList(LambdaMap& m)
{
    for (int i = 0; i < LONG_MAP; ++i) {
        if (i % 10 == 0)
            m.Add(static_cast<WORD>(1000 + i), "Between", DataFieldType::uint, 1);
        else
            m.AddChild(m.Add(static_cast<WORD>(i + 1), "Item", DataFieldType::map), Item);
    }
}

// Items of tag, length 1 and one value byte between single-byte separators, filling the buffer.
std::vector<BYTE> ItemRecord()
{
    return std::vector<BYTE>(LONG_MAP / 10 * (1 + 9 * 3), 1);
}

TEST(LongMap, FieldSizesFollowEveryKindOfChange)
{
    std::vector<BYTE> buf = ItemRecord();
    LambdaMap map(buf.data(), static_cast<DWORD>(buf.size()), ItemList);
    ASSERT_TRUE(map.IsValid());
    ASSERT_EQ(map.GetSize(), buf.size());
    ASSERT_EQ(map.GetFieldSizes(), FreshFieldSizes(map));

    auto check = [&](const char* change) {
        EXPECT_EQ(map.GetFieldSizes(), FreshFieldSizes(map)) << "after " << change;
    };

    Layvex* child = map.GetField(static_cast<WORD>(2))->GetMap();
    ASSERT_NE(child, nullptr);
    const BYTE value[] = {7, 7, 7};
    ASSERT_EQ(child->SetFieldContents(static_cast<WORD>(3), value, 3), 0);
    check("an early child grew");

    // A child built anew over a late field gets what the others leave of the buffer as they are now.
    DataField* late = map.GetField(static_cast<WORD>(LONG_MAP - 1));
    ASSERT_NE(late->GetMap(), nullptr);
    const DWORD others = FreshFieldSizes(map) - late->GetSize();
    ASSERT_LT(others, map.GetMapSize());
    LambdaMap* rebuilt = map.AddChild(late, Item);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetMapSize(), map.GetMapSize() - others);
    check("a late child was built anew");

    const BYTE four[] = {9, 9, 9, 9};
    ASSERT_EQ(map.SetFieldContents(static_cast<WORD>(1000), four, 4), 0);
    check("an early field took new contents of another size");

    delete map.GetField(static_cast<WORD>(3))->GetMap();
    check("an early child was destroyed");

    std::vector<BYTE> other(6, 2);
    auto* replacement = new LambdaMap(other.data(), 6u, [](LambdaMap& c) { c.Add(1, "X", DataFieldType::uint, 4); });
    ASSERT_TRUE(map.GetField(static_cast<WORD>(4))->ReplaceMap(replacement));
    check("an early child was replaced");

    map.SetFieldLength(static_cast<WORD>(1010), 3);
    check("an early field was given a new length");

    map.SetFieldData(static_cast<WORD>(1020), buf.data() + buf.size() - 1);
    check("an early field was placed elsewhere");
}

}  // namespace
