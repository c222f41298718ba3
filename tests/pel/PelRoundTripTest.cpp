#include "pel/PortableEventLog.h"

#include "tests/pel/PelFixtures.h"
#include "tests/pel/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct SavedEvent {
    std::vector<BYTE> record;
    std::optional<std::string> description;
};

std::vector<SavedEvent> SampleEvents()
{
    evtfixture::RecordBlueprint full = DiskRecord();
    full.sid = {1, 5, 0, 0, 0, 0, 0, 5, 0x12, 0, 0, 0};
    full.strings = {"\\Device\\Harddisk0", "retry"};
    full.data = {0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3, 4, 5, 6, 7};  // not a whole number of words

    evtfixture::RecordBlueprint bare = DiskRecord();
    bare.number = 2;
    bare.source = "X";
    bare.computer = "";

    evtfixture::RecordBlueprint stringsOnly = DiskRecord();
    stringsOnly.number = 3;
    stringsOnly.type = EVENTLOG_AUDIT_FAILURE;
    stringsOnly.strings = {"", "one", "two", "three"};

    evtfixture::RecordBlueprint dataOnly = DiskRecord();
    dataOnly.number = 4;
    dataOnly.data.assign(300, 0x5A);

    return {
        {evtfixture::BuildRecord(full), std::string("Disk error on \\Device\\Harddisk0")},
        {evtfixture::BuildRecord(bare), std::nullopt},
        {evtfixture::BuildRecord(stringsOnly), std::string()},
        {evtfixture::BuildRecord(dataOnly), std::string("data only")},
    };
}

std::vector<SavedEvent> ReadBack(CPEL& pel)
{
    std::vector<SavedEvent> events;
    char* description = nullptr;
    for (EVENTLOGRECORD* record = pel.GetFirstEvent(&description); record; record = pel.GetNextEvent(&description)) {
        const BYTE* bytes = reinterpret_cast<const BYTE*>(record);
        SavedEvent event{{bytes, bytes + record->Length}, std::nullopt};
        if (description)
            event.description = description;
        events.push_back(std::move(event));
        description = nullptr;
    }
    return events;
}

class PelRoundTrip : public ::testing::TestWithParam<DWORD> {
protected:
    TempDir dir;
    std::string path = dir.File("events.pel");
};

TEST_P(PelRoundTrip, GivesBackIdenticalRecordsAndDescriptions)
{
    std::vector<SavedEvent> saved = SampleEvents();
    CPEL out(GetParam());
    for (SavedEvent& event : saved) {
        ASSERT_EQ(out.AddEvent(AsRecord(event.record),
                               static_cast<int>(event.record.size()),
                               event.description ? event.description->c_str() : nullptr),
                  PEL_OK);
    }
    ASSERT_EQ(out.GetNumEvents(), 4);
    ASSERT_EQ(out.Write(path.c_str()), PEL_OK);

    CPEL in(0);  // one reader opens files of either mode
    ASSERT_EQ(in.Read(path.c_str()), PEL_OK);
    EXPECT_EQ(in.GetNumEvents(), 4);
    const std::vector<SavedEvent> read = ReadBack(in);
    ASSERT_EQ(read.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(read[i].record, saved[i].record) << "event " << i;
        EXPECT_EQ(read[i].description, saved[i].description) << "event " << i;
    }

    // Writing what was read gives the same file again.
    const std::string again = dir.File("again.pel");
    ASSERT_EQ(in.Write(again.c_str()), PEL_OK);
    EXPECT_EQ(ReadAll(again), ReadAll(path));
}

TEST_P(PelRoundTrip, SavesAStorageConsoleRecordWithTheTrailerItLacks)
{
    // As the storage-console conversion makes it: the data runs to the end, 13 bytes long,
    // with neither padding nor a trailing length.
    evtfixture::RecordBlueprint parts = DiskRecord();
    parts.type = EVENTLOG_INFORMATION_TYPE;
    parts.source = "VSTC";
    parts.computer = "ARRAY1";
    parts.data = {0xFD, 0xFF, 0xFF, 0xFF, 0x0D, 0, 0, 0, 0x0D, 0, 0, 0, 0x77};
    // The conversion leaves every other field 0, the string and SID offsets among them.
    auto asConverted = [](std::vector<BYTE> record) {
        PutDword(record, offsetof(EVENTLOGRECORD, StringOffset), 0);
        PutDword(record, offsetof(EVENTLOGRECORD, UserSidOffset), 0);
        return record;
    };
    const std::vector<BYTE> expected = asConverted(evtfixture::BuildRecord(parts));  // the same event, whole
    std::vector<BYTE> made = expected;
    made.resize(AsRecord(made)->DataOffset + parts.data.size());
    PutDword(made, 0, static_cast<DWORD>(made.size()));

    CPEL out(GetParam());
    ASSERT_EQ(out.AddEvent(AsRecord(made), static_cast<int>(made.size()), "Varrow SubSystem Event"), PEL_OK);
    ASSERT_EQ(out.Write(path.c_str()), PEL_OK);

    CPEL in(0);
    ASSERT_EQ(in.Read(path.c_str()), PEL_OK);
    const std::vector<SavedEvent> read = ReadBack(in);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].record, expected);
    EXPECT_EQ(read[0].description, "Varrow SubSystem Event");
}

INSTANTIATE_TEST_SUITE_P(Modes, PelRoundTrip, ::testing::Values(DWORD{0}, PEL_RAW_MODE), [](const auto& info) {
    return info.param ? "Raw" : "Normal";
});

