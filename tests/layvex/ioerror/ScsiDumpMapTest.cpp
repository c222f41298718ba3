// The SCSI port and class driver dump records below an I/O error-log packet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/ScsiDumpDecoders.h"
#include "layvex/ioerror/ScsiDumpMaps.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"
#include "tests/layvex/ioerror/IOErrorPackets.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

// QuoteText is given a C string here, which lets the tests quote texts they have composed as
// std::string.
std::string Q(const std::string& text)
{
    return QuoteText(text.c_str());
}

// The "Error code" line of a port driver dump logged by `source` (null: the dump alone).
std::string PortErrorLine(const char* source, DWORD code)
{
    PacketFields fields;
    // Matches the four 32-bit words built below: path, target, logical unit and error code, with
    // the code at byte 12.
    fields.dumpSize = 16;
    std::vector<BYTE> dump = RecordBytes().U32(0).U32(5).U32(0).U32(code).Take();
    if (!source) {
        CSCSIPortDrvMap map(dump.data(), static_cast<DWORD>(dump.size()));
        OwnedLines line(map.Translate(map.GetField(static_cast<WORD>(4))));
        return line.Text();
    }
    // With a source, the dump is reached the way a record reaches it: through the packet's field
    // 14, whose map can look up to the source name. Without one, the map is laid straight on the
    // bytes.
    EventWithPacket event(source, Packet(fields, dump));
    Layvex* portMap = event.Packet()->GetField(static_cast<WORD>(14))->GetMap();
    // A missing dump map becomes a text that matches none of the expected lines, so the comparison
    // fails with a readable reason instead of a null dereference.
    if (!portMap)
        return "no port driver map";
    OwnedLines line(portMap->Translate(portMap->GetField(static_cast<WORD>(4))));
    return line.Text();
}

// The match on the source is case-sensitive but takes two spellings: "Ptl32fs2" and "ptl32fs2"
// give names, "PTL32FS2" gets the ordinary text. A dump with no source also gets the ordinary
// text. A code without a name, such as 11, reads "Invalid", and the blank at the end of
// "SP_REQUEST_TIMEOUT " belongs to the expected text.
TEST(ScsiPortDrvMap, ErrorCodeIsNamedOnlyForTheDriverThatLogsNames)
{
    EXPECT_EQ(PortErrorLine("Ptl32fs2", 1), "\"Error code\" = \"SP_BUS_PARITY_ERROR\" ;last\n");
    EXPECT_EQ(PortErrorLine("ptl32fs2", 7), "\"Error code\" = \"SP_REQUEST_TIMEOUT \" ;last\n");
    EXPECT_EQ(PortErrorLine("PTL32FS2", 1), "\"Error code\" = " + Q(ScsiPortErrorTexts::Lookup(1)) + " ;last\n");
    EXPECT_EQ(PortErrorLine("Disk", 4), "\"Error code\" = \"A connection to a LUN timed out\" ;last\n");
    EXPECT_EQ(PortErrorLine(nullptr, 1), "\"Error code\" = " + Q(ScsiPortErrorTexts::Lookup(1)) + " ;last\n");
    EXPECT_EQ(PortErrorLine("Ptl32fs2", 11), "\"Error code\" = \"Invalid\" ;last\n");
}

TEST(ScsiPortDrvMap, AddressUsesTheLowByteOfEachId)
{
    // The ids exceed one byte on purpose: 0x302 shows as path 0002 and 0x105 as id 0005 in the
    // combined address, while the TargetId line still prints the whole word, x00000105.
    std::vector<BYTE> dump = RecordBytes().U32(0x302).U32(0x105).U32(0x7).U32(1).Take();
    CSCSIPortDrvMap map(dump.data(), static_cast<DWORD>(dump.size()));
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \" Scsi and mini port driver\"\n"
              "\"PathId\" = \"SCSI-Path:0002 SCSI-ID:0005 SCSI-LUN:0007\"\n"
              "\"TargetId\" = \"x00000105\"\n"
              "\"Logical Unit Number\" = \"x00000007\"\n"
              "\"Error code\" = " +
                  Q(ScsiPortErrorTexts::Lookup(1)) + " ;last\n");
}

