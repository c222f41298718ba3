// The root translation: the header fields of the record and the dispatch of its data by source.
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

using namespace toolkit_test;

namespace {

// Stand-ins for translators of other libraries, recording what they were called with.
struct Call {
    std::string name;
    DWORD length = 0;
    void* map = nullptr;
};
// Shared state, because the fakes are plain functions called through addresses in the map and have
// no object to record into. SetUp clears it for each test, and a test that translates several
// records clears it again between them.
std::vector<Call> g_calls;
// What each Fake returns. 1 reports the data as translated, 0 as not translated, which makes the
// dispatcher add a hex dump. SetUp puts it back to 1, so a test that sets 0 does not affect the
// next one.
int g_fakeResult = 1;

// One function per name, so each instantiation has its own address for the map and knows under
// which name it was called. Name has to be an array with static storage, not a literal, to serve
// as a template argument.
template <const char* Name>
int Fake(void*, void* map, DWORD length, CEvtInfo& info, WORD, DWORD)
{
    g_calls.push_back({Name, length, map});
    // Leaves a visible line holding the translator's name, so a test can check the order of its
    // output against a hex dump that follows.
    AddILV(info, 0, FID_FREE_TEXT, 0, CString(Name), CString(), CField::TEXT);
    return g_fakeResult;
}
int Throwing(void*, void*, DWORD, CEvtInfo&, WORD, DWORD)
{
    // Thrown as a CString by value, so a handler has to catch that type. No field is added first,
    // which lets the test expect exactly the header fields afterwards.
    throw CString("broken");
}

constexpr char kFruTable[] = "Translate_FRU_TABLE";
constexpr char kOsHeader[] = "Translate_OS_ERRORLOG_HEADER";

class EventHeaderTest : public ::testing::Test {
protected:
    // Puts the two fakes into the map under the names the dispatcher looks up for ZvrErSvc data.
    // GoogleTest builds a new fixture for each test, so a test may replace or remove entries after
    // this has run.
    void SetUp() override
    {
        CStringList names;
        EnumerateFunctions(&names);
        map.Add(kFruTable, reinterpret_cast<void*>(&Fake<kFruTable>));
        map.Add(kOsHeader, reinterpret_cast<void*>(&Fake<kOsHeader>));
        g_calls.clear();
        g_fakeResult = 1;
    }

    // Runs the root translation on a record and returns its result: 1 when it ran through, 0 when
    // a translator raised or could not be found. The fields land in the caller's info, while the
    // event lives only for the duration of the call. The instance shows up in the low bits of the
    // field ids.
    int Translate(const evtfixture::Bytes& record, CEvtInfo& info, WORD instance = 0)
    {
        CEvtStruct event = Event(record);
        return TranslateHeader(&event, map.Map(), event.GetEventLength(), info, instance, 0);
    }

    AmbrithMap map;
};

// Has to match the number of rows in the expected table of the first test. AfterHeader cuts at
// this count, so a header field added without changing it would appear as translated data.
constexpr int kHeaderFields = 10;

// Gives the fields that the dispatched translator or dump added. The cut is clamped to the size,
// so fewer than ten fields give an empty list instead of an iterator past the end.
std::vector<FieldView> AfterHeader(const CEvtInfo& info)
{
    const auto all = DisplayFields(info);
    return std::vector<FieldView>(all.begin() + std::min<std::size_t>(all.size(), kHeaderFields), all.end());
}

// Fills the data with 1, 2, 3 and so on. A byte wraps to 0 at the 256th position, far beyond the
// lengths used here.
evtfixture::Bytes Counting(std::size_t n)
{
    evtfixture::Bytes data(n);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<BYTE>(i + 1);
    return data;
}

TEST_F(EventHeaderTest, HeaderFieldsComeFirstWithTheirLabelsNamesAndInstance)
{
    CEvtInfo info;
    EXPECT_EQ(Translate(Record("Srv", Counting(4), 5, 0xC0012345), info, 2), 1);
    const auto fields = DisplayFields(info);
    // Stops the test before the indexing below can run past a short list.
    ASSERT_GE(fields.size(), static_cast<std::size_t>(kHeaderFields));
    const struct {
        DWORD id;
        const char* label;
        const char* name;
    } expected[] = {
        {16, "Record Number", "Record_Number"},
        {112, "Computer Name", "Host_Name"},
        {128, "Source\t", "Source"},
        {144, "User Name", "User_Name"},
        {32, "Event Identifier", "Event_Id"},
        {48, "Event Type", "Event_Type"},
        {64, "Event Category", "Event_Category"},
        {80, "Time Generated", "Time_Generated"},
        {96, "Time Written", "Time_Written"},
        {192, "Short String Translation", "String_Trans"},
    };
    for (int i = 0; i < kHeaderFields; ++i) {
        // The ids are multiples of 16, which leaves the low four bits free for the instance: 16
        // with instance 2 becomes 18.
        EXPECT_EQ(fields[i].id, expected[i].id | 2) << i;
        EXPECT_EQ(fields[i].label, expected[i].label) << i;
        EXPECT_EQ(fields[i].name, expected[i].name) << i;
    }
    EXPECT_EQ(fields[0].number, 7u);
    EXPECT_EQ(fields[1].value, "SERVER7");
    EXPECT_EQ(fields[2].value, "Srv");
    EXPECT_EQ(fields[3].value, "N/A");
    // Only the low 16 bits of the identifier are shown: 0xC0012345 gives 0x2345.
    EXPECT_EQ(fields[4].number, 0x2345u);
    EXPECT_EQ(fields[5].text, "Error");
    EXPECT_EQ(fields[6].number, 5u);
    EXPECT_EQ(fields[9].value, "disk failed");
}

TEST_F(EventHeaderTest, EventTypeTexts)
{
    const struct {
        WORD type;
        const char* text;
    } cases[] = {{1, "Error"},
                 {2, "Warning"},
                 {3, "3"},
                 {4, "Informational"},
                 {8, "Operation Successful"},
                 {16, "Operation Failed"},
                 {0, "0"}};  // a type without a text reads as its number
    // Instance 0 leaves the ids unchanged, so the type is found under plain 48. Both views are
    // checked: for type 3 the text is "3" and the number is 3.
    for (const auto& c : cases) {
        CEvtInfo info;
        Translate(Record("Srv", {}, 0, 0x1000, c.type), info);
        const auto fields = DisplayFields(info);
        const FieldView* type = FindId(fields, 48);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->text, c.text) << c.type;
        EXPECT_EQ(type->number, c.type);
    }
}

