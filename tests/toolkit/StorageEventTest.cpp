// Storage and I/O error events: classification by source and id, the display and analysis halves
// from the record's event-data map, and the pass flags that cut them.
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace toolkit_test;

namespace {

constexpr DWORD kPlainEventId = 0x40001000;  // no I/O error code
constexpr DWORD kIoEventId = 0xC0040006;     // an I/O error code

// Data of the storage console: its marker, then its length at offset 8.
evtfixture::Bytes StorageConsoleData()
{
    evtfixture::Bytes data(64, 0);
    PutDword(data, 0, 0xFFFFFFFD);
    PutDword(data, 8, 64);
    return data;
}

// An I/O error-log packet of a SCSI class driver: the 40-byte fixed part and a 24-byte dump.
evtfixture::Bytes IoErrorPacket()
{
    evtfixture::Bytes data(40 + 24, 0);
    data[0] = 0x0F;                  // major function
    data[1] = 2;                     // retries
    data[2] = 24;                    // dump data size
    data[4] = 1;                     // one insertion string
    data[6] = 0x40;                  // behind the dump
    data[8] = 3;                     // category
    PutDword(data, 12, kIoEventId);  // error code
    PutDword(data, 16, 0x0102);      // unique error value
    PutDword(data, 20, 0xC0000185);  // final status
    PutDword(data, 24, 7);           // sequence number
    PutDword(data, 28, 0x2D1400);    // I/O control code
    PutQword(data, 32, 0x1000);      // device offset
    PutDword(data, 44, 5);           // target
    PutDword(data, 52, 0xABCD);
    PutDword(data, 56, 0x0402);
    data[61] = 0x29;
    data[62] = 0x06;
    return data;
}

class StorageEventTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EndTrans();
        EndAnalysis();
    }
    int Translate(const evtfixture::Bytes& record, CEvtInfo& info)
    {
        CEvtStruct event = Event(record);
        return TranslateHeader(&event, map.Map(), event.GetEventLength(), info, 0, 0);
    }
    AmbrithMap map;
};

std::vector<FieldView> AfterHeader(const CEvtInfo& info)
{
    const auto all = DisplayFields(info);
    return std::vector<FieldView>(all.begin() + std::min<std::size_t>(all.size(), 10), all.end());
}

struct ClassCase {
    const char* source;
    evtfixture::Bytes data;
    DWORD eventId;
    const char* key;  // null: not a storage event
};

TEST_F(StorageEventTest, SourcesAndIdsClassifyTheEvent)
{
    const ClassCase cases[] = {
        {"QZHDISK", StorageConsoleData(), kPlainEventId, "IODEVS"},
        {"QzhDisk", StorageConsoleData(), kPlainEventId, "IODEVS"},
        // The exact driver name of the SCSI driver set decides over the storage names.
        {"qzhdisk", StorageConsoleData(), kPlainEventId, "SCSICLASSPORT"},
        {"QZTTest", {'x'}, kPlainEventId, "QZTTest"},
        {"qzttest", {'x'}, kPlainEventId, "QZTTest"},
        {"qzhService", StorageConsoleData(), kPlainEventId, "IODEVS"},
        {"ZozorEveze", StorageConsoleData(), kPlainEventId, "BROCADE"},
        {"qzh22-1", StorageConsoleData(), kPlainEventId, "VARROW"},
        {"Disk", IoErrorPacket(), kIoEventId, "SCSICLASSPORT"},
        {"Srv", IoErrorPacket(), kIoEventId, "SCSICLASSPORT"},
        {"Srv", IoErrorPacket(), kPlainEventId, nullptr},
    };
    for (const ClassCase& c : cases) {
        CEvtInfo info;
        EXPECT_EQ(Translate(Record(c.source, c.data, 0, c.eventId), info), 1) << c.source;
        const auto rest = AfterHeader(info);
        if (c.key) {
            EXPECT_EQ(MatchKeys(info), std::vector<std::string>{c.key}) << c.source;
            EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Errlog") << c.source;
            EXPECT_FALSE(AnalysisFields(info).empty()) << c.source;
            EXPECT_EQ(CountId(rest, FID_HEX_DUMP), 0) << c.source;
            EXPECT_FALSE(rest.empty()) << c.source;
        } else {
            EXPECT_TRUE(MatchKeys(info).empty()) << c.source;
            EXPECT_EQ(CountId(rest, FID_HEX_DUMP), static_cast<int>((c.data.size() + 7) / 8)) << c.source;
        }
    }
}

bool HasLabel(const std::vector<FieldView>& fields, const std::string& label)
{
    for (const FieldView& f : fields)
        if (f.label == label)
            return true;
    return false;
}

TEST_F(StorageEventTest, DisplayLinesOfAnIoErrorPacket)
{
    CEvtInfo info;
    EXPECT_EQ(Translate(Record("Disk", IoErrorPacket(), 0, kIoEventId), info), 1);
    const auto rest = AfterHeader(info);
    ASSERT_GE(rest.size(), 3u);
    // A map's header line starts a new line and frames the map's name.
    EXPECT_EQ(rest[0].label, "\r\n          **  IO error **");
    EXPECT_EQ(rest[0].value, "");
    EXPECT_TRUE(HasLabel(rest, "\r\n          ** Scsi class driver **"));
    EXPECT_EQ(rest[1].label, "Major Function Code");
    EXPECT_EQ(rest[1].value, "IRP_MJ_INTERNAL_DEVICE_CONTROL");
    for (const FieldView& f : rest) {
        EXPECT_EQ(f.id, FID_PLAIN);
        EXPECT_EQ(f.name, "");
    }
    // A line's further values follow it without a label; the map's last line is followed by a blank line.
    for (std::size_t k = 0; k + 1 < rest.size(); ++k)
        if (rest[k].label == "SRB") {
            EXPECT_EQ(rest[k + 1].label, "");
        }
    EXPECT_EQ(rest.back().value, "\r\n");
}

