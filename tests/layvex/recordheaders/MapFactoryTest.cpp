// The map factories over every map id, the tree search, the event id above a map and Clone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "layvex/framework/MapFactory.h"
#include "layvex/framework/MapIds.h"
#include "layvex/framework/MapNames.h"
#include "port/afx/MessageBox.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/support/LambdaMap.h"

namespace {

struct TableRow {
    WORD id;
    const char* name;
};

// The included table is a list of LAYVEX_MAP_ID entries, and the macro defined here turns each
// into a row of id and name and drops the constant. An id added to the table is therefore tested
// without a change here.
constexpr TableRow TableRows[] = {
#define LAYVEX_MAP_ID(id, constant, name) {id, name},
#include "layvex/framework/MapIdTable.h"
#undef LAYVEX_MAP_ID
};

// Ids that have a name but no class any factory builds.
const std::set<WORD> NoClass = {134, 190, 191, 192, 193};

// Ids whose classes are still being laid out elsewhere: until they are, the factory knows no class.
bool StillToCome(WORD id)
{
    // A match excuses a missing class but does not demand one: the table test combines it with a
    // null child, so an id in these ranges that gains a class is at once held to the full checks.
    // MAP_CUDHdr gets no such excuse.
    return (id >= 27 && id <= 61 && id != MapIds::MAP_CUDHdr) || id >= 190;
}

// The id a factory's map reports: a few ids build the class of another id.
WORD BuiltId(WORD id)
{
    // Both ends of the range count. Expected ids and names go through this mapping, because a map
    // reports the class that was built and not the id that was asked for.
    if (id >= MapIds::IOSeekError && id <= MapIds::IORecoveredViaECC)
        return MapIds::MAP_QZHFailSafeLock;
    if (id == MapIds::T05Failover)
        return MapIds::MAP_QZHTemplate01;
    if (id == MapIds::GenericTrapType || id == MapIds::SpecificTrapType)
        return MapIds::MAP_TrapHeader;
    return id;
}

// A parent with one 512-byte map field for a child of any class.
struct Parent {
    // Must stay declared before map: members are initialised in this order and map takes the
    // address of these bytes. Destruction runs the other way, so the buffer also outlives the map.
    std::vector<BYTE> bytes = std::vector<BYTE>(512);
    LambdaMap map{bytes.data(),
                  static_cast<DWORD>(bytes.size()),
                  [](LambdaMap& m) { m.Add(1, "Body", DataFieldType::map, 512); },
                  900};
    DataField* field() { return map.GetField(static_cast<WORD>(1)); }
};

TEST(MapFactory, EveryIdOfTheTable)
{
    for (const TableRow& row : TableRows) {
        SCOPED_TRACE(row.id);
        MessageBoxScript boxes;
        Parent parent;
        // The child hangs on the parent's field, so the test does not delete it; the top-level map
        // below has no parent and is held by a unique_ptr.
        Layvex* child = MapField(parent.field(), row.id, false);
        std::vector<BYTE> bytes(512);
        std::unique_ptr<Layvex> top(NewMap(row.id, bytes.data(), static_cast<DWORD>(bytes.size())));
        // Id 134 is in NoClass and must fail. Id 30 may fail, but if it gives a child it goes
        // through the checks below. For an id in neither group a null child still counts as built,
        // so the ASSERT_NE reports it.
        const bool built = !NoClass.contains(row.id) && !(StillToCome(row.id) && !child);
        if (!built) {
            EXPECT_EQ(child, nullptr);
            // Both factories have run by now, so a count of one also shows that they did not each
            // put up a box.
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(std::string(boxes.Shown()[0].text), "Unknown map");
            EXPECT_EQ(boxes.Shown()[0].type, MB_OK);
            EXPECT_EQ(top, nullptr);
            continue;
        }
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(parent.field()->GetMap(), child);
        EXPECT_EQ(child->GetParent(), &parent.map);
        EXPECT_EQ(child->GetID(), BuiltId(row.id));
        EXPECT_STREQ(child->GetName(), GetMapName(BuiltId(row.id)));
        // The two trap type ids build a MAP_TrapHeader as a child but give no top-level map.
        // MAP_TrapHeader itself is excluded by the same comparison, so the next condition lets it
        // back in.
        const bool servedTopLevel = row.id <= MapIds::MAP_QZTTest && BuiltId(row.id) != MapIds::MAP_TrapHeader;
        if (servedTopLevel || row.id == MapIds::MAP_TrapHeader) {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->GetID(), BuiltId(row.id));
        } else {
            EXPECT_EQ(top, nullptr);
        }
    }
}

