// The storage driver's event data: the packet's fixed part, the fail-safe lock with its status names
// and sense code, the two sense layouts.
#include <gtest/gtest.h>

#include <string>

#include "layvex/headers/StorageDriverMaps.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/storage/ScsiEventFixture.h"

namespace {

using storagefixture::Bytes;

// The packet's lines: the pad and the error code and value last.
const std::string PacketLines =
    "\"Major Function Code\" = \"x03\"\n"
    "\"Retry Count\" = \"x01\"\n"
    "\"Size of Dump Data\" = \"x0018\"\n"
    "\"Number of Strings\" = \"x0000\"\n"
    "\"String Offset\" = \"x0038\"\n"
    "\"Event Category\" = \"x0000\"\n"
    "\"Final Status\" = \"xc000009c\"\n"
    "\"Sequence Number\" = \"x0000002a\"\n"
    "\"I/O Control Code\" = \"x00000000\"\n"
    "\"Device Offset\" = \"x0000000000001000\"\n"
    "\"Pad\" = \"x0000\"\n"
    "\"Error Code\" = \"xc0070006\"\n"
    "\"Unique Error Value\" = \"x00001234\" ;last\n";

TEST(StorageDriverMaps, FailSafeLockLinesAndTags)
{
    Bytes data = storagefixture::FailSafeLockData();
    // The expected text rests on these two bytes: the qualifier 01 at 60 and the code 04 at 61
    // together select the "becoming ready" wording.
    ASSERT_EQ(data[60], 0x01);
    ASSERT_EQ(data[61], 0x04);
    MAP_QZHFailSafeLock map(data.data(), static_cast<DWORD>(data.size()));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetSize(), 64u);
    // The packet takes 40 bytes, so the first field of the lock's own part starts at offset 40.
    EXPECT_EQ(map.GetField(MAP_QZHFailSafeLock::idScsiData)->GetSize(), 40u);
    EXPECT_EQ(map.GetField(MAP_QZHFailSafeLock::idHostBus)->GetFieldOffset(), 40u);

    // PacketLines keeps its own ;last marker even here, where more lines follow, because the
    // packet is a list nested in the lock's list.
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"FailSafe Locked\"\n"
              "\"Error Code\" = \"x0000000b\"\n" +
                  PacketLines +
                  "\"Host SCSI Bus Number\" = \"1\"\n"
                  "\"Host Bus SCSI Id\" = \"3\"\n"
                  "\"Host Bus LUN\" = \"0\"\n"
                  "\"SCSI Status\" = \"x02\" | \"Check Condition\"\n"
                  "\"SRB Status\" = \"x84\" | \"Error\"\n"
                  "\"ASCQ\" = \"ASC:04 ASCQ:01 Logical Unit is in process of becoming ready \"\n"
                  "\"Sense Key\" = \"x02\" | \"Not Ready\" ;last\n");
    // The tags leave out the packet, the error code and both status bytes. The code pair, one
    // named line above, becomes two plain decimal values, 1 and 4.
    OwnedLines tags(map.BuildAnalysisTags());
    EXPECT_EQ(tags.Text(),
              "# \"FailSafe Locked\"\n"
              "\"Host SCSI Bus Number\" = \"1\"\n"
              "\"Host Bus SCSI Id\" = \"3\"\n"
              "\"Host Bus LUN\" = \"0\"\n"
              "\"ASCQ\" = \"1\"\n"
              "\"ASC\" = \"4\"\n"
              "\"Sense Key\" = \"2\" ;last\n");
}

TEST(StorageDriverMaps, StatusNames)
{
    struct StatusCase {
        WORD field;
        BYTE value;
        const char* name;
    };
    const StatusCase cases[] = {
        {MAP_QZHFailSafeLock::idSrbStatus, 0x84, "Error"},    // the sense-valid flag does not count
        {MAP_QZHFailSafeLock::idSrbStatus, 0x41, "Success"},  // nor does the queue-frozen flag
        {MAP_QZHFailSafeLock::idSrbStatus, 0x0C, "??"},
        {MAP_QZHFailSafeLock::idSrbStatus, 0x23, "Error Recovery"},
        {MAP_QZHFailSafeLock::idSrbStatus, 0x3F, "??"},
        {MAP_QZHFailSafeLock::idScsiStatus, 0x02, "Check Condition"},
        {MAP_QZHFailSafeLock::idScsiStatus, 0x01, "??"},
        {MAP_QZHFailSafeLock::idScsiStatus, 0x30, "ACA Active"},
        {MAP_QZHFailSafeLock::idSenseKey, 15, "??"},
        {MAP_QZHFailSafeLock::idSenseKey, 14, "Miscompare"},
        {MAP_QZHFailSafeLock::idSenseKey, 0, "No Sense"},
    };
    for (const StatusCase& c : cases) {
        // Fresh bytes for each case keep a value set by an earlier one from showing up in the
        // next.
        Bytes data = storagefixture::FailSafeLockData();
        MAP_QZHFailSafeLock map(data.data(), static_cast<DWORD>(data.size()));
        DataField* field = map.GetField(c.field);
        // The byte is changed after the map was built, which works because the map reads the
        // buffer when it translates and not before.
        data[field->GetFieldOffset()] = c.value;
        OwnedLines line(map.Translate(field));
        // Stops the test before bitTexts[0] is read when no name was produced.
        ASSERT_EQ(line->bitTextCount, 1) << c.field << " " << int(c.value);
        EXPECT_STREQ(line->bitTexts[0], c.name) << c.field << " " << int(c.value);
    }
}

