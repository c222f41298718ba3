// NT I/O error-log packets: layout, dump-data choice, field decoders and the SCSI error test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/IOErrorSets.h"
#include "layvex/ioerror/IOErrorlogMap.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"
#include "tests/layvex/ioerror/IOErrorPackets.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

// Quotes expected values with the same function the library offers, so texts from the lookup
// tables need no hand-written escaping.
std::string Q(const std::string& text)
{
    return QuoteText(text.c_str());
}

// Gives the lines of the packet's fixed part. Only the dump size, the error name and the unique
// value vary; the rest matches the constants written by Packet and the defaults of PacketFields,
// so a change there must be repeated here. The error name and the unique value are quoted here, so
// they are passed in bare.
std::string PacketLines(const std::string& dumpSize, const std::string& errorName, const std::string& unique)
{
    return "# \" IO error\"\n"
           "\"Major Function Code\" = \"IRP_MJ_INTERNAL_DEVICE_CONTROL\"\n"
           "\"Retry Count\" = \"x02\"\n"
           "\"Dump Data Size\" = \"" +
           dumpSize +
           "\"\n"
           "\"NumberOfStrings\" = \"x0001\"\n"
           "\"String Offset\" = \"x0040\"\n"
           "\"Event Catagory\" = \"x0003\"\n"
           "\"Error Code\" = " +
           Q(errorName) +
           "\n"
           "\"Unique Error Value\" = " +
           Q(unique) +
           "\n"
           "\"Final status\" = \"xc0000185\"\n"
           "\"Sequence Number\" = \"x00000007\"\n"
           "\"IO control code\" = \"x002d1400\"\n"
           "\"Device offset\" = \"x0000000000001000\"\n";
}

// Matches the first three words of Dump: path 0, target 5, LUN 0. The PathId line shows all three
// numbers together, and the target and LUN then follow on their own lines.
const std::string AddressLines =
    "\"PathId\" = \"SCSI-Path:0000 SCSI-ID:0005 SCSI-LUN:0000\"\n"
    "\"TargetId\" = \"x00000005\"\n"
    "\"Logical Unit Number\" = \"x00000000\"\n";

// The dumps hold the word 0x0402: its low byte 0x02 is looked up as the SCSI status and the next
// byte 0x04 as the SRB status, in that order.
std::string SrbValues()
{
    return Q(ScsiStatusTexts::Lookup(0x02)) + " " + Q(SrbStatusTexts::Lookup(0x04));
}

// `expected` is the full text of the packet, and `what` only labels a failure.
struct DumpCase {
    const char* what;
    PacketFields fields;
    std::string expected;
};

class PacketTranslation : public ::testing::TestWithParam<DumpCase> {};

TEST_P(PacketTranslation, PacketAndDumpLines)
{
    const DumpCase& c = GetParam();
    // One number sets both the size written in the packet and the length of the dump, so the two
    // can't disagree.
    std::vector<BYTE> packet = Packet(c.fields, Dump(c.fields.dumpSize));
    // Kept to show that neither building the map nor translating it changes the caller's packet.
    const std::vector<BYTE> before = packet;
    CIOErrorlogMap map(packet.data(), static_cast<DWORD>(packet.size()));
    EXPECT_TRUE(map.IsValid());
    // A null field asks for the lines of the whole packet, its dump included.
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(), c.expected) << c.what;
    EXPECT_EQ(packet, before);
}

