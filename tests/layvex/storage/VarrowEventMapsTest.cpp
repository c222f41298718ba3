// The raid-set, drive, environment and system event maps, each laid over the event data of a built
// event body as the event header chooses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/storage/VarrowEventHdrMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/storage/StorageRecordFixture.h"

namespace {

using storagefixture::Bytes;

// An event body of this type and data, laid out from its header down.
class Event {
public:
    // The layout reads the bytes that m_body owns, so m_body must stay declared before m_header:
    // members are initialised in declaration order.
    Event(BYTE type, const Bytes& data)
        : m_body(storagefixture::ControllerBody(type, 1, 6, 30, 98, 12, 0, 0, data)),
          m_header(m_body.data(), static_cast<DWORD>(m_body.size()))
    {
    }

    // The map of the event data, or null.
    Layvex* Data()
    {
        // The layout hangs as a map under the header's event data field. Either the field or its
        // map may be missing, and both cases come back as null.
        DataField* field = m_header.GetField(CVarrowEventHdrMap::idEventData);
        return field ? field->GetMap() : nullptr;
    }
    std::string Lines()
    {
        Layvex* data = Data();
        if (!data)
            return "(no event map)";
        OwnedLines lines(data->Translate(nullptr));
        return lines.Text();
    }
    // Null means either no event map or no such field, so the tests assert on Data() first to tell
    // the two apart.
    DataField* Field(WORD id) { return Data() ? Data()->GetField(id) : nullptr; }

private:
    Bytes m_body;
    CVarrowEventHdrMap m_header;
};

// A raid set header: raid set 2, level 5, status 0, group 1, member 3, then the two counts.
Bytes RaidSet(BYTE members, BYTE groups)
{
    // Members stand at offset 5 and groups at offset 7 of these 8 bytes, and the event's own
    // fields start at offset 8. The fixed 1 between the counts prints as the raid set partitions.
    return {2, 5, 0, 1, 3, members, 1, groups};
}

Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The closing ";last" belongs to the raid set map, so the event's own lines follow it and end with
// a mark of their own. The counts are taken as int, so a byte of 0xFF prints as 255.
std::string RaidSetLines(int members, int groups)
{
    return "# \"Varrow Raidset\"\n"
           "\"Raid Set\" = \"2\"\n"
           "\"Raid Level\" = \"Level 5\"\n"
           "\"Raid Set Status\" = \"Unused\"\n"
           "\"Redundancy Group\" = \"1\"\n"
           "\"Member\" = \"3\"\n"
           "\"Number of Members\" = \"" +
           std::to_string(members) +
           "\"\n"
           "\"Raid Set Partitions\" = \"1\"\n"
           "\"Number of Redundancy Groups\" = \"" +
           std::to_string(groups) + "\" ;last\n";
}

struct MemberCase {
    const char* what;
    BYTE type;
    BYTE members;
    BYTE groups;
    std::vector<const char*> labels;  // fields 2 on, each one byte at offset 8 on
};

TEST(VarrowRaidSetEvents, MemberListsAreSizedByTheRaidSetHeader)
{
    // Type 4 lays out a channel and an id per member and passes over the group count, while type
    // 13 puts one byte per group first: 2 groups and 3 members give 2 + 3 * 2 = 8 fields. A count
    // with its top bit set, such as 0xFF, 0x80 or 0xF0, adds no fields.
    const MemberCase cases[] = {
        {"create started, 3 members", 4, 3, 1, {"Channel", "SCSI Id", "Channel", "SCSI Id", "Channel", "SCSI Id"}},
        {"create started, 0xFF members", 4, 0xFF, 1, {}},
        {"validation conflict, 2 groups and 3 members",
         13,
         3,
         2,
         {"Redundant group", "Redundant group", "Channel", "SCSI Id", "Channel", "SCSI Id", "Channel", "SCSI Id"}},
        {"validation conflict, no groups and 2 members", 13, 2, 0, {"Channel", "SCSI Id", "Channel", "SCSI Id"}},
        {"validation conflict, negative counts", 13, 0x80, 0xF0, {}},
    };
    for (const MemberCase& c : cases) {
        Bytes data = RaidSet(c.members, c.groups);
        // The 20 filler bytes outnumber the longest list of 8, so the size checked below must come
        // from the counts and not from the data length. They all differ, so a field laid at the
        // wrong offset prints the wrong value.
        for (BYTE k = 0; k < 20; ++k)
            data.push_back(static_cast<BYTE>(0x40 + k));
        Event event(c.type, data);
        ASSERT_NE(event.Data(), nullptr) << c.what;
        EXPECT_TRUE(event.Data()->IsValid()) << c.what;
        EXPECT_EQ(event.Data()->GetSize(), 8 + c.labels.size()) << c.what;
        std::string expected =
            "# \"" + std::string(event.Data()->GetName()) + "\"\n" + RaidSetLines(c.members, c.groups);
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            DataField* field = event.Field(static_cast<WORD>(2 + k));
            ASSERT_NE(field, nullptr) << c.what << " field " << 2 + k;
            EXPECT_STREQ(field->GetName(), c.labels[k]) << c.what;
            EXPECT_EQ(field->GetFieldOffset(), 8 + k) << c.what;
            expected += "\"" + std::string(c.labels[k]) + "\" = \"" + std::to_string(0x40 + k) + "\"\n";
        }
        // The id after the last label must be free; with no labels that is id 2 itself.
        EXPECT_EQ(event.Field(static_cast<WORD>(2 + c.labels.size())), nullptr) << c.what;
        // The mark goes before the final newline of the last field. Without fields the raid set's
        // own mark already ends the text.
        if (!c.labels.empty())
            expected.insert(expected.size() - 1, " ;last");
        EXPECT_EQ(event.Lines(), expected) << c.what;
    }
}