TEST_F(StorageEventTest, AnalysisTagsAreCleanedAndGrouped)
{
    CEvtInfo info;
    EXPECT_EQ(Translate(Record("Disk", IoErrorPacket(), 0, kIoEventId), info), 1);
    const auto tags = AnalysisFields(info);
    ASSERT_GE(tags.size(), 3u);
    EXPECT_EQ(tags[0].id, FID_GROUP_START);
    EXPECT_EQ(tags[0].name, "_IO_error");
    EXPECT_EQ(tags[0].label, "_IO_error");
    EXPECT_EQ(tags[0].value, "DummyValue");
    EXPECT_EQ(tags[1].id, FID_PLAIN);
    EXPECT_EQ(tags[1].name, "Major_Function_Code");
    EXPECT_EQ(tags[1].value, "15");
    EXPECT_EQ(tags[1].outputs, OUTPUT_TYPED);
    EXPECT_EQ(tags.back().id, FID_GROUP_END);
    EXPECT_EQ(tags.back().name, "");
    for (const FieldView& f : tags)
        for (char c : f.name + f.value)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << f.name;
}

TEST_F(StorageEventTest, RecordsWithUtf16NamesAreClassifiedAndLaidOutAlike)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "Disk";
    blueprint.eventId = kIoEventId;
    blueprint.data = IoErrorPacket();
    blueprint.utf16 = true;
    const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
    const evtfixture::Bytes before = record;
    CEvtInfo info;
    EXPECT_EQ(Translate(record, info), 1);
    EXPECT_EQ(MatchKeys(info), std::vector<std::string>{"SCSICLASSPORT"});
    EXPECT_TRUE(HasLabel(AfterHeader(info), "Major Function Code"));
    EXPECT_EQ(record, before);
}

struct PassCase {
    const char* what;
    bool translationOnly;
    bool analysisOnly;
    bool mapLines;
    bool analysis;
};

TEST_F(StorageEventTest, PassFlagsCutTheTranslationInHalves)
{
    const PassCase cases[] = {
        {"no flag", false, false, true, true},
        {"translation only", true, false, true, false},
        {"analysis only", false, true, false, true},
        {"both", true, true, false, false},
    };
    for (const PassCase& c : cases) {
        c.translationOnly ? DoTrans() : EndTrans();
        c.analysisOnly ? DoAnalysis() : EndAnalysis();
        CEvtInfo info;
        EXPECT_EQ(Translate(Record("Disk", IoErrorPacket(), 0, kIoEventId), info), 1) << c.what;
        const auto rest = AfterHeader(info);
        EXPECT_EQ(HasLabel(rest, "Major Function Code"), c.mapLines) << c.what;
        // Without the display half the event data are hex-dumped instead.
        EXPECT_EQ(CountId(rest, FID_HEX_DUMP), c.mapLines ? 0 : 8) << c.what;
        EXPECT_EQ(AnalysisFields(info).empty(), !c.analysis) << c.what;
        EXPECT_EQ(MatchKeys(info).size(), c.analysis ? 1u : 0u) << c.what;
        EXPECT_EQ(std::string(info.GetOrvelClass()), c.analysis ? "clsENT_Errlog" : "") << c.what;
    }
}

TEST_F(StorageEventTest, DataLengthPastTheRecordIsDumpedOnlyAsFarAsTheRecord)
{
    evtfixture::Bytes record = Record("qzhService", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, kPlainEventId);
    PutDword(record, 48, 0x7FFFFFF0);  // data length
    DoAnalysis();
    CEvtInfo info;
    EXPECT_EQ(Translate(record, info), 1);
    const auto rest = AfterHeader(info);
    EXPECT_GT(rest.size(), 0u);
    EXPECT_LE(rest.size(), (record.size() + 7) / 8);
    for (const FieldView& f : rest)
        EXPECT_EQ(f.id, FID_HEX_DUMP);
}

// Without a record length no map is laid over the record: the display half is not done, and the event's
// data are dumped as every other event's are. Data of no bytes dump nothing.
TEST_F(StorageEventTest, WithoutTheDisplayHalfTheDataAreDumpedWhateverTheLengths)
{
    struct LengthCase {
        const char* what;
        evtfixture::Bytes data;
        bool recordLength;
        bool analysisOnly;
        int hexLines;
        bool analysis;
    };
    const LengthCase cases[] = {
        {"no record length", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false, 2, false},
        {"no record length, analysis only", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, true, 2, false},
        {"no data, analysis only", {}, true, true, 0, true},
    };
    for (const LengthCase& c : cases) {
        c.analysisOnly ? DoAnalysis() : EndAnalysis();
        CEvtStruct event = Event(Record("qzhService", c.data, 0, kPlainEventId));
        CEvtInfo info;
        EXPECT_EQ(TranslateHeader(&event, map.Map(), c.recordLength ? event.GetEventLength() : 0, info, 0, 0), 1)
            << c.what;
        const auto rest = AfterHeader(info);
        EXPECT_EQ(CountId(rest, FID_HEX_DUMP), c.hexLines) << c.what;
        EXPECT_EQ(static_cast<int>(rest.size()), c.hexLines) << c.what;
        EXPECT_EQ(MatchKeys(info).size(), c.analysis ? 1u : 0u) << c.what;
    }
}

}  // namespace
