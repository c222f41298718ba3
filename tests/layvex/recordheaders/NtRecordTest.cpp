// The NT event record map: layout, narrowing of UTF-16 names on a private copy, and its display lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "layvex/framework/MapFactory.h"
#include "layvex/framework/MapIds.h"
#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/NTFieldText.h"
#include "layvex/headers/NTHdr.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"

namespace {

// Passing nullptr asks for the lines of the whole map, heading included; a field pointer gives the
// line of that field alone.
std::string LinesOf(Layvex& map)
{
    OwnedLines lines(map.Translate(nullptr));
    return lines.Text();
}

// Expected for the 8-bit and the UTF-16 form alike. The times are in UTC: 900000000 seconds is
// 16:00:00 on 9 July 1998. The record's generated time also has its top bit set, which must not
// change the result. The event id 0xC0A70006 shows as 6, its low 16 bits.
const char* const DISK_EVENT_LINES =
    "# \"NT Header\"\n"
    "\"Record Number\" = \"7\"\n"
    "\"Computer Name\" = \"SERVER1\"\n"
    "\"Source Name\" = \"Disk\"\n"
    "\"User Name\" = \"SYSTEM\"\n"
    "\"Event ID\" = \"6\"\n"
    "\"Event Type\" = \"Error\"\n"
    "\"Event Category\" = \"3\"\n"
    "\"Time Generated\" = \"16:00:00 07/09/1998\"\n"
    "\"Time Written\" = \"16:01:00 07/09/1998\"\n"
    "\"Brief Description of Event:\" = \"\\n  (no description available)\\n\"\n"
    "\"Event Data\" = \"deadbeef0102\" ;last\n";

TEST(NtRecord, EightBitRecordShowsItsFields)
{
    std::vector<BYTE> record = Record(DiskEvent(), false);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(LinesOf(map), DISK_EVENT_LINES);
}

TEST(NtRecord, Utf16RecordGivesTheSameLinesAndLeavesTheCallersBytes)
{
    const std::vector<BYTE> original = Record(DiskEvent(), true);
    // The maps get this copy while original stays untouched for the comparison at the end. Each
    // map lives in its own block, so that layout, translation, analysis tags and destruction are
    // all over before the bytes are compared.
    std::vector<BYTE> record = original;
    {
        MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
        EXPECT_EQ(LinesOf(map), DISK_EVENT_LINES);
        EXPECT_EQ(StringsOf(map.GetField(19)), (std::vector<std::string>{"0", "x"}));
        OwnedLines tags(map.BuildAnalysisTags());
        OwnedLines hex(map.TranslateBitToHex(nullptr));
    }
    {
        MAP_Data map(record.data(), static_cast<DWORD>(record.size()));
        EXPECT_EQ(LinesOf(map), DISK_EVENT_LINES);
    }
    EXPECT_EQ(record, original);
}

TEST(NtRecord, Utf16NamesRunningIntoTheSidAreNotNarrowed)
{
    std::vector<BYTE> record = Record(DiskEvent(), true);
    // The source name starts at offset 56, so its UTF-16 characters D, i and s lie at 56, 58 and
    // 60, and the SID now starts at the s. Left as UTF-16 but read as 8-bit text, field 16 is D,
    // ended by that character's zero high byte, and field 17 starts at 58 and reads i.
    PutWord(record, 44, 60);  // the SID begins inside the source name
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_EQ(FirstStringOf(map.GetField(16)), "D");
    EXPECT_EQ(FirstStringOf(map.GetField(17)), "i");
    // A clone lays out a private copy of its buffer again, and frees each once.
    std::unique_ptr<Layvex> clone(map.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(FirstStringOf(clone->GetField(16)), "D");
}

// Narrowing reads the strings no further than the event data: the string that crosses it is cut.
TEST(NtRecord, Utf16StringsStopAtTheEventData)
{
    std::vector<BYTE> record = Record(DiskEvent(), true);
    const DWORD strings = DWORD{record[36]} | DWORD{record[37]} << 8;  // "String Offset"
    // In UTF-16 the string 0 takes bytes 0 to 3 with its terminator, x takes 4 and 5, and its own
    // terminator 6 and 7. The event data now start at 6, so x has no terminator before them.
    PutWord(record, 52, strings + 6);  // "Data Offset" inside the terminator of the second string
    PutWord(record, 48, 8);
    // Taken before the map exists. The eight bytes start with the terminator that the data now
    // share, so a narrowing that wrote beyond the start of the data would show up in the last
    // comparison.
    const std::vector<BYTE> data(record.begin() + strings + 6, record.begin() + strings + 14);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    EXPECT_EQ(StringsOf(map.GetField(19)), (std::vector<std::string>{"0", "x"}));
    DataField* eventData = map.GetField(20);
    ASSERT_TRUE(eventData->IsValid());
    EXPECT_EQ(std::vector<BYTE>(eventData->GetData(), eventData->GetData() + 8), data);
}

TEST(NtRecord, ChildOfAForeignParentNarrowsItsOwnCopy)
{
    const std::vector<BYTE> original = Record(DiskEvent(), true);
    std::vector<BYTE> outer(8 + original.size());
    std::copy(original.begin(), original.end(), outer.begin() + 8);
    const std::vector<BYTE> before = outer;

    struct Holder : public Layvex {
        // BuildLayvex is called from this constructor and not left to the base class, because a
        // virtual call made while the base is being constructed would not reach the DefineFields
        // below.
        Holder(BYTE* data, DWORD length) : Layvex(50, data, length) { BuildLayvex(this); }
        bool DefineFields() override
        {
            DataField* field = nullptr;
            AddField(1, "Head", DataFieldType::bytes, 8, nullptr);
            AddField(2, "Record", DataFieldType::map, &field);
            if (field)
                NewChildMap<MAP_NTHdr>(field, this);
            return true;
        }
    } holder(outer.data(), static_cast<DWORD>(outer.size()));
    Layvex* child = holder.GetField(2)->GetMap();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(LinesOf(*child), DISK_EVENT_LINES);
    // Translating the holder as well puts the comparison below after a second pass that starts
    // from the parent.
    OwnedLines lines(holder.Translate(nullptr));
    EXPECT_EQ(outer, before);
}

// Built by the factory as the child of a field, the record map and the recogniser narrow as well.
TEST(NtRecord, ChildrenByTheFactoryNarrowTheirNames)
{
    for (WORD id : {MapIds::MAP_NTHdr, MapIds::MAP_Data}) {
        const std::vector<BYTE> original = Record(DiskEvent(), true);
        std::vector<BYTE> record = original;
        const auto size = static_cast<DWORD>(record.size());
        LambdaMap parent(record.data(), size, [size](LambdaMap& m) { m.Add(1, "Record", DataFieldType::map, size); });
        Layvex* child = MapField(parent.GetField(static_cast<WORD>(1)), id, false);
        ASSERT_NE(child, nullptr) << id;
        // For MAP_NTHdr the child is itself the map looked for, while for MAP_Data the NT record
        // sits below it. GetMap covers both, because the search includes the map it starts from.
        Layvex* nt = GetMap(child, MapIds::MAP_NTHdr);
        ASSERT_NE(nt, nullptr) << id;
        EXPECT_EQ(LinesOf(*nt), DISK_EVENT_LINES) << id;
        EXPECT_EQ(StringsOf(nt->GetField(19)), (std::vector<std::string>{"0", "x"})) << id;
        EXPECT_EQ(record, original) << id;
    }
}

// A record without its signature shows it, in the map's own copy; a clone carries it.
TEST(NtRecord, MissingSignatureIsFilledInTheMapsOwnCopy)
{
    std::vector<BYTE> record = Record(DiskEvent(), false);
    PutWord(record, 4, 0);
    const std::vector<BYTE> before = record;
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    // In little-endian order this number is the bytes 4C 66 4C 65, which read LfLe. The caller's
    // record must still hold zeros there.
    EXPECT_EQ(map.GetField(MAP_NTHdr::idReserved)->GetInt(), 0x654C664Cu);
    EXPECT_EQ(LinesOf(map), DISK_EVENT_LINES);
    EXPECT_EQ(record, before);
    std::unique_ptr<Layvex> clone(map.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(std::string(clone->GetData() + 4, clone->GetData() + 8), "LfLe");
}

TEST(NtRecord, LookupsAndSmallDecoders)
{
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    // Type 3 has no name of its own and falls back to question marks, where type 1 shows as Error.
    blueprint.type = 3;
    // Just the top bit is set. It is dropped for display, which leaves 0 seconds and so the first
    // moment of 1970.
    blueprint.timeGenerated = 0x80000000u;
    std::vector<BYTE> record = Record(blueprint, false);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));

    EXPECT_STREQ(map.GetField(2)->GetName(), "Reserved");
    EXPECT_EQ(map.GetField(2)->GetLength(), 4u);
    EXPECT_NE(map.GetField("reserved flags"), nullptr);
    // The field keeps all 32 bits of the event id; the reduction to 6 happens in the display line.
    EXPECT_EQ(map.GetField(6)->GetInt(), 0xC0A70006u);

    OwnedLines type(map.Translate(map.GetField(7)));
    EXPECT_EQ(type.Text(), "\"Event Type\" = \"???\" ;last\n");
    OwnedLines time(map.Translate(map.GetField(4)));
    EXPECT_EQ(time.Text(), "\"Time Generated\" = \"00:00:00 01/01/1970\" ;last\n");
}

// "Length" that cannot end the record: the trailing length keeps its place after the data.
TEST(NtRecord, LengthOutsideTheRecordDoesNotMoveTheTrailer)
{
    // 40 is shorter than the 56 fixed bytes of an event record, and 0x1000 lies beyond its end. In
    // both cases the trailing length has to be found in the last four bytes of the buffer.
    for (DWORD length : {DWORD{40}, DWORD{0x1000}}) {
        std::vector<BYTE> record = Record(DiskEvent(), false);
        const DWORD size = static_cast<DWORD>(record.size());
        PutWord(record, 0, length);
        MAP_NTHdr map(record.data(), size);
        DataField* trailer = nullptr;
        for (DataList* node = map.GetFieldList(); node; node = node->next)
            if (node->field->GetID() == 21)
                trailer = node->field;
        ASSERT_NE(trailer, nullptr);
        EXPECT_EQ(trailer->GetFieldOffset(), size - 4) << length;
    }
}

// A User SID offset that is misaligned and points past the record leaves the SID not laid out: every
// later layout of the record lays it out again, and must give the same fields, sizes and lines.
std::string Snapshot(Layvex& map)
{
    std::string out = std::to_string(map.GetComputedSize()) + " " + std::to_string(map.GetSize()) + ":";
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        out += " " + std::to_string(node->field->GetID()) + "@" + std::to_string(node->field->GetFieldOffset()) + "+" +
               std::to_string(node->field->GetSize()) + (node->field->IsValid() ? "" : "!");
    // Runs after the fields are written down and before the lines are made, so its effect shows in
    // the lines and in the next snapshot.
    map.ComputeMapOffset(0);
    return out + "\n" + OwnedLines(map.Translate(nullptr)).Text() + OwnedLines(map.TranslateBitToHex(nullptr)).Text();
}

TEST(NtRecord, SidPastTheRecordLaysOutAgainTheSame)
{
    for (const bool utf16 : {false, true}) {
        std::vector<BYTE> record = Record(DiskEvent(), utf16);
        const DWORD size = static_cast<DWORD>(record.size());
        PutWord(record, 44, size + 2);
        MAP_NTHdr map(record.data(), size);
        EXPECT_FALSE(map.GetField(18)->IsValid());
        const std::string once = Snapshot(map);
        // The return values do not matter: the calls are repeated for their side effects, and any
        // drift they cause would make the second snapshot differ.
        for (int again = 0; again < 3; ++again) {
            map.GetSize();
            map.ComputeFields();
        }
        EXPECT_EQ(Snapshot(map), once) << utf16;
        int aligns = 0;
        for (DataList* node = map.GetFieldList(); node; node = node->next)
            aligns += node->field->GetID() == ALIGN_FIELD_ID;
        // Laying out again must reuse the alignment field. One more per pass would make this count
        // grow with the number of layouts.
        EXPECT_EQ(aligns, 1) << once;
    }
}

struct SidCase {
    const char* what;
    std::vector<BYTE> sid;
    const char* shown;
};

// Each case replaces the SID of the disk event and leaves the rest, then compares the user name
// line alone. Text other than N/A needs a well-formed SID and an account for it.
class UserName : public ::testing::TestWithParam<SidCase> {};

TEST_P(UserName, ChecksTheSidBeforeTheLookup)
{
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    blueprint.sid = GetParam().sid;
    std::vector<BYTE> record = Record(blueprint, false);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    OwnedLines line(map.Translate(map.GetField(18)));
    EXPECT_EQ(line.Text(), std::string("\"User Name\" = \"") + GetParam().shown + "\" ;last\n") << GetParam().what;
}

// Builds a SID by hand, so that its head can claim something that the sub-authority bytes, all
// zero, do not match.
std::vector<BYTE> Sid(std::vector<BYTE> head, std::size_t subAuthorityBytes)
{
    head.resize(head.size() + subAuthorityBytes, 0);
    return head;
}

// A SID has a revision byte, a count byte, six authority bytes and four bytes per sub-authority.
// The bad cases break one rule at a time: revision 2 has the right 12 bytes for its count, and 16
// sub-authorities have their full 64 bytes but exceed the limit of 15. A count of 3 needs 20 bytes
// where the field has 16, and a single byte does not even hold the count.
INSTANTIATE_TEST_SUITE_P(Table,
                         UserName,
                         ::testing::Values(SidCase{"well-known account", evtfixture::MakeSid(5, {18}), "SYSTEM"},
                                           SidCase{"no account", evtfixture::MakeSid(5, {21, 1, 2, 3, 500}), "N/A"},
                                           SidCase{"no SID", {}, "N/A"},
                                           SidCase{"revision 2", Sid({2, 1, 0, 0, 0, 0, 0, 5}, 4), "N/A"},
                                           SidCase{"16 sub-authorities", Sid({1, 16, 0, 0, 0, 0, 0, 5}, 64), "N/A"},
                                           SidCase{"count past the field", Sid({1, 3, 0, 0, 0, 0, 0, 5}, 8), "N/A"},
                                           SidCase{"one byte", {1}, "N/A"}));

}  // namespace

