// The recogniser's record kinds, their boundary lengths, and the roads the front ends take over it.
#include <gtest/gtest.h>

#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/NTHdr.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"
#include "tests/support/evt/EvtFixture.h"

namespace {

// Writes the length first, LfLe at byte 4 and the length again at the end. The length must be at
// least 12, or the count of zeros wraps around.
std::vector<BYTE> NtRecord(DWORD length)
{
    RecordBytes record;
    record.U32(length).Text("LfLe", false).Zeros(length - 12).U32(length);
    return record.Take();
}

// Sets only the marker bytes: 0xFFF9 at 4 with the low byte first, 3 at 34 and the header size 96
// at 35. The length must be at least 36, so the 35-byte case builds 36 and hands over fewer.
std::vector<BYTE> NrvHeader(DWORD length)
{
    std::vector<BYTE> bytes(length);
    bytes[4] = 0xF9;
    bytes[5] = 0xFF;
    bytes[34] = 3;
    bytes[35] = 96;
    return bytes;
}

// 1995-05-09, 1975-05-22.
constexpr DWORD TIME_1995 = 800000000;
// Both times are positive as signed 32-bit numbers, so the 1975 row is refused for its age and not
// for its sign.
constexpr DWORD TIME_1975 = 170000000;

// Validity lands at byte 8, version at 10 and time at 12. These fixed fields end at 16, so the
// length must not be smaller.
std::vector<BYTE> UnixHeader(DWORD length, BYTE validity, WORD version, DWORD time)
{
    RecordBytes header;
    header.U16(static_cast<WORD>(length)).Zeros(6).U8(validity).U8(0).U16(version).U32(time);
    header.Zeros(length - header.Size());
    return header.Take();
}

// The length stored at byte 8 is a separate argument, so that a row can make it disagree with the
// real size.
std::vector<BYTE> CommonEventHeader(DWORD length, DWORD lengthAt8)
{
    RecordBytes header;
    header.U32(0xFFFFFFFE).U32(124).U32(lengthAt8).Zeros(length - 12);
    return header.Take();
}

struct KindCase {
    const char* what;
    std::vector<BYTE> bytes;
    DWORD length;  // handed over; never more than the bytes
    RawEventKind kind;
};

class RecogniserKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(RecogniserKinds, TakesTheFirstKindThatMatches)
{
    // A copy, because the map is given a non-const pointer to the bytes.
    KindCase c = GetParam();
    EXPECT_EQ(RecogniseRawEvent(c.bytes.data(), c.length), c.kind) << c.what;

    MAP_Data map(c.bytes.data(), c.length);
    DataField* field = map.FirstField(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetID(), static_cast<WORD>(c.kind)) << c.what;
    // Indexed by the kind's number, so the order must follow RawEventKind. A 0 means that no child
    // map is expected, as for Unrecognized, which is 6.
    const WORD childIds[] = {0, 2, 5, 6, 3, 72, 0};
    const WORD wanted = childIds[static_cast<WORD>(c.kind)];
    if (wanted) {
        ASSERT_NE(field->GetMap(), nullptr) << c.what;
        EXPECT_EQ(field->GetMap()->GetID(), wanted) << c.what;
    } else {
        // Unrecognized data still gets a field, and it spans the full length handed over.
        EXPECT_EQ(field->GetMap(), nullptr) << c.what;
        EXPECT_STREQ(field->GetName(), "Unrecognized Data");
        EXPECT_EQ(field->GetLength(), c.length);
    }
}

// Carries the console leader at 0 and LfLe at 4 within 48 bytes, so the result shows which of the
// two is tested first.
std::vector<BYTE> StorageThatAlsoSaysLfLe()
{
    RecordBytes record;
    record.U32(0xFFFFFFFD).Text("LfLe", false).U32(48).Zeros(36);
    return record.Take();
}

// Appends zeros but leaves the length words alone, so a record of 0x60 arrives as 0x64 bytes and
// no longer ends in its own length.
std::vector<BYTE> Padded(std::vector<BYTE> bytes, std::size_t more)
{
    bytes.resize(bytes.size() + more);
    return bytes;
}

// Writes the value low byte first. All four bytes from `at` on must lie inside the buffer.
std::vector<BYTE> WithWord(std::vector<BYTE> bytes, std::size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
    return bytes;
}

// Many rows sit on either side of a limit: 36 bytes make an NRV header and 35 do not, and a UNIX
// header may have 65520 bytes (0xFFF0) but not 65524 (0xFFF4). The common event header is refused
// when its stored length, 0x91, differs from the 0x90 handed over.
INSTANTIATE_TEST_SUITE_P(
    Table,
    RecogniserKinds,
    ::testing::Values(
        KindCase{"console leader before LfLe", StorageThatAlsoSaysLfLe(), 48, RawEventKind::StorageConsole},
        KindCase{"console leader, 4 bytes", {0xFD, 0xFF, 0xFF, 0xFF}, 4, RawEventKind::StorageConsole},
        KindCase{"console leader, 3 bytes", {0xFD, 0xFF, 0xFF}, 3, RawEventKind::Unrecognized},
        KindCase{"NT record of 0x60", NtRecord(0x60), 0x60, RawEventKind::NtEventLog},
        KindCase{"NT record handed over as 0x64", Padded(NtRecord(0x60), 4), 0x64, RawEventKind::Unrecognized},
        KindCase{"NT record of 8 bytes", NtRecord(12), 8, RawEventKind::Unrecognized},
        KindCase{"NRV header of 36", NrvHeader(36), 36, RawEventKind::NrvHeader},
        KindCase{"NRV header of 35", NrvHeader(36), 35, RawEventKind::Unrecognized},
        KindCase{"UNIX header of 1995", UnixHeader(0x40, 1, 6, TIME_1995), 0x40, RawEventKind::UnixHeader},
        KindCase{"UNIX header of 1975", UnixHeader(0x40, 1, 6, TIME_1975), 0x40, RawEventKind::Unrecognized},
        KindCase{"UNIX header, version 7", UnixHeader(0x40, 1, 7, TIME_1995), 0x40, RawEventKind::Unrecognized},
        KindCase{"UNIX header, validity 2", UnixHeader(0x40, 2, 6, TIME_1995), 0x40, RawEventKind::Unrecognized},
        KindCase{"UNIX header, negative time", UnixHeader(0x40, 0, 0, 0x80000000), 0x40, RawEventKind::Unrecognized},
        KindCase{"UNIX header, nonzero at 28",
                 WithWord(UnixHeader(0x40, 0, 0, TIME_1995), 28, 1),
                 0x40,
                 RawEventKind::Unrecognized},
        KindCase{"UNIX header above 65520", UnixHeader(0xFFF4, 0, 0, TIME_1995), 0xFFF4, RawEventKind::Unrecognized},
        KindCase{"UNIX header of 65520", UnixHeader(0xFFF0, 0, 0, TIME_1995), 0xFFF0, RawEventKind::UnixHeader},
        KindCase{"common event header", CommonEventHeader(0x90, 0x90), 0x90, RawEventKind::CommonEventHeader},
        KindCase{"common event header, other length", CommonEventHeader(0x90, 0x91), 0x90, RawEventKind::Unrecognized},
        KindCase{"empty buffer", {}, 0, RawEventKind::Unrecognized}));

// A null pointer with length 0 must still produce a field, numbered like other unrecognized data.
TEST(Recogniser, MapWithoutDataIsUnrecognizedOfLengthZero)
{
    MAP_Data map(static_cast<BYTE*>(nullptr), 0);
    DataField* field = map.FirstField(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetID(), 6);
    EXPECT_EQ(field->GetLength(), 0u);
    EXPECT_EQ(field->GetMap(), nullptr);
}

std::vector<BYTE> EventRecord(bool utf16)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = 41;
    blueprint.eventId = 0x40AB0101;
    blueprint.type = 2;
    blueprint.source = "Srv";
    blueprint.computer = "HOST";
    blueprint.strings = {"one"};
    blueprint.data = {1, 2, 3, 4, 5};
    blueprint.utf16 = utf16;
    return evtfixture::BuildRecord(blueprint);
}