// The short initialisers set code, unique value and dump size and leave the major function and
// retry count at their defaults. In the 24-byte dump the bytes 00 29 06 are qualifier, code and
// sense key, so the line joins the text for 29/00 with that of key 6. The 8-byte dump keeps only
// path 0 and target 5, hence the hex 0000000005000000.
INSTANTIATE_TEST_SUITE_P(
    Dumps,
    PacketTranslation,
    ::testing::Values(DumpCase{"16-byte port driver dump",
                               {0xC004000B, 0x101, 16},
                               PacketLines("x0010", "IO_ERR_CONTROLLER_ERROR", ClassDriverErrorTexts::Lookup(0x101)) +
                                   "# \" Scsi and mini port driver\"\n" + AddressLines +
                                   "\"Error code\" = " + Q(ScsiPortErrorTexts::Lookup(1)) + " ;last\n"},
                      DumpCase{"20-byte time-out dump",
                               {0xC004000F, 0x101, 20},
                               PacketLines("x0014", "IO_ERR_NOT_READY ", "Byte0-1:0101 Byte2-3:0000") +
                                   "# \"Scsi port driver event 15\"\n" + AddressLines + "\"SRB \" = " + SrbValues() +
                                   "\n\"Timeout Value\" = \"x0000000a\" ;last\n"},
                      DumpCase{"24-byte class driver dump",
                               {0xC004000B, 0x101, 24},
                               PacketLines("x0018", "IO_ERR_CONTROLLER_ERROR", ClassDriverErrorTexts::Lookup(0x101)) +
                                   "# \"Scsi class driver\"\n" + AddressLines + "\"SRB\" = " + SrbValues() +
                                   "\n\"SenseKey\" = \"Power on, Bus Reset, or Bus Device Reset occurred \" " +
                                   Q(SenseKeyTexts::Lookup(6)) + " ;last\n"},
                      DumpCase{"a dump of no known layout shows as hex",
                               {0xC0040003, 0x00020001, 8},
                               PacketLines("x0008", "IO_ERR_CONFIGURATION_ERROR", "Byte0-1:0001 Byte2-3:0002") +
                                   "\"body\" = \"0000000005000000\" ;last\n"}),
    [](const ::testing::TestParamInfo<DumpCase>& info) { return "Case" + std::to_string(info.index); });

TEST(IOErrorlogMap, AnalysisTagsOfAClassDriverPacket)
{
    // The default fields already state a dump size of 24, which is why they go with Dump(24).
    std::vector<BYTE> packet = Packet({}, Dump(24));
    CIOErrorlogMap map(packet.data(), static_cast<DWORD>(packet.size()));
    OwnedLines tags(map.BuildAnalysisTags());
    // The tags hold raw values instead of texts, some decimal and some hex: the unique value 0x101
    // appears as 257, the error code as xc004000b. The sense bytes, one line in the translation,
    // are three tags here in the order they are stored.
    EXPECT_EQ(tags.Text(),
              "# \" IO error\"\n"
              "\"Major Function Code\" = \"15\"\n"
              "\"Retry Count\" = \"2\"\n"
              "\"Dump Data Size\" = \"x0018\"\n"
              "\"NumberOfStrings\" = \"x0001\"\n"
              "\"String Offset\" = \"x0040\"\n"
              "\"Event Catagory\" = \"x0003\"\n"
              "\"Error Code\" = \"xc004000b\"\n"
              "\"Unique Error Value\" = \"257\"\n"
              "\"Final status\" = \"xc0000185\"\n"
              "\"Sequence Number\" = \"x00000007\"\n"
              "\"IO control code\" = \"x002d1400\"\n"
              "\"Device offset\" = \"x0000000000001000\"\n"
              "# \"Scsi class driver\"\n"
              "\"PathId\" = \"x00000000\"\n"
              "\"TargetId\" = \"x00000005\"\n"
              "\"Logical Unit Number\" = \"x00000000\"\n"
              "\"SRB\" = \"x00000402\"\n"
              "\"ASCQ\" = \"x00\"\n"
              "\"ASC\" = \"x29\"\n"
              "\"SenseKey\" = \"x06\" ;last\n");
}

TEST(IOErrorlogMap, FixedPartLayout)
{
    std::vector<BYTE> packet = Packet({}, Dump(24));
    CIOErrorlogMap map(packet.data(), static_cast<DWORD>(packet.size()));
    struct Place {
        WORD id;
        DWORD offset;
        DWORD length;
    };
    // The fixed part ends with field 13 at 32 + 8 = 40, which is where field 14, the dump, begins.
    for (const Place& p :
         {Place{1, 0, 1}, Place{3, 2, 2}, Place{8, 12, 4}, Place{12, 28, 4}, Place{13, 32, 8}, Place{14, 40, 24}}) {
        DataField* field = map.GetField(p.id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetFieldOffset(), p.offset) << p.id;
        EXPECT_EQ(field->GetSize(), p.length) << p.id;
    }
    EXPECT_EQ(map.GetField(static_cast<WORD>(12))->GetInt(), 0x2D1400u);
    EXPECT_EQ(map.GetField(static_cast<WORD>(13))->GetInt(), 0x1000u);
}