TEST(ScsiClassDrvMap, BitToHexShowsStatusAndSenseBitsButNotTheUnusedWord)
{
    std::vector<BYTE> dump = Dump(24);
    CSCSIClassDrvMap map(dump.data(), static_cast<DWORD>(dump.size()));
    // Places the map at 40 (0x28) in the dump. The first column is this base plus the field's
    // offset, so SRB at 0x10 is listed at 0x38. The gap between 0x30 and 0x38 is the unused word
    // at offset 12, which gets no line.
    ASSERT_TRUE(map.ComputeMapOffset(40));
    OwnedLines lines(map.TranslateBitToHex(nullptr));
    const std::string table = "                bit/s    len  value     field";
    // The bit rows split the words by byte: 0x0402 holds ScsiStatus 02 in bits 0-7 and SrbStatus
    // 04 in bits 8-15. In 0x00062900 the ASC is 0x29 and the key 6, read from the 16 bits that
    // also take in the reserved byte. The ASCQ in bits 0-7 is zero and has no row.
    EXPECT_EQ(lines.Text(),
              "# \"Scsi class driver\"\n"
              "\"PathId\" = \"x00000000\" | \"00000028\" \" 00000000\" \" 004\"\n"
              "\"TargetId\" = \"x00000005\" | \"0000002c\" \" 00000004\" \" 004\"\n"
              "\"Logical Unit Number\" = \"x00000000\" | \"00000030\" \" 00000008\" \" 004\"\n"
              "\"SRB\" = \"x00000402\" | \"00000038\" \" 00000010\" \" 004\" " +
                  Q(table + "\r\n                000-007  008  00000002  ScsiStatus" +
                    "\r\n                008-015  008  00000004  SrbStatus\r\n") +
                  "\n"
                  "\"SenseKey\" = \"x00062900\" | \"0000003c\" \" 00000014\" \" 004\" " +
                  Q(table + "\r\n                008-015  008  00000029  ASC" +
                    "\r\n                016-031  016  00000006  SenseKey\r\n") +
                  " ;last\n");
    OwnedLines display(map.Translate(nullptr));
    EXPECT_EQ(display.Text().find("Unused"), std::string::npos);
    OwnedLines tags(map.BuildAnalysisTags());
    EXPECT_EQ(tags.Text().find("Unused"), std::string::npos);
}

// The four sense bytes in record order, with the text their ASC and ASCQ must give and the key to
// look up.
struct SenseCase {
    std::vector<BYTE> bytes;  // ASCQ, ASC, sense key, reserved
    std::string asc;
    BYTE key;
};