TEST(VarrowRaidSetEvents, MembersPastTheDataAreLaidOutButNeverRead)
{
    // 100 members announced, 3 bytes of them present.
    Event event(4, Concat(RaidSet(100, 0), {1, 2, 3}));
    // The data is 11 bytes: ids 2, 3 and 4 lie at offsets 8, 9 and 10, and id 5 at offset 11 is
    // the first one outside. With two fields per member, 100 members take ids 2 to 201.
    ASSERT_NE(event.Data(), nullptr);
    EXPECT_FALSE(event.Data()->IsValid());
    EXPECT_TRUE(event.Field(4)->IsValid());
    EXPECT_FALSE(event.Field(5)->IsValid());
    EXPECT_NE(event.Field(201), nullptr);
    // A field past the data keeps its line but prints only its name, without a value.
    EXPECT_NE(event.Lines().find("\"Channel\" = \"3\"\n\"SCSI Id\"\n\"Channel\"\n"), std::string::npos);
}

struct LinesCase {
    const char* what;
    BYTE type;
    Bytes data;
    std::string expected;  // the lines after the map's header line (and the raid set's, when it has one)
};

TEST(VarrowRaidSetEvents, FixedLayoutsAndTheirLines)
{
    // Channel, id, status and a filler byte come first, then four little-endian 32-bit values:
    // 0x10, 0x20, 0x30, 0x40 print as x40302010.
    const Bytes blocks = {7,    9,    1,    0,    0x10, 0x20, 0x30, 0x40, 0xA1, 0xA2,
                          0xA3, 0xA4, 0x78, 0x56, 0x34, 0x12, 0x0D, 0xF0, 0xAD, 0x0B};
    // The 0xEE bytes print no line but count in the map's size, which must be 8 plus all the data
    // given.
    const LinesCase cases[] = {
        {"rebuild started", 5, {7, 9, 0xEE, 0xEE}, "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\" ;last\n"},
        {"create completed",
         6,
         {7, 9, 0, 0xEE},
         "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\"\n\"Status\" = \"Success\" ;last\n"},
        {"rebuild completed",
         7,
         {7, 9, 1, 0xEE},
         "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\"\n\"Status\" = \"Failure\" ;last\n"},
        {"add spare completed",
         24,
         {7, 9, 2, 0xEE},
         "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\"\n\"Status\" = \"Invalid\" ;last\n"},
        {"drop drive",
         8,
         {7, 9, 1, 0xEE},
         "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\"\n\"Reason\" = \"User Initiated\" ;last\n"},
        {"reassign block",
         15,
         blocks,
         "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\"\n\"Status\" = \"Failure\"\n"
         "\"SCDRP debug ptr\" = \"x40302010\"\n\"CDRP debug ptr\" = \"xa4a3a2a1\"\n"
         "\"Reassigned Virtual Block Number\" = \"x12345678\"\n"
         "\"Reassigned Physical Block Number\" = \"x0badf00d\" ;last\n"},
        {"forced error written",
         21,
         blocks,
         "\"Channel\" = \"7\"\n\"SCSI Id\" = \"9\"\n\"Status\" = \"Failure\"\n"
         "\"SCDRP debug ptr\" = \"x40302010\"\n\"CDRP debug ptr\" = \"xa4a3a2a1\"\n"
         "\"Forced Error Virtual Block Number\" = \"x12345678\"\n"
         "\"Reassigned Physical Block Number\" = \"x0badf00d\" ;last\n"},
    };
    for (const LinesCase& c : cases) {
        Event event(c.type, Concat(RaidSet(1, 1), c.data));
        ASSERT_NE(event.Data(), nullptr) << c.what;
        EXPECT_TRUE(event.Data()->IsValid()) << c.what;
        EXPECT_EQ(event.Data()->GetSize(), 8 + c.data.size()) << c.what;
        EXPECT_EQ(event.Lines(),
                  "# \"" + std::string(event.Data()->GetName()) + "\"\n" + RaidSetLines(1, 1) + c.expected)
            << c.what;
    }
    // The loop takes the name from the map itself, so the literals here are what pins the id and
    // the name.
    Event forced(21, Concat(RaidSet(1, 1), blocks));
    EXPECT_EQ(forced.Data()->GetID(), 144);
    EXPECT_STREQ(forced.Data()->GetName(), "Varrow Reassign block");
}

