#include "common/SupportLogReader.h"

#include "layvex/headers/NTHdr.h"
#include "layvex/headers/StorageHdr.h"
#include "port/win32/EventLogRecord.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/storage/StorageRecordFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

using storagefixture::Bytes;

class SupportLogReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The console's times are local times: the expectations are made in UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        char dir[] = "/tmp/sorvik-log-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const Bytes& bytes)
    {
        const std::string path = m_dir + "/console.log";
        evtfixture::WriteFile(path, bytes);
        return path;
    }

    std::string m_dir;
};

Bytes ControllerRecord(WORD sequence, const std::string& source = "VSTC", const std::string& computer = "NODE7")
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.items = {storagefixture::TimeItem("19990704091130"),
                       storagefixture::TextItem(7, source),
                       storagefixture::TextItem(9, computer)};
    blueprint.body = storagefixture::ControllerBody(9, sequence, 7, 4, 99, 9, 11, 30, Bytes(12, 0xAB));
    return storagefixture::BuildStorageRecord(blueprint);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

int ReadAll(CSupportLogReader& reader)
{
    LONG offset = 0;
    int n = 0;
    for (auto record = reader.ReadFirst(offset); record; record = reader.ReadAt(offset))
        ++n;
    return n;
}

const EVENTLOGRECORD& Fixed(const std::unique_ptr<BYTE[]>& record)
{
    return *reinterpret_cast<const EVENTLOGRECORD*>(record.get());
}

TEST_F(SupportLogReaderTest, ReadsRecordsBackToBackAndCounts)
{
    const std::string path = Write(Concat({ControllerRecord(1), ControllerRecord(2), ControllerRecord(3)}));
    CSupportLogReader reader(path.c_str());
    EXPECT_EQ(reader.Count(), 3);
    EXPECT_EQ(ReadAll(reader), 3);
    EXPECT_TRUE(reader.Problem().empty()) << reader.Problem();
}

TEST_F(SupportLogReaderTest, MalformedFilesEndReadingWithAMessage)
{
    Bytes shortLength = ControllerRecord(2);
    shortLength[8] = 11;
    shortLength[9] = shortLength[10] = shortLength[11] = 0;
    Bytes zeroLength = ControllerRecord(2);
    std::memset(zeroLength.data() + 8, 0, 4);
    Bytes hugeLength = ControllerRecord(2);
    std::memset(hugeLength.data() + 8, 0x7F, 4);
    const Bytes good = ControllerRecord(1);
    Bytes truncated = ControllerRecord(2);
    truncated.resize(truncated.size() - 5);

    // Only bytes that cannot begin a record are no record; a record that may still be being written is one.
    struct Case {
        const char* name;
        Bytes file;
        int records;
        const char* problem;
        bool noRecord;
    } cases[] = {
        {"length below the header", Concat({good, shortLength}), 1, "below its header", true},
        {"zero length", Concat({good, zeroLength}), 1, "below its header", true},
        {"length past the file", Concat({good, hugeLength}), 1, "past the end", false},
        {"last record cut short", Concat({good, truncated}), 1, "past the end", false},
        {"header cut short", Concat({good, Bytes{0xFD, 0xFF, 0xFF}}), 1, "header cut short", false},
        {"garbage after a record", Concat({good, Bytes(16, 0x41)}), 1, "no storage-console record marker", true},
        {"no marker at the start", Bytes(64, 0x41), 0, "", true},
        {"empty file", Bytes{}, 0, "", false},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.file);
        CSupportLogReader reader(path.c_str());
        EXPECT_EQ(reader.Count(), c.records) << c.name;
        EXPECT_EQ(ReadAll(reader), c.records) << c.name;
        EXPECT_NE(reader.Problem().find(c.problem), std::string::npos) << c.name << ": " << reader.Problem();
        EXPECT_EQ(reader.AtBytesThatAreNoRecord(), c.noRecord) << c.name;
    }
}

TEST_F(SupportLogReaderTest, FindsTheNextWholeRecordAfterBytesThatAreNoRecord)
{
    const Bytes good = ControllerRecord(1);
    const Bytes pastEnd = {0xFD, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0, 0, 0, 0, 1};
    // 64 KB less 6 bytes of no record put the next header across the seam of the reader's first block.
    const Bytes wide(64 * 1024 - 6 + 1, 0x41);
    struct Case {
        const char* name;
        Bytes file;
        LONG from;
        LONG next;
    } cases[] = {
        {"after bytes at the start", Concat({Bytes(7, 0x41), good}), 0, 7},
        {"a marker whose record runs past the end is passed over", Concat({pastEnd, good}), 0, 12},
        {"a header across a block seam", Concat({wide, good}), 0, static_cast<LONG>(wide.size())},
        {"no whole record after the bytes", Concat({good, Bytes(40, 0x41)}), static_cast<LONG>(good.size()), -1},
        {"a record cut short after the bytes", Concat({Bytes(9, 0x41), Bytes(good.begin(), good.end() - 1)}), 0, -1},
        {"an offset past the end", good, 1000, -1},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.file);
        CSupportLogReader reader(path.c_str());
        LONG offset = c.from;
        EXPECT_EQ(reader.ReadAt(offset), nullptr) << c.name;
        const std::string problem = reader.Problem();
        EXPECT_EQ(reader.FindNextRecord(c.from), c.next) << c.name;
        EXPECT_EQ(reader.Problem(), problem) << c.name;
        if (c.next >= 0) {
            offset = c.next;
            EXPECT_NE(reader.ReadAt(offset), nullptr) << c.name;
            EXPECT_EQ(offset, static_cast<LONG>(c.file.size())) << c.name;
        }
    }
}

