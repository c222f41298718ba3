// The array controller's event header: field 10 chosen by the event type, the order of its lines, and
// the whole tree from the entry map down to the event map.
#include <gtest/gtest.h>

#include <string>

#include "layvex/headers/StorageHdr.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "layvex/storage/VarrowRaidHdrMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/storage/StorageRecordFixture.h"

namespace {

using storagefixture::Bytes;
using storagefixture::ControllerBody;

// A raid set header (3 members, 1 redundancy group) and 20 more bytes: enough for every layout
// of these maps.
const Bytes Data = {1, 5, 2, 0, 2, 3, 1, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The sequence number 0x1234 is the 4660 in `TimeLines`, and the date and time there are the other
// arguments. A change to these values has to be made in both places.
Bytes Body(BYTE type, const Bytes& data = Data)
{
    return ControllerBody(type, 0x1234, 12, 25, 99, 23, 59, 58, data);
}

// The header's lines after the event type's.
const std::string TimeLines =
    "\"Sequence Number \" = \"4660\"\n"
    "\"Month \" = \"12\"\n"
    "\"Date\" = \"25\"\n"
    "\"Year\" = \"99\"\n"
    "\"Hours\" = \"23\"\n"
    "\"Minutes\" = \"59\"\n"
    "\"Seconds\" = \"58\"";

// What one event type is expected to lay at field 10: the label of the field and the identifier of
// the map below it.
struct ChoiceCase {
    int type;
    const char* label;  // null: no field 10
    WORD childId;
    bool fits = true;  // false: the 28 bytes of data are shorter than the event's map
};

TEST(VarrowEventHdr, EventTypeChoosesTheEventData)
{
    // Several types share a map: 6, 7 and 24 use 138, 15 and 21 use 144, and 27 and 28 use 150.
    // Only the label tells them apart, and it is compared character by character, double spaces
    // included. Types 30 and 0xFF are left to `LinesOfTheHeader`.
    const ChoiceCase cases[] = {
        {0, "Unknown Event", 108},
        {1, "Scsi Event", 109, false},
        {2, "Port Event", 143, false},
        {3, "Parity Error Event", 135},
        {4, "Create Started Event", 136},
        {5, "Rebuild Started Event", 137},
        {6, "Create Completed Event", 138},
        {7, "Rebuild Completed Event", 138},
        {8, "Drop Drive Event", 139},
        {9, "Temperature Event", 140},
        {13, "Valication Conflict Event", 141},
        {14, "ScsiHost Event", 142, false},
        {15, "Reassign Block Event", 144},
        {16, "Internal environmental system  Event", 145},
        {21, "Forced error written Event", 144},
        {22, "Unexpected Port Interrupt Event", 146, false},
        {23, "Add Spare Started Event", 147},
        {24, "Add spare completed Event", 138},
        {25, "System Power up Event", 148},
        {26, "System Shutdown Event", 149},
        {27, "Redundant Controller Transmit Message Event", 150},
        {28, "Redundant Controller Receive Message Event", 150},
        {29, "Redundant Controller Status Change Error Event", 185},
        {31, "Redundant Controller Parity Error Action  Event", 186},
        {34, "Drive Validate Event", 187},
        {35, "SWAP_LE Event", 188},
        {36, "ValidationDegraded Event", 189, false},
        {10, nullptr, 0},
        {11, nullptr, 0},
        {12, nullptr, 0},
        {17, nullptr, 0},
        {20, nullptr, 0},
        {32, nullptr, 0},
        {33, nullptr, 0},
        {37, nullptr, 0},
        {0x80, nullptr, 0},
        {0xFE, nullptr, 0},
    };
    for (const ChoiceCase& c : cases) {
        Bytes body = Body(static_cast<BYTE>(c.type));
        CVarrowEventHdrMap map(body.data(), static_cast<DWORD>(body.size()));
        // The header itself is complete in each row, so validity here turns on the event's own
        // map: data too short for it makes the header map invalid as well.
        EXPECT_EQ(map.IsValid(), c.fits) << c.type;
        DataField* data = map.GetField(CVarrowEventHdrMap::idEventData);
        // Settles both cases at once: after this line `data` is non-null exactly when the row has
        // a label, so it can be used below the `continue`.
        ASSERT_EQ(data != nullptr, c.label != nullptr) << c.type;
        // Translated before the branch, so the types whose data is too short for their map go
        // through translation too.
        OwnedLines lines(map.Translate(nullptr));
        if (!c.label) {
            // The mark for the last line has to sit on the seconds, which shows that nothing
            // follows the header's own fields.
            EXPECT_TRUE(lines.Text().ends_with("\"Seconds\" = \"58\" ;last\n")) << c.type;
            continue;
        }
        EXPECT_STREQ(data->GetName(), c.label);
        // The fields before it take ten bytes: one each for version and type, two for the sequence
        // number and six for the date and time.
        EXPECT_EQ(data->GetFieldOffset(), 10u);
        ASSERT_NE(data->GetMap(), nullptr) << c.type;
        EXPECT_EQ(data->GetMap()->GetID(), c.childId) << c.type;
        // The map's own name must agree with the one that `GetMapName` finds for its identifier.
        EXPECT_STREQ(data->GetMap()->GetName(), GetMapName(c.childId)) << c.type;
    }
}

TEST(VarrowEventHdr, LinesOfTheHeader)
{
    struct LinesCase {
        BYTE type;
        std::string expected;
    };
    // Type 30 reads the first four bytes of `Data`, {1, 5, 2, 0}, as a little-endian number:
    // 0x00020501, or 132353. The same field appears twice, ahead of the version in hex and after
    // the seconds in decimal, so the order of the lines is not the order of the offsets.
    const LinesCase cases[] = {
        // The event type's name, then nothing for a type without event data.
        {11,
         "# \"Varrow Event header\"\n\"Event Log Version\" = \"1\"\n\"Event Type\" = \"Invalid\"\n" + TimeLines +
             " ;last\n"},
        // The parity-error event shows its data in hex before everything else, and in decimal last.
        {30,
         "# \"Varrow Event header\"\n"
         "\"Redundant Controller Parity Error Event\" = \"x00020501\"\n"
         "\"Event Log Version\" = \"1\"\n"
         "\"Event Type\" = \"Redundant Controller Parity Error Message\"\n" +
             TimeLines +
             "\n"
             "\"Redundant Controller Parity Error Event\" = \"132353\" ;last\n"},
        // The reserved event's data is one byte.
        {0xFF,
         "# \"Varrow Event header\"\n\"Event Log Version\" = \"1\"\n\"Event Type\" = \"Reserved\"\n" + TimeLines +
             "\n\"Reserved Event\" = \"01\" ;last\n"},
    };
    for (const LinesCase& c : cases) {
        Bytes body = Body(c.type);
        CVarrowEventHdrMap map(body.data(), static_cast<DWORD>(body.size()));
        OwnedLines lines(map.Translate(nullptr));
        EXPECT_EQ(lines.Text(), c.expected) << int(c.type);
    }
    Bytes reserved = Body(0xFF);
    CVarrowEventHdrMap map(reserved.data(), static_cast<DWORD>(reserved.size()));
    // 28 bytes follow the header, but the field takes just the first, the "01" in the expected
    // text above.
    EXPECT_EQ(map.GetField(CVarrowEventHdrMap::idEventData)->GetSize(), 1u);
}

TEST(VarrowEventHdr, HeaderThatEndsBeforeItsTypeHasNoEventData)
{
    // The type is the second byte, so lengths 0 and 1 cannot choose any event data. At 2 and 9 the
    // type is readable and field 10 is there, although the header is cut short and the map is
    // invalid.
    for (DWORD length : {0u, 1u, 2u, 9u}) {
        Bytes body = Body(4);
        // `body` keeps its full size and only the length passed to the map shrinks.
        CVarrowEventHdrMap map(body.data(), length);
        EXPECT_EQ(map.GetField(CVarrowEventHdrMap::idEventData) != nullptr, length >= 2) << length;
        EXPECT_FALSE(map.IsValid()) << length;
        OwnedLines lines(map.Translate(nullptr));
        // Even with no bytes at all, the first line is the map's header line. The comparison with
        // the whole constant requires all of its bits to be set.
        EXPECT_EQ(lines->flags & XLATE_MAP_HEADER, XLATE_MAP_HEADER);
    }
}

TEST(VarrowEventHdr, EntryMapLaysTheWholeTree)
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.items = {storagefixture::TextItem(9, "ARRAYHOST")};
    // Type 25 chooses the power-up map, and the six bytes after the header are its month, day,
    // year, hours, minutes and seconds.
    blueprint.body = Body(25, {7, 4, 99, 9, 15, 30});
    Bytes record = storagefixture::BuildStorageRecord(blueprint);
    // Compared with the record at the end of the test, to show that laying and translating the
    // maps changed nothing in it.
    const Bytes before = record;
    CVarrowEventMap entry(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_TRUE(entry.IsValid());

    // Each step goes from a field to the map laid over it. The null checks are fatal because the
    // next step uses the pointer.
    Layvex* storage = entry.GetField(CVarrowEventMap::idVstcHdr)->GetMap();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetID(), MAP_StorageHdr::MapId);
    Layvex* header = storage->GetField(static_cast<WORD>(MAP_StorageHdr::idEventBody))->GetMap();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetID(), CVarrowEventHdrMap::MapId);
    Layvex* powerUp = header->GetField(CVarrowEventHdrMap::idEventData)->GetMap();
    ASSERT_NE(powerUp, nullptr);
    EXPECT_STREQ(powerUp->GetName(), "Varrow Power up");