// `childId` is the id of the map expected on the dump field. `scsiIOError` is the separate answer
// of the static test for the same bytes.
struct ChoiceCase {
    DWORD errorCode;
    WORD dumpSize;
    WORD childId;  // 0: no child
    bool scsiIOError;
};

TEST(IOErrorlogMap, DumpLayoutAndScsiErrorTestByCodeAndSize)
{
    // The two answers do not follow from each other: 0xC0040009 with 24 bytes has no layout but
    // counts as a SCSI error, and 0xC0040004 with 20 bytes has layout 192 but does not count. The
    // size matters as much as the code: 0xC004000B counts with 16 or 24 bytes and not with 20.
    const ChoiceCase cases[] = {
        {0xC004000B, 24, 191, true},  {0xC004000B, 16, 190, true},  {0xC004000B, 20, 0, false},
        {0xC0040009, 20, 192, false}, {0xC0040009, 16, 190, true},  {0xC0040009, 24, 0, true},
        {0xC0040003, 16, 190, true},  {0xC0040003, 24, 191, true},  {0xC0040003, 20, 0, false},
        {0xC004000F, 20, 192, true},  {0xC004000F, 24, 191, true},  {0xC0040004, 20, 192, false},
        {0xC0040006, 24, 191, true},  {0xC0040006, 16, 0, true},    {0xC0040021, 24, 191, true},
        {0xC004009C, 16, 190, false}, {0xC0040023, 24, 191, false}, {0xC0040000, 16, 190, false},
        {0xC0040005, 32, 0, false},
    };
    for (const ChoiceCase& c : cases) {
        PacketFields fields;
        fields.errorCode = c.errorCode;
        fields.dumpSize = c.dumpSize;
        // The dump is all zeros, since only the error code and the size are meant to decide here.
        std::vector<BYTE> packet = Packet(fields, std::vector<BYTE>(c.dumpSize, 0));
        const std::vector<BYTE> before = packet;
        CIOErrorlogMap map(packet.data(), static_cast<DWORD>(packet.size()));
        Layvex* child = map.GetField(static_cast<WORD>(14))->GetMap();
        // A dump field without a map is compared as id 0.
        EXPECT_EQ(child ? child->GetID() : 0, c.childId) << std::hex << c.errorCode << " / " << std::dec << c.dumpSize;
        EXPECT_EQ(CIOErrorlogMap::isScsiIOError(packet.data(), static_cast<DWORD>(packet.size())), c.scsiIOError)
            << std::hex << c.errorCode << " / " << std::dec << c.dumpSize;
        EXPECT_EQ(packet, before);
    }
}

TEST(IOErrorlogMap, ScsiErrorTestNeedsTheErrorCodeInsideTheData)
{
    std::vector<BYTE> packet = Packet({}, Dump(24));
    // The error code takes bytes 12 to 15, so 16 bytes are the least that will do and 15 give
    // false. A null pointer gives false whatever length comes with it. At 16 the dump itself lies
    // outside the data, and the answer is still true.
    EXPECT_FALSE(CIOErrorlogMap::isScsiIOError(nullptr, 64));
    EXPECT_FALSE(CIOErrorlogMap::isScsiIOError(packet.data(), 15));
    EXPECT_TRUE(CIOErrorlogMap::isScsiIOError(packet.data(), 16));
}

// `source` is the event's source name, which together with the error code selects the table that
// explains the unique value.
struct UniqueCase {
    const char* source;  // null: a top-level packet
    DWORD errorCode;
    DWORD uniqueValue;
    std::string expected;
};

