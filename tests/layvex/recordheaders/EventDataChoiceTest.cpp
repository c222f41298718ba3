// The child of "Event Data": chosen by source name and event code, else by the data's first bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/headers/NTEventData.h"
#include "layvex/headers/NTHdr.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

// The body is 44 bytes long before the four closing zeros and 48 with them, so the second and
// third words agree with the real sizes.
std::vector<BYTE> StorageConsoleData()
{
    RecordBytes body;
    body.U32(0xFFFFFFFD).U32(44).U32(48).U16(1).U16(0).U32(0).U16(2).U16(0).U32(9).U32(0).U64(0).U32(0);
    body.Zeros(4);
    return body.Take();
}

// The zeros fill up to 128 bytes, the value of the third word, so the data is as long as it
// claims.
std::vector<BYTE> CommonHeaderData()
{
    RecordBytes body;
    body.U32(0xFFFFFFFE).U32(124).U32(128).Zeros(128 - 12);
    return body.Take();
}

// There is no marker word as in the two bodies above. Both leading words hold the full size of 136
// bytes.
std::vector<BYTE> ExtendedHeaderData()
{
    RecordBytes body;
    body.U32(136).U32(136).Zeros(136 - 8);
    return body.Take();
}

// The first quadword is the sum of the two after it: 24 + 0x1111 = 0x1129. The 24 is also the
// whole size in bytes, so a change to one value means adjusting the sum.
std::vector<BYTE> FruData()
{
    RecordBytes body;
    body.U64(24 + 0x1111).U32(24).U32(0).U64(0x1111);
    return body.Take();
}

// An I/O error-log packet: bad block (code 7) with a 16-byte dump.
std::vector<BYTE> IoErrorPacket()
{
    // The error code lies at offset 12 and the dump at 40. The dump's 16 bytes end at 56, which is
    // the 0x38 written in the fourth field.
    RecordBytes packet;
    packet.U8(0x0F).U8(0).U16(16).U16(0).U16(0x38).U16(0).U16(0).U32(0xC0040007).U32(0).U32(0).U32(1);
    packet.U32(0).U64(0).Zeros(16);
    return packet.Take();
}

// One row of the table: the record's source, event code and data, then the expected choice and the
// child expected from it.
struct ChoiceCase {
    const char* what;
    const char* source;
    DWORD eventId;
    std::vector<BYTE> data;
    // The map chosen for the data, or 0 when nothing matches.
    WORD mapId;
    // The id the built child carries in place of mapId, or 0 when it keeps its own. Seek error is
    // map 71 renamed to 74, so the child reports 74.
    WORD renameId;
    // Expected both from the choice and from BuildEventData, which must agree.
    bool result;
    WORD builtId;  // the child built now, 0 = none
    const char* builtName;
};

class EventDataChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(EventDataChoiceTable, ChoosesAndBuilds)
{
    const ChoiceCase& c = GetParam();
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    blueprint.source = c.source;
    blueprint.eventId = c.eventId;
    blueprint.data = c.data;
    std::vector<BYTE> record = Record(blueprint, false);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));

    // The choice is checked by itself before the child is built, so a failure shows whether
    // choosing or building went wrong.
    const EventDataChoice choice = ChooseEventData(&map);
    EXPECT_EQ(choice.mapId, c.mapId) << c.what;
    EXPECT_EQ(choice.renameId, c.renameId) << c.what;
    EXPECT_EQ(choice.result, c.result) << c.what;
    EXPECT_EQ(map.BuildEventData(), c.result) << c.what;

    // Field 20 is "Event Data", and its map is the child under test.
    Layvex* child = map.GetField(20)->GetMap();
    // Rows with builtId 0 have no name to compare: their builtName is null and must not reach the
    // string check.
    if (c.builtId) {
        ASSERT_NE(child, nullptr) << c.what;
        EXPECT_EQ(child->GetID(), c.builtId) << c.what;
        EXPECT_STREQ(child->GetName(), c.builtName) << c.what;
    } else {
        EXPECT_EQ(child, nullptr) << c.what;
    }
}