TEST(MapFactory, IdsWithoutAClass)
{
    // Ids 28 to 58 lie in the range of StillToCome, but here a null result is required. An id that
    // gains a class has to leave this list, although the table test accepts it either way.
    for (WORD id : {0, 28, 43, 45, 49, 55, 56, 57, 58, 134, 190, 193, 194, 0xFFFF}) {
        SCOPED_TRACE(id);
        MessageBoxScript boxes;
        Parent parent;
        EXPECT_EQ(MapField(parent.field(), static_cast<WORD>(id), true), nullptr);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(std::string(boxes.Shown()[0].text), "Unknown map");
        EXPECT_EQ(parent.field()->GetMap(), nullptr);
        EXPECT_EQ(NewMap(static_cast<WORD>(id), nullptr, 0), nullptr);
        EXPECT_EQ(boxes.Shown().size(), 1u);  // NewMap says nothing
    }
}

TEST(MapFactory, BuildModeReachesTheParent)
{
    Parent parent;
    // Checked first, so that the flag seen at the end can only have come from the MapField call,
    // whose last argument is true.
    ASSERT_FALSE(parent.map.GetFlags() & LVX_BUILD_MODE);
    ASSERT_NE(MapField(parent.field(), MapIds::MAP_QZHSenseData1, true), nullptr);
    EXPECT_TRUE(parent.map.GetFlags() & LVX_BUILD_MODE);
}