TEST(PelEvents, RefusesRecordsThatAreNotWholeAndAddsNothing)
{
    evtfixture::RecordBlueprint parts = DiskRecord();
    parts.strings = {"a", "b"};
    const std::vector<BYTE> good = evtfixture::BuildRecord(parts);
    const int length = static_cast<int>(good.size());

    struct Case {
        const char* what;
        std::vector<BYTE> record;
        int length;
    };
    auto with = [&](size_t at, DWORD value) {
        std::vector<BYTE> bytes = good;
        PutDword(bytes, at, value);
        return bytes;
    };
    const std::vector<Case> cases = {
        {"length differs from the given one", good, length - 4},
        {"leading length differs", with(0, length + 4), length},
        {"trailing copy differs and data does not end the record", with(good.size() - 4, 1), length},
        {"string offset past the record", with(offsetof(EVENTLOGRECORD, StringOffset), 0x10000), length},
        {"data past the record", with(offsetof(EVENTLOGRECORD, DataLength), 0x7FFFFFF0), length},
        {"SID past the record", with(offsetof(EVENTLOGRECORD, UserSidLength), 0x100), length},
        {"strings run past the record", with(offsetof(EVENTLOGRECORD, NumStrings), 50), length},
        {"shorter than the fixed part", good, 40},
    };
    for (DWORD mode : {DWORD{0}, PEL_RAW_MODE}) {
        CPEL pel(mode);
        for (const Case& c : cases) {
            std::vector<BYTE> record = c.record;
            EXPECT_EQ(pel.AddEvent(AsRecord(record), c.length, "x"), PEL_ADD_BAD_RECORD) << c.what;
        }
        EXPECT_EQ(pel.AddEvent(nullptr, length, nullptr), PEL_ADD_BAD_RECORD);
        EXPECT_EQ(pel.GetNumEvents(), 0);
        char* description = nullptr;
        EXPECT_EQ(pel.GetFirstEvent(&description), nullptr);
    }
}

TEST(PelEvents, NamesWithoutTheirEndAreRefused)
{
    std::vector<BYTE> record = evtfixture::BuildRecord(DiskRecord());
    std::fill(record.begin() + sizeof(EVENTLOGRECORD), record.end() - 4, BYTE{'A'});
    CPEL pel(PEL_RAW_MODE);
    EXPECT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), nullptr), PEL_ADD_BAD_RECORD);
}

TEST(PelEvents, WalkHandsOutEachRecordAndLeavesAMissingDescriptionAlone)
{
    std::vector<BYTE> first = evtfixture::BuildRecord(DiskRecord());
    evtfixture::RecordBlueprint secondParts = DiskRecord();
    secondParts.number = 2;
    std::vector<BYTE> second = evtfixture::BuildRecord(secondParts);

    CPEL pel(0);
    ASSERT_EQ(pel.AddEvent(AsRecord(first), static_cast<int>(first.size()), nullptr), PEL_OK);
    ASSERT_EQ(pel.AddEvent(AsRecord(second), static_cast<int>(second.size()), "second"), PEL_OK);

    char untouched[] = "caller's";
    char* description = untouched;
    EXPECT_EQ(pel.GetNextEvent(&description), nullptr);  // no walk started yet
    EVENTLOGRECORD* record = pel.GetFirstEvent(&description);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RecordNumber, 1u);
    EXPECT_EQ(description, untouched);
    EXPECT_NE(static_cast<void*>(record), static_cast<void*>(first.data()));  // a copy, owned by the list

    record = pel.GetNextEvent(&description);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RecordNumber, 2u);
    EXPECT_STREQ(description, "second");
    EXPECT_EQ(pel.GetNextEvent(&description), nullptr);
    EXPECT_EQ(pel.GetNextEvent(nullptr), nullptr);

    pel.DelEvtList();
    EXPECT_EQ(pel.GetNumEvents(), 0);
    EXPECT_EQ(pel.GetFirstEvent(nullptr), nullptr);
}

TEST(PelEvents, ARecordNotAWholeNumberOfWordsIsKeptInRawModeOnly)
{
    // Fixed part, two empty names and the trailing copy: 62 bytes, which the raw scanner accepts.
    std::vector<BYTE> record(62, 0);
    PutDword(record, 0, 62);
    PutDword(record, 4, ELF_LOG_SIGNATURE);
    for (size_t field : {offsetof(EVENTLOGRECORD, StringOffset),
                         offsetof(EVENTLOGRECORD, UserSidOffset),
                         offsetof(EVENTLOGRECORD, DataOffset)})
        PutDword(record, field, 58);
    PutDword(record, 58, 62);

    CPEL normal(0);
    EXPECT_EQ(normal.AddEvent(AsRecord(record), 62, nullptr), PEL_ADD_BAD_RECORD);

    TempDir dir;
    const std::string path = dir.File("odd.rvt");
    CPEL raw(PEL_RAW_MODE);
    ASSERT_EQ(raw.AddEvent(AsRecord(record), 62, nullptr), PEL_OK);
    ASSERT_EQ(raw.Write(path.c_str()), PEL_OK);
    CPEL in(0);
    ASSERT_EQ(in.Read(path.c_str()), PEL_OK);
    const BYTE* read = reinterpret_cast<const BYTE*>(in.GetFirstEvent(nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<BYTE>(read, read + 62), record);
}

}  // namespace