TEST_F(SupportLogReaderTest, MakesAnNtRecordOfAControllerEvent)
{
    const Bytes console = ControllerRecord(0x1234, "VSTCLog", "SERVER01");  // names of 8 and 9 bytes
    auto made = CSupportLogReader::MakeEventRecord(console.data());
    ASSERT_NE(made, nullptr);
    const EVENTLOGRECORD& fixed = Fixed(made);
    EXPECT_EQ(fixed.EventID, 9u);
    EXPECT_EQ(fixed.RecordNumber, 0x1234u);
    EXPECT_EQ(fixed.EventType, EVENTLOG_INFORMATION_TYPE);
    EXPECT_EQ(fixed.TimeGenerated, 931079490u);  // 04-Jul-1999 09:11:30 UTC
    EXPECT_EQ(fixed.TimeWritten, 931079490u);
    EXPECT_EQ(fixed.DataOffset, 74u);
    EXPECT_EQ(fixed.DataLength, console.size());
    EXPECT_EQ(fixed.Length, 74u + console.size() + 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(made.get() + 56), "VSTCLog");
    EXPECT_STREQ(reinterpret_cast<const char*>(made.get() + 64), "SERVER01");
    EXPECT_EQ(std::memcmp(made.get() + 74, console.data(), console.size()), 0);

    // A record handed over without its marker gives the same names and times, and stays as it was.
    Bytes unmarked = console;
    unmarked[0] = 0;
    const Bytes handedOver = unmarked;
    auto again = CSupportLogReader::MakeEventRecord(unmarked.data());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(unmarked, handedOver);
    EXPECT_STREQ(reinterpret_cast<const char*>(again.get() + 56), "VSTCLog");
    EXPECT_EQ(Fixed(again).TimeGenerated, 931079490u);
}

TEST_F(SupportLogReaderTest, AMadeRecordEndsWithItsLengthAndKeepsItsDataWhole)
{
    const Bytes console = storagefixture::EnvironmentEventRecord();
    ASSERT_EQ(console.size(), 100u);
    auto made = CSupportLogReader::MakeEventRecord(console.data());
    ASSERT_NE(made, nullptr);
    const EVENTLOGRECORD& fixed = Fixed(made);
    EXPECT_EQ(fixed.DataOffset, 68u);  // names of 8 and 4 bytes, no filler
    EXPECT_EQ(fixed.Length, fixed.DataOffset + 100 + 4);
    DWORD trailing = 0;
    std::memcpy(&trailing, made.get() + fixed.Length - 4, 4);
    EXPECT_EQ(trailing, fixed.Length);

    // Laid out as any NT record is, the data are the whole console record and the trailing length
    // lies behind them.
    MAP_NTHdr record(made.get(), fixed.Length);
    DataField* data = record.GetField(MAP_NTHdr::idEventData);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetSize(), 100u);
    ASSERT_NE(data->GetMap(), nullptr);
    EXPECT_EQ(data->GetMap()->GetID(), MAP_StorageHdr::MapId);
    EXPECT_EQ(data->GetMap()->GetSize(), 100u);
    DataField* length = record.GetField(MAP_NTHdr::idTrailingLength);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->GetInt(), fixed.Length);
}

TEST_F(SupportLogReaderTest, OtherClassesCarryOnlyTheWrittenTime)
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.major = 2;
    blueprint.items = {storagefixture::TimeItem("20000101000000")};
    blueprint.body = Bytes(20, 1);
    auto made = CSupportLogReader::MakeEventRecord(storagefixture::BuildStorageRecord(blueprint).data());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Fixed(made).EventID, 0u);
    EXPECT_EQ(Fixed(made).RecordNumber, 0u);
    EXPECT_EQ(Fixed(made).TimeGenerated, 0u);
    EXPECT_EQ(Fixed(made).TimeWritten, 946684800u);
}

TEST_F(SupportLogReaderTest, ItemsAndBodiesThatOverrunTheRecordAreReadWithinIt)
{
    // An item that claims more than the record, a count of items far beyond it, a short time, a body
    // shorter than the controller's event header, and a record no longer than its three words.
    Bytes overrun = ControllerRecord(1);
    overrun[44 + 2] = 0xFF;
    overrun[44 + 3] = 0x7F;
    Bytes manyItems = ControllerRecord(1);
    std::memset(manyItems.data() + 40, 0xFF, 3);
    storagefixture::StorageBlueprint shortBody;
    shortBody.items = {storagefixture::TimeItem("1999"), storagefixture::TextItem(7, "S")};
    shortBody.body = Bytes(3, 1);
    Bytes headerOnly(12, 0);
    headerOnly[0] = headerOnly[1] = headerOnly[2] = 0xFF;
    headerOnly[0] = 0xFD;
    headerOnly[8] = 12;
    for (const Bytes& record : {overrun, manyItems, storagefixture::BuildStorageRecord(shortBody), headerOnly}) {
        auto made = CSupportLogReader::MakeEventRecord(record.data());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Fixed(made).DataLength, record.size());
        EXPECT_EQ(std::memcmp(made.get() + Fixed(made).DataOffset, record.data(), record.size()), 0);
    }
    EXPECT_EQ(CSupportLogReader::MakeEventRecord(nullptr), nullptr);
}

}  // namespace