// Going through the raw data map must give the same text as building the header map directly. The
// search with rfind from position 0 matches only at the very start.
TEST(Recogniser, TranslationStartsWithTheHeaderMapsLines)
{
    std::vector<BYTE> record = EventRecord(false);
    MAP_Data data(record.data(), static_cast<DWORD>(record.size()));
    MAP_NTHdr header(record.data(), static_cast<DWORD>(record.size()));
    OwnedLines viaData(data.Translate(nullptr));
    OwnedLines direct(header.Translate(nullptr));
    EXPECT_EQ(viaData.Text(), direct.Text());
    EXPECT_EQ(viaData.Text().rfind("# \"NT Header\"\n", 0), 0u);
}

// The hex dump of the GUI and the command line: offsets from 0 over the header map, bit-to-hex lines.
TEST(Recogniser, HexDumpRoadGivesTheRecordsBitToHexLines)
{
    std::vector<BYTE> record = EventRecord(false);
    // Allocated by hand so that the order of release is explicit: the text is copied out first,
    // then the lines go, and the data map that supplied the header goes last.
    auto* data = new MAP_Data(record.data(), static_cast<DWORD>(record.size()));
    Layvex* header = data->FirstField(0)->GetMap();
    ASSERT_NE(header, nullptr);
    // The offsets have to be computed before the call that prints them.
    ASSERT_TRUE(header->ComputeMapOffset(0));
    Xlate* lines = header->TranslateBitToHex(nullptr);
    const std::string text = LineText(lines);
    BitBucket(lines);
    delete data;

    // Each line ends in the field's offset and byte length. HOST takes 5 bytes at 0x3c because its
    // NUL counts. The empty SID has length 0 and so shares offset 0x44 with the strings; "one"
    // takes 4 bytes there, which puts the event data at 0x48.
    EXPECT_EQ(text,
              "# \"NT Header\"\n"
              "\"Record Number\" = \"x00000029\" | \"00000008\" \" 00000008\" \" 004\"\n"
              "\"Computer Name\" = \"HOST\" | \"0000003c\" \" 0000003c\" \" 005\"\n"
              "\"Source Name\" = \"Srv\" | \"00000038\" \" 00000038\" \" 004\"\n"
              "\"User SID\" = \"\" | \"00000044\" \" 00000044\" \" 000\"\n"
              "\"Event ID\" = \"x40ab0101\" | \"00000014\" \" 00000014\" \" 004\"\n"
              "\"Event Type\" = \"x0002\" | \"00000018\" \" 00000018\" \" 002\"\n"
              "\"Event Category\" = \"x0000\" | \"0000001c\" \" 0000001c\" \" 002\"\n"
              "\"Time Generated\" = \"x00000000\" | \"0000000c\" \" 0000000c\" \" 004\"\n"
              "\"Time Written\" = \"x00000000\" | \"00000010\" \" 00000010\" \" 004\"\n"
              "\"Strings\" = \"one\" | \"00000044\" \" 00000044\" \" 004\"\n"
              "\"Event Data\" = \"0102030405\" | \"00000048\" \" 00000048\" \" 005\" ;last\n");
}

}  // namespace