TEST(ScsiClassDrvMap, SenseDataTextsAndTags)
{
    // The second row has its ASCQ, 0x93, written into the text as the component number. The third
    // has a pair without a text, which reads "Invalid" while the key is still looked up. In the
    // last, the key byte 0x20 is looked up whole, not cut to its low four bits.
    const SenseCase cases[] = {
        {{0x00, 0x29, 0x06, 0x00}, "Power on, Bus Reset, or Bus Device Reset occurred ", 6},
        {{0x93, 0x40, 0x04, 0x00}, "Diagnostic failure on component 93h ", 4},
        {{0x01, 0x7E, 0x0F, 0x00}, "Invalid", 0x0F},
        {{0x00, 0x00, 0x20, 0x00}, "No additional sense information ", 0x20},
    };
    for (const SenseCase& c : cases) {
        // Five words fill bytes 0-19, so the sense bytes appended next start at byte 20, where
        // field 6 reads them.
        std::vector<BYTE> dump = RecordBytes().U32(0).U32(1).U32(0).U32(0).U32(0x0001).Take();
        dump.insert(dump.end(), c.bytes.begin(), c.bytes.end());
        CSCSIClassDrvMap map(dump.data(), static_cast<DWORD>(dump.size()));
        DataField* sense = map.GetField(static_cast<WORD>(6));
        OwnedLines line(map.Translate(sense));
        EXPECT_EQ(line.Text(), "\"SenseKey\" = " + Q(c.asc) + " " + Q(SenseKeyTexts::Lookup(c.key)) + " ;last\n");

        Xlate* tag = new Xlate;
        tag->name = "SenseKey";
        // One tag goes in and three lines come out, in the byte order of the record: ASCQ, ASC,
        // SenseKey.
        TagSenseData(tag, sense);
        OwnedLines tags(tag);
        char expected[128];
        std::snprintf(expected,
                      sizeof expected,
                      "\"ASCQ\" = \"x%02x\"\n\"ASC\" = \"x%02x\"\n\"SenseKey\" = \"x%02x\"\n",
                      c.bytes[0],
                      c.bytes[1],
                      c.bytes[2]);
        EXPECT_EQ(tags.Text(), expected);
    }
}

TEST(ScsiDumpDecoders, SrbStatusNeedsItsOwnByteRows)
{
    struct Case {
        DWORD srb;
        BYTE scsi;
        BYTE status;
    };
    // The low byte is the SCSI status and the next one the SRB status: 0x0C18 gives 0x18 and 0x0C.
    // The status byte is looked up with its high bits in place, so 0x4402 looks for 0x44, not for
    // 0x04.
    for (const Case& c :
         {Case{0x0402, 0x02, 0x04}, Case{0x4402, 0x02, 0x44}, Case{0x8100, 0x00, 0x81}, Case{0x0C18, 0x18, 0x0C}}) {
        std::vector<BYTE> dump = RecordBytes().U32(0).U32(0).U32(0).U32(c.srb).U32(30).Take();
        CSCSIPortDrvEvt15Map map(dump.data(), static_cast<DWORD>(dump.size()));
        OwnedLines line(map.Translate(map.GetField(static_cast<WORD>(4))));
        EXPECT_EQ(line.Text(),
                  "\"SRB \" = " + Q(ScsiStatusTexts::Lookup(c.scsi)) + " " + Q(SrbStatusTexts::Lookup(c.status)) +
                      " ;last\n");
    }
    EXPECT_STREQ(SrbStatusTexts::Lookup(0x44), "Invalid") << "queue frozen besides a status finds no row";
}

TEST(ScsiDumpDecoders, FieldsOutsideTheRecordGetNoValue)
{
    // These 14 bytes hold the three address words and half of the unused word at offset 12. The
    // 0x0402 there would look like a status pair if it were read as the SRB, which starts at byte
    // 16.
    std::vector<BYTE> dump = RecordBytes().U32(0).U32(5).U32(0).U16(0x0402).Take();
    CSCSIClassDrvMap map(dump.data(), static_cast<DWORD>(dump.size()));
    EXPECT_FALSE(map.IsValid());
    OwnedLines lines(map.Translate(nullptr));
    // Fields that lie beyond the end keep their line but show the bare name, with no value.
    EXPECT_EQ(lines.Text(),
              "# \"Scsi class driver\"\n"
              "\"PathId\" = \"SCSI-Path:0000 SCSI-ID:0005 SCSI-LUN:0000\"\n"
              "\"TargetId\" = \"x00000005\"\n"
              "\"Logical Unit Number\" = \"x00000000\"\n"
              "\"SRB\"\n"
              "\"SenseKey\" ;last\n");
    // For a field outside the record the tag must come back untouched: no value and no further
    // tags chained to it.
    Xlate tag;
    TagSenseData(&tag, map.GetField(static_cast<WORD>(6)));
    EXPECT_EQ(tag.next, nullptr);
    EXPECT_EQ(tag.values, nullptr);
}

}  // namespace