namespace {

// A record built from templates carries its signature and lengths, and reads back as an NT record.
TEST(NtRecord, RecordBuiltFromTemplatesIsRecognised)
{
    // Without a buffer the map has no record to read, so its fields come from their templates.
    MAP_NTHdr built(static_cast<BYTE*>(nullptr), 0);
    BYTE* bytes = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(built.MapToBuffer(&bytes, &size));
    std::vector<BYTE> record(bytes, bytes + size);
    // MapToBuffer allocates the buffer and the caller frees it. That is done right after the copy,
    // before an ASSERT can leave the test.
    delete[] bytes;
    // 56 fixed bytes and the 4 bytes of the trailing length, with no names, strings or data
    // between them.
    ASSERT_EQ(size, 60u);
    EXPECT_EQ(std::string(record.begin() + 4, record.begin() + 8), "LfLe");

    MAP_Data data(record.data(), size);
    EXPECT_EQ(data.FirstField(0)->GetID(), 1);
}

// Building the event data again does not narrow the private copy a second time.
TEST(NtRecord, NamesAreNarrowedOnce)
{
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    // Narrowed, this name is the bytes 41 00. It still has a zero second byte, as UTF-16 text
    // does, so the bytes alone do not tell that the work is done.
    blueprint.source = "A";
    blueprint.computer = "";
    std::vector<BYTE> record = Record(blueprint, true);
    MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
    // The constructor has already laid the record out; this second call has to leave the narrowed
    // copy as it is.
    map.BuildEventData();
    EXPECT_EQ(FirstStringOf(map.GetField(16)), "A");
    EXPECT_EQ(FirstStringOf(map.GetField(17)), "");
    EXPECT_EQ(StringsOf(map.GetField(19)), (std::vector<std::string>{"0", "x"}));
}

}  // namespace