TEST_F(EventHeaderTest, TimeGeneratedDropsBit31AndTimeWrittenStandsAsIs)
{
    // In the first row both stamps are 0x80000010. Generated loses bit 31 and shows 0x10, while
    // written is widened from an unsigned value and stays 2147483664. The last three rows cover
    // equal stamps and a difference of one second either way.
    const struct {
        DWORD generated;
        DWORD written;
        time_t shownGenerated;
        time_t shownWritten;
    } cases[] = {
        {0x80000010, 0x80000010, 0x10, static_cast<time_t>(0x80000010u)},
        {0x80000010, 0x10, 0x10, 0x10},  // the same second once bit 31 is dropped
        {1000, 1000, 1000, 1000},
        {1000, 1001, 1000, 1001},
        {1001, 1000, 1001, 1000},
    };
    for (const auto& c : cases) {
        evtfixture::RecordBlueprint blueprint;
        blueprint.source = "Srv";
        blueprint.utf16 = false;
        blueprint.timeGenerated = c.generated;
        blueprint.timeWritten = c.written;
        CEvtInfo info;
        Translate(evtfixture::BuildRecord(blueprint), info);
        const auto fields = DisplayFields(info);
        const FieldView* generated = FindId(fields, 80);
        const FieldView* written = FindId(fields, 96);
        ASSERT_NE(generated, nullptr);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(generated->kind, CField::KIND_TIME);
        EXPECT_EQ(written->kind, CField::KIND_TIME);
        // The expected text goes through the same CTime formatting in the same process, so the
        // comparison does not depend on the local time zone or locale.
        EXPECT_EQ(generated->text, std::string(CTime(c.shownGenerated).Format("%c"))) << c.generated;
        EXPECT_EQ(written->text, std::string(CTime(c.shownWritten).Format("%c"))) << c.written;
    }
}

// Builds 64 bytes in one of two layouts. The extended one has 0xFFFFFFFE in its first dword and
// the length at offset 8; the other leaves the first dword 0 and has the length at offset 4. A
// wrong length is 63, one less than the real size, and must keep the data from being taken as a
// header.
evtfixture::Bytes OsHeader(bool extended, bool rightLength)
{
    evtfixture::Bytes data(64, 0);
    const DWORD length = rightLength ? 64 : 63;
    if (extended) {
        PutDword(data, 0, 0xFFFFFFFE);
        PutDword(data, 8, length);
    } else {
        PutDword(data, 4, length);
    }
    return data;
}

// Builds 24 bytes: a 64-bit sum at offset 0, the length 24 at offset 8 and one payload dword at
// offset 16. The right sum is 24 + 0x1234 = 4684; the wrong one is 4685, so a difference of one is
// enough to be refused.
evtfixture::Bytes FruTable(bool rightSum)
{
    evtfixture::Bytes data(24, 0);
    PutDword(data, 8, 24);
    PutDword(data, 16, 0x1234);
    PutQword(data, 0, 24ull + 0x1234 + (rightSum ? 0 : 1));
    return data;
}

// The route an event's data takes: which translator ran, and whether a hex dump follows.
struct RouteCase {
    const char* what;
    std::string source;
    WORD category;
    evtfixture::Bytes data;
    const char* called;  // fake translator called, or null
    bool hexDump;
    // Both dumps write FID_HEX_DUMP fields, so the id alone cannot tell them apart. This one
    // expects a single line holding the text itself.
    bool stringDump;
};