TEST(VarrowEnvironmentEvents, LinesOfEachEvent)
{
    // These events carry no raid set header, so the size equals the data alone. That includes type
    // 23, add spare started, although type 24, its completion, has the header.
    const LinesCase cases[] = {
        {"internal environmental system",
         16,
         {0x01, 0x03, 0x02, 0x00, 0x2A, 0x00},
         "\"Device Type\" = \"Voltage\"\n\"Device\" = \"Cache DRAM2 Power\"\n\"Status\" = \"Below Normal\" ;last\n"},
        {"temperature", 9, {41, 0, 0, 0}, "\"Temperature\" = \"41\" ;last\n"},
        {"shutdown to restart", 26, {2, 0, 0, 0}, "\"Reason\" = \"Restart System\" ;last\n"},
        {"shutdown for another reason", 26, {7, 0, 0, 0}, "\"Reason\" = \"Invalid\" ;last\n"},
        {"add spare started",
         23,
         {3, 4, 12, 0},
         "\"Channel\" = \"3\"\n\"SCSI Id\" = \"4\"\n\"Type\" = \"Hot Spare\" ;last\n"},
    };
    for (const LinesCase& c : cases) {
        Event event(c.type, c.data);
        ASSERT_NE(event.Data(), nullptr) << c.what;
        EXPECT_TRUE(event.Data()->IsValid()) << c.what;
        EXPECT_EQ(event.Data()->GetSize(), c.data.size()) << c.what;
        EXPECT_EQ(event.Lines(), "# \"" + std::string(event.Data()->GetName()) + "\"\n" + c.expected) << c.what;
    }
    // The sensor's reading is in the layout without a line.
    Event sensor(16, {0x01, 0x03, 0x02, 0x00, 0x2A, 0x00});
    // The reading 0x2A comes back as 42; comparing lines could not catch a change in this field.
    EXPECT_EQ(sensor.Data()->GetField("Temperature/Voltage")->GetInt(), 42u);
}

}  // namespace