TEST(IOErrorlogMap, UniqueErrorValueBySourceAndErrorCode)
{
    // For 0xC0040006 the values 80010102 and, from Disk, 00000102 give the same text, while 0103
    // is unknown. A code without a table shows the two halves, low one first: 80010102 becomes
    // 0102 and 8001. The case of a name counts for some drivers: Aic78xx has texts of its own, but
    // aic78xx gets the same text as a packet with no source.
    const UniqueCase cases[] = {
        {nullptr, 0xC0040006, 0x80010102, "Recovered Error occurred. See ASC/ASCQ"},
        {nullptr, 0xC0040005, 0x80010102, "Byte0-1:0102 Byte2-3:8001"},
        {nullptr, 0xC0040006, 0x00000103, "unknown error:0103"},
        {nullptr, 0xC0040007, 0x00010100, "Medium Error (unreadable block of data). See ASC/ASCQ"},
        {nullptr, 0xC0040007, 0x00000101, "unknown error:0101"},
        {nullptr, 0xC0040004, 0x00000105, "Could not create device object"},
        {nullptr, 0xC0040009, 0x00000102, PortTimeoutTexts::Lookup(0x102)},
        {nullptr, 0xC0040009, 0x00000103, "Invalid"},
        {nullptr, 0xC004000B, 0x00000103, ClassDriverErrorTexts::Lookup(0x103)},
        {"Disk", 0xC0040006, 0x00000102, "Recovered Error occurred. See ASC/ASCQ"},
        {"ql10wnt", 0xC0040006, 0x00000102, "Recovered Error occurred. See ASC/ASCQ"},
        {"Ql10wnt", 0xC0040006, 0x00000003, "Transport\tUnspecified transports errors were encountered "},
        {"Aic78xx",
         0xC0040009,
         0x000D0005,
         "Tag Rejected by target A SCSI target (05) returned the queue full "
         "message in response to a tag command. The SCSI specific data in the "
         "queue tag."},
        {"aic78xx", 0xC0040009, 0x00000102, PortTimeoutTexts::Lookup(0x102)},
        {"Ptlfcalm", 0xC004000B, 0x00000409, "A Laser Fault was detected"},
        {"ptlfcalm", 0xC004000B, 0xCCCC0002, PtlfcalmErrorTexts::Lookup(0xCCCC0002)},
        {"ptl32fs2", 0xC004000B, 0x0000000B, "Request Timeout"},
        {"Ptl32fs2", 0xC004000B, 0x00000099, "Invalid"},
    };
    for (const UniqueCase& c : cases) {
        PacketFields fields;
        fields.errorCode = c.errorCode;
        fields.uniqueValue = c.uniqueValue;
        std::vector<BYTE> packet = Packet(fields, Dump(24));
        // Both owners are declared outside the branches so that the packet's map lives until the
        // end of the pass; `map` only borrows it from whichever was filled.
        std::unique_ptr<CIOErrorlogMap> top;
        std::unique_ptr<EventWithPacket> event;
        Layvex* map = nullptr;
        if (c.source) {
            event = std::make_unique<EventWithPacket>(c.source, packet);
            map = event->Packet();
        } else {
            top = std::make_unique<CIOErrorlogMap>(packet.data(), static_cast<DWORD>(packet.size()));
            map = top.get();
        }
        ASSERT_NE(map, nullptr) << (c.source ? c.source : "top-level");
        // Only field 9 is translated. Being the single line of the result it ends in ;last, which
        // it does not do within a whole packet.
        OwnedLines line(map->Translate(map->GetField(static_cast<WORD>(9))));
        EXPECT_EQ(line.Text(), "\"Unique Error Value\" = " + Q(c.expected) + " ;last\n")
            << (c.source ? c.source : "top-level") << " " << std::hex << c.errorCode << " " << c.uniqueValue;
    }
}