TEST(MapFactory, ByDisplayName)
{
    MessageBoxScript boxes;
    std::vector<BYTE> record = Record(DiskEvent(), false);
    std::unique_ptr<Layvex> nt(NewMap("NT Header", record.data(), static_cast<DWORD>(record.size())));
    ASSERT_NE(nt, nullptr);
    EXPECT_EQ(nt->GetID(), MapIds::MAP_NTHdr);
    EXPECT_TRUE(nt->IsValid());
    EXPECT_EQ(NewMap("SCSI Packet", record.data(), static_cast<DWORD>(record.size())), nullptr);
    // The lookup by name is case-sensitive: this differs from the name found above in one letter.
    EXPECT_EQ(NewMap("NT header", record.data(), static_cast<DWORD>(record.size())), nullptr);
    EXPECT_EQ(NewMap(static_cast<const char*>(nullptr), nullptr, 0), nullptr);

    Parent parent;
    // A name that gives no map fails without a box, unlike an unknown id; the check at the end of
    // the test covers this call too.
    EXPECT_EQ(MapField(parent.field(), "ioerror", false), nullptr);
    // The space at the end belongs to the display name.
    Layvex* port = MapField(parent.field(), "Varrow SCSI Port ", false);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetID(), MapIds::CVarrowPortEventMap);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(MapFactory, NoFieldOrNoOwner)
{
    MessageBoxScript boxes;
    EXPECT_EQ(MapField(nullptr, MapIds::MAP_TLV, false), nullptr);
    // Id 28 puts up a box when there is a field to fill. None appears here, so the missing field
    // ends the call before the id is reported.
    EXPECT_EQ(MapField(nullptr, static_cast<WORD>(28), false), nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

// top (800) -> a (801) -> grandchild (802); top -> b (803) -> c (804)
TEST(MapFactory, GetMapSearchesTheWholeTree)
{
    std::vector<BYTE> bytes(64);
    // The three pointers are filled by the nested lambdas while top is being constructed, which is
    // why they are declared before it.
    LambdaMap* grandchild = nullptr;
    LambdaMap* sibling = nullptr;
    LambdaMap* cousin = nullptr;
    LambdaMap top(
        bytes.data(),
        static_cast<DWORD>(bytes.size()),
        [&](LambdaMap& m) {
            LambdaMap* a = m.AddChild(
                m.Add(1, "A", DataFieldType::map, 16),
                [&](LambdaMap& am) {
                    grandchild = am.AddChild(
                        am.Add(1, "G", DataFieldType::map, 8),
                        [](LambdaMap& g) { g.Add(1, "x", DataFieldType::uint, 4); },
                        802);
                },
                801);
            // Inside a lambda ASSERT_NE leaves just the lambda, not the test. Branch B would then
            // be missing and cousin still null, which the checks after the construction catch.
            ASSERT_NE(a, nullptr);
            sibling = m.AddChild(
                m.Add(2, "B", DataFieldType::map, 16),
                [&](LambdaMap& bm) {
                    cousin = bm.AddChild(
                        bm.Add(1, "C", DataFieldType::map, 8),
                        [](LambdaMap& c) { c.Add(1, "y", DataFieldType::uint, 4); },
                        804);
                },
                803);
        },
        800);
    ASSERT_NE(grandchild, nullptr);
    ASSERT_NE(cousin, nullptr);
    EXPECT_EQ(GetMap(grandchild, 800), &top);
    EXPECT_EQ(GetMap(grandchild, 803), sibling);
    // The longest way: up from 802 through 801 to the top, then down through 803 to 804. A search
    // of the ancestors alone would miss it.
    EXPECT_EQ(GetMap(grandchild, 804), cousin);
    EXPECT_EQ(GetMap(cousin, 802), grandchild);
    EXPECT_EQ(GetMap(grandchild, 805), nullptr);
    EXPECT_EQ(GetMap(nullptr, 800), nullptr);
}

TEST(MapFactory, EventIdOfTheRecordAbove)
{
    std::vector<BYTE> record = Record(DiskEvent(), false);
    std::unique_ptr<Layvex> raw(NewMap(MapIds::MAP_Data, record.data(), static_cast<DWORD>(record.size())));
    ASSERT_NE(raw, nullptr);
    // Argument 0 asks for the first field whatever its id; here it is the one that carries the NT
    // record map.
    Layvex* nt = raw->FirstField(0)->GetMap();
    ASSERT_NE(nt, nullptr);
    DWORD eventId = 0;
    EXPECT_TRUE(GetEventID(nt, eventId));
    EXPECT_EQ(eventId, 0xC0A70006u);

    Parent parent;
    eventId = 7;
    // A failed call must leave the caller's variable alone, so the 7 set above has to survive both
    // the map without a record and the null map.
    EXPECT_FALSE(GetEventID(&parent.map, eventId));
    EXPECT_FALSE(GetEventID(nullptr, eventId));
    EXPECT_EQ(eventId, 7u);
}

TEST(MapFactory, CloneCopiesTheBytes)
{
    std::vector<BYTE> record = Record(DiskEvent(), false);
    std::unique_ptr<Layvex> nt(NewMap(MapIds::MAP_NTHdr, record.data(), static_cast<DWORD>(record.size())));
    ASSERT_NE(nt, nullptr);
    std::unique_ptr<Layvex> copy(nt->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetID(), MapIds::MAP_NTHdr);
    // The clone has its own buffer and is flagged as its owner, so it does not depend on the
    // caller's record.
    EXPECT_NE(copy->GetData(), record.data());
    EXPECT_TRUE(copy->GetFlags() & LVX_OWNS_BUFFER);
    ASSERT_EQ(copy->GetSize(), nt->GetSize());
    EXPECT_EQ(std::memcmp(copy->GetData(), record.data(), record.size()), 0);
}

// The sanitizers' leak check sees the buffer of a clone that could not be built.
TEST(MapFactory, CloneOfAnIdNewMapDoesNotServe)
{
    std::vector<BYTE> bytes(12, 0x5A);
    // The map carries the id of another class. Clone gives null here because it depends on NewMap
    // serving that id, not on the C++ type of the object.
    LambdaMap packet(
        bytes.data(),
        static_cast<DWORD>(bytes.size()),
        [](LambdaMap& m) { m.Add(1, "Packet", DataFieldType::bytes, 12); },
        MapIds::CSCSICommandMap);
    EXPECT_EQ(packet.Clone(), nullptr);
}

}  // namespace