TEST_F(EventHeaderTest, DataIsDispatchedBySource)
{
    // The ZvrErSvc rows with a bad length, a bad sum or just 11 bytes show that the source name is
    // not enough: the data has to pass its checks too, or it is dumped. The 12-byte row carries a
    // stored sum of 0 and is still expected to reach the table translator.
    const RouteCase cases[] = {
        {"ErrorSvc category 3", "ErrorSvc", 3, Counting(20), nullptr, true, false},
        {"ErrorSvc category 1, too short a frame", "ErrorSvc", 1, Counting(20), nullptr, true, false},
        {"ErrorSvc category 2, too short a frame", "ErrorSvc", 2, Counting(20), nullptr, true, false},
        {"lower-case errorsvc is no error service", "errorsvc", 1, Counting(20), nullptr, true, false},
        {"ZvrErSvc extended OS header", "ZvrErSvc", 0, OsHeader(true, true), kOsHeader, false, false},
        {"ZvrErSvc OS header", "ZvrErSvc", 0, OsHeader(false, true), kOsHeader, false, false},
        {"ZvrErSvc wrong length word", "ZvrErSvc", 0, OsHeader(true, false), nullptr, true, false},
        {"ZvrErSvc configuration table", "ZvrErSvc", 0, FruTable(true), kFruTable, false, false},
        {"ZvrErSvc bad configuration sum", "ZvrErSvc", 0, FruTable(false), nullptr, true, false},
        {"ZvrErSvc short data", "ZvrErSvc", 0, Counting(11), nullptr, true, false},
        {"ZvrErSvc 12-byte table sums to 0",
         "ZvrErSvc",
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0},
         kFruTable,
         false,
         false},
        {"DrWatson", "DrWatson", 0, {'o', 'o', 'p', 's', 0, 'x'}, nullptr, false, true},
        {"unknown source", "Srv", 0, Counting(9), nullptr, true, false},
    };
    for (const RouteCase& c : cases) {
        g_calls.clear();
        CEvtInfo info;
        EXPECT_EQ(Translate(Record(c.source, c.data, c.category), info), 1) << c.what;
        const auto rest = AfterHeader(info);
        if (c.called) {
            ASSERT_EQ(g_calls.size(), 1u) << c.what;
            EXPECT_EQ(g_calls[0].name, c.called) << c.what;
            // The translator gets the length of the event data alone, not that of the whole
            // record.
            EXPECT_EQ(g_calls[0].length, c.data.size()) << c.what;
            EXPECT_EQ(g_calls[0].map, map.Map()) << c.what;
        } else {
            EXPECT_TRUE(g_calls.empty()) << c.what;
        }
        const int dumpLines = CountId(rest, FID_HEX_DUMP);
        if (c.hexDump) {
            // A dump line covers eight bytes, and a partial line counts as one: 20 bytes give (20
            // + 7) / 8 = 3 lines, 9 bytes give 2.
            EXPECT_EQ(dumpLines, static_cast<int>((c.data.size() + 7) / 8)) << c.what;
        }
        if (c.stringDump) {
            ASSERT_EQ(dumpLines, 1) << c.what;
            // The text ends at the first zero byte, so the 'x' behind it is not shown. The count
            // asserted above guarantees that FindId has a field to return.
            EXPECT_EQ(FindId(rest, FID_HEX_DUMP)->value, "oops");
        }
        if (!c.hexDump && !c.stringDump) {
            EXPECT_EQ(dumpLines, 0) << c.what;
        }
    }
}

TEST_F(EventHeaderTest, AFailedTranslatorIsFollowedByTheHexDump)
{
    g_fakeResult = 0;
    CEvtInfo info;
    EXPECT_EQ(Translate(Record("ZvrErSvc", OsHeader(true, true)), info), 1);
    const auto rest = AfterHeader(info);
    // One line from the fake, which stays although it returned 0, then 64 / 8 = 8 dump lines. The
    // overall result is still 1.
    ASSERT_EQ(rest.size(), 1u + 8u);
    EXPECT_EQ(rest[0].value, kOsHeader);
    EXPECT_EQ(CountId(rest, FID_HEX_DUMP), 8);
}

TEST_F(EventHeaderTest, ARaisingTranslatorEndsWithZeroAndKeepsTheHeader)
{
    // Takes the place of the fake from SetUp under the same name, so the dispatcher reaches the
    // raising function by its normal route.
    map.Add(kOsHeader, reinterpret_cast<void*>(&Throwing));
    CEvtInfo info;
    EXPECT_EQ(Translate(Record("ZvrErSvc", OsHeader(true, true)), info), 0);
    EXPECT_EQ(DisplayFields(info).size(), static_cast<std::size_t>(kHeaderFields));

    // Data of an unknown source falls back to this entry. Without it the translation ends as it
    // does after a raise: result 0, with the ten header fields already added and kept.
    map.Remove("TranslateHexDump");
    CEvtInfo unknown;
    EXPECT_EQ(Translate(Record("Srv", Counting(8)), unknown), 0);
    EXPECT_EQ(DisplayFields(unknown).size(), static_cast<std::size_t>(kHeaderFields));
}

}  // namespace