    // The power-up event shows its date and time but not its year.
    OwnedLines lines(powerUp->Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Varrow Power up\"\n"
              "\"Month\" = \"7\"\n"
              "\"Day\" = \"4\"\n"
              "\"Hours\" = \"9\"\n"
              "\"Minutes\" = \"15\"\n"
              "\"Seconds\" = \"30\" ;last\n");
    OwnedLines all(entry.Translate(nullptr));
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the text.
    EXPECT_EQ(all.Text().rfind("# \"Varrow Event\"\n# \"Storage Header\"\n", 0), 0u);
    // The controller's header must come directly after the computer name, with no line in between.
    EXPECT_NE(all.Text().find("\"Computer Name\" = \"ARRAYHOST\"\n# \"Varrow Event header\"\n"), std::string::npos);
    EXPECT_EQ(record, before);
}

TEST(VarrowRaidHdr, FieldsAndNamedCodes)
{
    // Eight fields of one byte each, in the order of the lines below: the second byte, 5, becomes
    // "Level 5" and the third, 2, becomes "Degraded".
    Bytes bytes = {0x01, 0x05, 0x02, 0x00, 0x02, 0x04, 0x01, 0x01};
    CVarrowRaidHdrMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    EXPECT_TRUE(map.IsValid());
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Varrow Raidset\"\n"
              "\"Raid Set\" = \"1\"\n"
              "\"Raid Level\" = \"Level 5\"\n"
              "\"Raid Set Status\" = \"Degraded\"\n"
              "\"Redundancy Group\" = \"0\"\n"
              "\"Member\" = \"2\"\n"
              "\"Number of Members\" = \"4\"\n"
              "\"Raid Set Partitions\" = \"1\"\n"
              "\"Number of Redundancy Groups\" = \"1\" ;last\n");
    // The third byte is the status, field 3 as fields count from 1, and 10 has no name.
    // Translating a single field gives its line alone, without the map's header line and marked as
    // the last.
    bytes[2] = 10;
    CVarrowRaidHdrMap invalid(bytes.data(), static_cast<DWORD>(bytes.size()));
    OwnedLines status(invalid.Translate(invalid.GetField(static_cast<WORD>(3))));
    EXPECT_EQ(status.Text(), "\"Raid Set Status\" = \"Invalid\" ;last\n");
}

}  // namespace