TEST(IOErrorlogMap, TruncatedPacketsShowOnlyWhatTheyHold)
{
    std::vector<BYTE> packet = Packet({}, Dump(24));
    // The error code ends at 16: without it the unique value has no line and no dump is chosen.
    std::vector<BYTE> fifteen(packet.begin(), packet.begin() + 15);
    // The error code needs bytes 12 to 15 and the last is gone, so its line is left with a name
    // and no value.
    CIOErrorlogMap shortMap(fifteen.data(), 15u);
    EXPECT_FALSE(shortMap.IsValid());
    OwnedLines lines(shortMap.Translate(nullptr));
    EXPECT_EQ(lines.Text().find("Unique Error Value"), std::string::npos);
    EXPECT_NE(lines.Text().find("\"Error Code\"\n"), std::string::npos) << "a line without a value";
    // The dump field itself is still there; it just has no map.
    EXPECT_EQ(shortMap.GetField(static_cast<WORD>(14))->GetMap(), nullptr);

    // The dump is cut after the target id: its later fields have no values.
    std::vector<BYTE> cut(packet.begin(), packet.begin() + 48);
    // 48 bytes are the 40 of the fixed part and two dump words, path and target. PathId loses its
    // value although its own word is present, because its text also shows the LUN, which is cut
    // off.
    CIOErrorlogMap cutMap(cut.data(), 48u);
    OwnedLines cutLines(cutMap.Translate(nullptr));
    EXPECT_NE(cutLines.Text().find("\"PathId\"\n\"TargetId\" = \"x00000005\"\n\"Logical Unit Number\"\n"),
              std::string::npos)
        << cutLines.Text();
}

// Answers for each field the library asks about, recognised by its name. 0xC004000F with a dump
// size of 20 is the pair that selects layout 192; other fields get 0. The names must equal those
// of the map's fields, or the packet would be built from zeros.
ULONGLONG TemplatePacket(DataField* field)
{
    const std::string name = field->GetName();
    if (name == "Error Code")
        return 0xC004000F;
    if (name == "Dump Data Size")
        return 20;
    return 0;
}

TEST(IOErrorlogMap, NewPacketTakesItsCodesFromTheTemplateHook)
{
    // The hook must be set before the map is constructed, since the dump layout is already chosen
    // when the constructor returns. It is shared by all fields, so it is taken out again at once,
    // before an assertion could end the test and leave it in place for the next ones.
    DataField::SetGetIntCallBack(TemplatePacket);
    CIOErrorlogMap packet(static_cast<BYTE*>(nullptr), 0u);
    DataField::SetGetIntCallBack(nullptr);
    Layvex* dump = packet.GetField(static_cast<WORD>(14))->GetMap();
    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(dump->GetID(), 192);
    BYTE* written = nullptr;
    DWORD length = 0;
    ASSERT_TRUE(packet.MapToBuffer(&written, &length));
    std::vector<BYTE> bytes(written, written + length);
    delete[] written;
    // 40 bytes of fixed part and the 20-byte dump chosen through the hook.
    EXPECT_EQ(length, 60u);
    // The written bytes are put through the static test to show that the code and dump size really
    // reached the buffer, not just the map.
    EXPECT_TRUE(CIOErrorlogMap::isScsiIOError(bytes.data(), length));
}

TEST(IOErrorSets, Membership)
{
    // Names are matched with their case: Disk is known and DISK is not. An empty name is not known
    // either.
    CScsiDrvNames drivers;
    EXPECT_TRUE(drivers.IsKnown("dlt"));
    EXPECT_TRUE(drivers.IsKnown("dltTape"));
    EXPECT_TRUE(drivers.IsKnown("Ql10wnt"));
    EXPECT_FALSE(drivers.IsKnown("DISK"));
    EXPECT_FALSE(drivers.IsKnown(""));
    // A copied set must answer lookups as well as the one it was made from.
    CScsiDrvNames copy = drivers;
    EXPECT_TRUE(copy.IsKnown("Disk"));

    CJQDevices devices;
    EXPECT_TRUE(devices.IsKnown("qzhService"));
    EXPECT_FALSE(devices.IsKnown("qzhservice"));

    CIOEventIds ids;
    // Event ids are signed, so 0xC0040022 has to be cast and goes in as a negative number. A
    // negative id is therefore not refused as such: this one is an I/O event, -100 is not. Among
    // the small ids 1 is accepted, while 0 and 35 are not.
    EXPECT_TRUE(ids.isIOEvent(static_cast<LONG>(0xC0040022)));
    EXPECT_TRUE(ids.isIOEvent(1));
    EXPECT_FALSE(ids.isIOEvent(35));
    EXPECT_FALSE(ids.isIOEvent(0));
    EXPECT_FALSE(ids.isIOEvent(-100));
}

}  // namespace