// One buffer serves both maps: the 40-byte packet and one more byte, 4. The loaded form prints
// that byte as the count of units. The other form also covers all 41 bytes but prints no line for
// the extra one, so its text ends with the packet.
TEST(StorageDriverMaps, LoadAndNotLoadShowThePacket)
{
    Bytes data = storagefixture::DiskDriverPacket();
    data.push_back(4);
    MAP_QZHLoad load(data.data(), static_cast<DWORD>(data.size()));
    OwnedLines loaded(load.Translate(nullptr));
    EXPECT_EQ(loaded.Text(),
              "# \"QZHDISK Loaded\"\n" + PacketLines + "\"Count of Logical Unit Numbers\" = \"4\" ;last\n");
    MAP_QZHNotLoad notLoad(data.data(), static_cast<DWORD>(data.size()));
    EXPECT_EQ(notLoad.GetSize(), 41u);
    OwnedLines notLoaded(notLoad.Translate(nullptr));
    EXPECT_EQ(notLoaded.Text(), "# \"QZHDISK Not Loaded\"\n" + PacketLines);
}

// Lines and tags show the same bytes differently: the error code is x70 in the lines and 112 in
// the tags, and the pair 11/00 is one named line but two tags. Only the tags have a heading, and
// they omit the additional length and the command-specific bytes.
TEST(StorageDriverMaps, StandardSenseData)
{
    Bytes sense = storagefixture::SenseData();
    MAP_QZHSenseData2 map(sense.data(), static_cast<DWORD>(sense.size()));
    EXPECT_EQ(map.GetSize(), 18u);
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "\"Error Code\" = \"x70\"\n"
              "\"Segment Number\" = \"0\"\n"
              "\"Sense Key\" = \"x03\"\n"
              "\"Info Bytes\" = \"00001234\"\n"
              "\"Additional Sense Length\" = \"10\"\n"
              "\"Command Specific Info\" = \"00000000\"\n"
              "\"ASC\" = \"ASC:11 ASCQ:00 Unrecovered read error \"\n"
              "\"FRU Code\" = \"x00\"\n"
              "\"Sense Key Specific\" = \"800000\"\n");
    OwnedLines tags(map.BuildAnalysisTags());
    EXPECT_EQ(tags.Text(),
              "# \"Sense Data Config 2\"\n"
              "\"Error Code\" = \"112\"\n"
              "\"Segment Number\" = \"0\"\n"
              "\"Sense Key\" = \"3\"\n"
              "\"Info Bytes\" = \"00001234\"\n"
              "\"ASC\" = \"x11\"\n"
              "\"ASCQ\" = \"x00\"\n"
              "\"FRU Code\" = \"x00\"\n"
              "\"Sense Key Specific\" = \"800000\"\n");
}

TEST(StorageDriverMaps, ControllerSenseDataNamesItsCodePair)
{
    Bytes sense = storagefixture::SenseData();
    sense[12] = 0x04;
    sense[13] = 0x01;
    // The controller layout stops after byte 13, so 14 of the fixture's bytes are enough: the code
    // lies at 12 and the qualifier at 13.
    MAP_QZHSenseData1 map(sense.data(), 14);
    EXPECT_EQ(map.GetSize(), 14u);
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "\"Error Code\" = \"x70\"\n"
              "\"Sense Key\" = \"x03\"\n"
              "\"Additional Sense Length\" = \"10\"\n"
              "\"ASC\" = \"ASC:04 ASCQ:01 Logical Unit is in process of becoming ready \"\n");
    // The code pair is decimal here, 4 and 1, while the standard layout's tags give it in hex.
    OwnedLines tags(map.BuildAnalysisTags());
    EXPECT_EQ(tags.Text(),
              "# \"Sense Data Config 1\"\n"
              "\"QZH_Error_Code\" = \"112\"\n"
              "\"QZH_Sense_Key\" = \"3\"\n"
              "\"Additional_Sense_Len\" = \"10\"\n"
              "\"ASC\" = \"4\"\n"
              "\"ASCQ\" = \"1\"\n");

    // The qualifier lies beyond the data: the code's line gets no value.
    MAP_QZHSenseData1 cut(sense.data(), 13);
    // Thirteen bytes still hold the code at 12. The line is returned all the same, so its value
    // count can be read.
    OwnedLines asc(cut.Translate(cut.GetField(static_cast<WORD>(7))));
    EXPECT_EQ(asc->valueCount, 0);
}

}  // namespace