// Some rows work as pairs. "QZHDISK" with 0xC0070006 must act like the driver's small code 6, so
// neither letter case nor the high bits count. The common header data gives nothing under the disk
// driver but map 3 under "ZvrErSvc", since that driver's events do not go through the general data
// tests. The storage service gets its map even for three meaningless bytes.
INSTANTIATE_TEST_SUITE_P(
    Table,
    EventDataChoiceTable,
    ::testing::Values(
        ChoiceCase{"disk driver, seek error with high bits",
                   "QZHDISK",
                   0xC0070006,
                   {1, 2, 3, 4},
                   71,
                   74,
                   true,
                   74,
                   "I/O Seek Error"},
        ChoiceCase{"disk driver, fail-safe lock", "qzhdisk", 0x100, {}, 71, 0, true, 71, "FailSafe Locked"},
        ChoiceCase{"disk driver, loaded", "qzhdisk", 0, {}, 69, 0, true, 69, "QZHDISK Loaded"},
        ChoiceCase{"disk driver, not loaded", "qzhdisk", 1, {}, 70, 0, true, 70, "QZHDISK Not Loaded"},
        ChoiceCase{"disk driver, packet alone", "qzhdisk", 2, {}, 73, 0, true, 73, "Common SCSI Data"},
        ChoiceCase{"disk driver, bad block", "qzhdisk", 7, {}, 71, 75, true, 75, "I/O Bad Block"},
        ChoiceCase{"disk driver, controller error", "qzhdisk", 11, {}, 71, 76, true, 76, "I/O Controller Error"},
        ChoiceCase{"disk driver, not ready", "qzhdisk", 15, {}, 71, 77, true, 77, "I/O Not Ready"},
        ChoiceCase{"disk driver, recovered via ECC", "qzhdisk", 33, {}, 71, 78, true, 78, "I/O Recovered Via ECC"},
        ChoiceCase{
            "disk driver, console record", "qzhdisk", 5, StorageConsoleData(), 72, 0, true, 72, "Storage Header"},
        ChoiceCase{"disk driver, other data: no data tests", "qzhdisk", 5, CommonHeaderData(), 0, 0, false, 0, nullptr},
        ChoiceCase{"storage service, any data", "ZozorEveze", 1, {9, 9, 9}, 72, 0, true, 72, "Storage Header"},
        ChoiceCase{"storage service", "qzhService", 1, StorageConsoleData(), 72, 0, true, 72, "Storage Header"},
        ChoiceCase{"storage agent", "QZH22-1", 1, StorageConsoleData(), 72, 0, true, 72, "Storage Header"},
        ChoiceCase{"test event", "QZTTest", 1, {}, 102, 0, true, 102, "Sorvik NT Test"},
        ChoiceCase{"I/O error packet", "Cdrom", 0xC0040007, IoErrorPacket(), 193, 0, true, 193, " IO error"},
        ChoiceCase{"system FRU frame", "ZvrErSvc", 1, FruData(), 7, 0, true, 7, "System FRU"},
        ChoiceCase{"common event header", "ZvrErSvc", 1, CommonHeaderData(), 3, 0, true, 3, "Common Event Header"},
        ChoiceCase{"old extended header", "ZvrErSvc", 1, ExtendedHeaderData(), 4, 0, true, 4, "Old Extended Header"},
        ChoiceCase{
            "nothing matches", "ZvrErSvc", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 0, false, 0, nullptr}));

TEST(EventData, TestEventShowsItsSentencesAndItsTag)
{
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    blueprint.source = "QZTTest";
    // The data is emptied so that the source name alone must lead to the child.
    blueprint.data = {};
    std::vector<BYTE> record = Record(blueprint, false);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    Layvex* test = map.GetField(20)->GetMap();
    ASSERT_NE(test, nullptr);
    OwnedLines lines(test->Translate(nullptr));
    // The sentences are expected as three values of one line with an empty name, broken at these
    // exact places.
    EXPECT_EQ(lines.Text(),
              "\"\" = \"This is a test event to test the Auto Analysis & Notification\" "
              "\"features.  It was generated from the 'Test' button of the\" "
              "\"Automatic Analysis & Notification Manager control panel applet.\" ;last\n");
    OwnedLines tags(test->BuildAnalysisTags());
    // The tag's name is in capitals while its value keeps the spelling used in the record.
    EXPECT_EQ(tags.Text(), "# \"Sorvik NT Test\"\n\"QZTTEST\" = \"QZTTest\" ;last\n");
}

// Data lying partly beyond the buffer is tested only on the bytes inside it.
TEST(EventData, DataTestsReadOnlyInsideTheBuffer)
{
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    blueprint.source = "ZvrErSvc";
    // With a true length this source and data give the common event header, as in the table. The
    // missing child below is therefore due to the length alone.
    blueprint.data = CommonHeaderData();
    std::vector<BYTE> record = Record(blueprint, false);
    PutWord(record, 48, 0x7FFFFFF0);  // "Data Length" far past the record
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    const EventDataBytes bytes = ReadableEventData(&map);
    // The end of the readable bytes may equal the end of the map but not pass it, whatever the
    // length field claims.
    EXPECT_LE(bytes.data + bytes.size, map.GetData() + map.GetMapSize());
    // Data that cannot be read in full gets no child, although its first bytes would match.
    EXPECT_EQ(map.GetField(20)->GetMap(), nullptr);
}

}  // namespace
