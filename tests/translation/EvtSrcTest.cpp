/*
 * Exercises CEvtSrc against real log files and in-memory records. StoredRecord and ThreeRecords
 * build the input, a test writes it below the test root or adds events by hand, and RecordNumbers
 * reads the result back as a list that is easy to compare. Where reading is tested, the log must
 * be opened before ReadLog, which hands new events to RecordNotice and moves a RecordingProgress.
 * The callback has no context argument, so its findings go into the shared g_notices, which the
 * fixture empties before each test.
 */
#include "port/afx/Archive.h"
#include "port/afx/Files.h"
#include "port/eventlog/EventLog.h"
#include "port/translation/EvtSrc.h"
#include "port/win32/WinError.h"
#include "tests/translation/TranslationTestRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using evtfixture::Bytes;
using evtfixture::RecordBlueprint;

namespace {

// As the event-log store keeps them: UTF-16 names and strings.
Bytes StoredRecord(DWORD number, const std::string& source)
{
    // Everything that differs between records derives from the number and source, so a mixed-up
    // record shows. Number 2 gives times of 1002, event ID 102 and data bytes 2, 0, 0, 0.
    RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.timeGenerated = 1000 + number;
    blueprint.timeWritten = 1000 + number;
    blueprint.eventId = 100 + number;
    blueprint.source = source;
    blueprint.computer = "SERVER7";
    blueprint.strings = {"string of " + source};
    blueprint.data = {static_cast<BYTE>(number), 0, 0, 0};
    return evtfixture::BuildRecord(blueprint);
}

// Numbers ascend from 1 without gaps, so the expected lists in the tests are {1, 2, 3}, and an
// event appended to a live log becomes number 4.
std::vector<Bytes> ThreeRecords()
{
    return {StoredRecord(1, "ErrorSvc"), StoredRecord(2, "ZvrErSvc"), StoredRecord(3, "DrWatson")};
}

std::vector<DWORD> RecordNumbers(const CEvtSrc& source)
{
    std::vector<DWORD> numbers;
    // The loop has no step of its own: GetEvent takes the position by reference and moves it to
    // the next event, leaving null after the last one.
    for (POSITION p = source.GetOldestEventPosition(); p != nullptr;)
        numbers.push_back(source.GetEvent(p)->GetRecordNumber());
    return numbers;
}

// Stands in for a progress control. The fields start at -1, a value the tests do not expect, so a
// call that was never made is noticed. Three steps from -1 would end at 2; the expected 3
// therefore also needs the position to be set before the stepping.
class RecordingProgress : public CReadProgress {
public:
    void SetRange32(int lower, int upper) override
    {
        low = lower;
        high = upper;
    }
    int SetPos(int position) override
    {
        int old = pos;
        pos = position;
        return old;
    }
    int StepIt() override
    {
        int old = pos;
        ++pos;
        return old;
    }

    int low = -1;
    int high = -1;
    int pos = -1;
};

// The values of one notice, copied out so that they can be checked after ReadLog has returned. The
// position stays usable because the source still holds the event.
struct Notice {
    CString key;
    POSITION position;
    BOOL step;
    CReadProgress* progress;
};
std::vector<Notice> g_notices;

void RecordNotice(CEvtReadNotice* notice)
{
    g_notices.push_back({notice->m_strSourceKey, notice->m_Position, notice->m_bStep, notice->m_pProgress});
    // The callback does the stepping when the notice asks for it. Three notices with m_bStep set
    // move the bar three times; were the reader to step as well, the bar would end beyond 3.
    if (notice->m_bStep && notice->m_pProgress != nullptr)
        notice->m_pProgress->StepIt();
}

}  // namespace

class CEvtSrcTest : public TranslationTestRoot {
protected:
    void SetUp() override
    {
        TranslationTestRoot::SetUp();
        // The list is global and would otherwise carry notices from one test into the size checks
        // of the next.
        g_notices.clear();
    }
};

TEST_F(CEvtSrcTest, ABackupLogOfThreeRecordsReadsInOrder)
{
    std::string path = Path("three.evt");
    evtfixture::WriteFile(path, evtfixture::BuildLog(ThreeRecords()));
    CEvtSrc source("", path.c_str(), FALSE);
    ASSERT_EQ(source.OpenBackupLog(), 0u);
    EXPECT_EQ(source.GetEventLogSize(), 3u);
    RecordingProgress progress;
    EXPECT_EQ(source.ReadLog(RecordNotice, &progress), 0u);

    EXPECT_EQ(RecordNumbers(source), (std::vector<DWORD>{1, 2, 3}));
    EXPECT_EQ(progress.low, 0);
    EXPECT_EQ(progress.high, 3);
    EXPECT_EQ(progress.pos, 3);
    // Fatal on a mismatch, because the loop below indexes three entries.
    ASSERT_EQ(g_notices.size(), 3u);
    const char* sources[] = {"ErrorSvc", "ZvrErSvc", "DrWatson"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_notices[i].key, source.GetEventSourceName());
        EXPECT_TRUE(g_notices[i].step);
        EXPECT_EQ(g_notices[i].progress, &progress);
        // The notice's position reads the event just added, with its names narrowed to 8 bits.
        POSITION p = g_notices[i].position;
        // GetEvent moves the position it is given, so it works on the local p and leaves the
        // recorded notice unchanged.
        CEvtStruct* event = source.GetEvent(p);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->GetSourceName(), CString(sources[i]));
        EXPECT_EQ(event->GetComputerNameA(), CString("SERVER7"));
        EXPECT_EQ(event->GetDataLength(), 4u);
        EXPECT_EQ(event->GetData()[0], static_cast<BYTE>(i + 1));
        // This test registers no message file for the sources, so the translation is the record's
        // own string.
        EXPECT_STREQ(event->GetTranslation(), (std::string("string of ") + sources[i]).c_str());
    }
    // Nothing new: a second read adds nothing.
    EXPECT_EQ(source.ReadLog(), 0u);
    EXPECT_EQ(source.GetEventCount(), 3);
}

TEST_F(CEvtSrcTest, OpenFailuresGiveTheWin32Error)
{
    CEvtSrc missing("", Path("missing.evt").c_str(), FALSE);
    EXPECT_NE(missing.OpenBackupLog(), 0u);
    EXPECT_EQ(missing.GetEventLogSize(), 0u);
    // The failed open left no log to read from, and ReadLog answers with an error code instead of
    // reading.
    EXPECT_EQ(missing.ReadLog(), ERROR_INVALID_HANDLE);

    std::string path = Path("not-a-log.evt");
    // One hundred bytes of 0x11 hold no valid log header, so the file exists but must be refused
    // as corrupt.
    evtfixture::WriteFile(path, Bytes(100, 0x11));
    CEvtSrc garbage("", path.c_str(), FALSE);
    EXPECT_EQ(garbage.OpenBackupLog(), ERROR_EVENTLOG_FILE_CORRUPT);
}

TEST_F(CEvtSrcTest, ALiveLogReadsItsRecordsThenOnlyTheNewOnes)
{
    // The live log called "Application" is backed by this file, which has to exist before OpenLog
    // looks for it.
    evtfixture::WriteFile(Path("state/eventlog/Application.evt"), evtfixture::BuildLog(ThreeRecords()));
    CEvtSrc source("", "Application");
    ASSERT_EQ(source.OpenLog(), 0u);
    RecordingProgress progress;
    EXPECT_EQ(source.ReadLog(nullptr, &progress), 0u);
    EXPECT_EQ(RecordNumbers(source), (std::vector<DWORD>{1, 2, 3}));
    EXPECT_EQ(progress.pos, 3);

    HANDLE reporter = RegisterEventSourceA(nullptr, "Disk");
    ASSERT_NE(reporter, nullptr);
    LPCSTR strings[] = {"\\Device\\Harddisk0"};
    // Category 0, event ID 11, no SID, one string and no data. The report goes into the log that
    // source still has open.
    ASSERT_TRUE(ReportEventA(reporter, EVENTLOG_ERROR_TYPE, 0, 11, nullptr, 1, 0, strings, nullptr));
    DeregisterEventSource(reporter);

    // The first read passed no callback, so g_notices is still empty here. One entry afterwards
    // shows that reading resumed behind record 3.
    EXPECT_EQ(source.ReadLog(RecordNotice), 0u);
    EXPECT_EQ(RecordNumbers(source), (std::vector<DWORD>{1, 2, 3, 4}));
    ASSERT_EQ(g_notices.size(), 1u);
    POSITION p = g_notices[0].position;
    EXPECT_EQ(source.GetEvent(p)->GetSourceName(), CString("Disk"));
    // The key is two backslashes, the server, a backslash and the log, in upper case. An empty
    // server name leaves three backslashes in a row.
    EXPECT_EQ(source.GetEventSourceName(), CString("\\\\\\APPLICATION"));
    EXPECT_EQ(CEvtSrc("server7", "System").GetEventSourceName(), CString("\\\\SERVER7\\SYSTEM"));
}

TEST_F(CEvtSrcTest, FileSourcesOwnTheirEventsAndCopiesAreDeep)
{
    CEvtSrc file("SERVER7", "C:\\logs\\saved.pel");
    Bytes first = Record8([] {
        RecordBlueprint blueprint;
        blueprint.number = 7;
        return blueprint;
    }());
    Bytes second = Record8([] {
        RecordBlueprint blueprint;
        blueprint.number = 8;
        return blueprint;
    }());
    auto* a = new CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(first.data()), static_cast<DWORD>(first.size()));
    auto* b = new CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(second.data()), static_cast<DWORD>(second.size()));
    // The source takes over both pointers: the test never deletes them and does not use a again
    // once it has been removed.
    file.AddNewEvent(a);
    file.AddNewEvent(b);
    EXPECT_EQ(RecordNumbers(file), (std::vector<DWORD>{7, 8}));

    CEvtSrc copy(file);
    EXPECT_EQ(RecordNumbers(copy), (std::vector<DWORD>{7, 8}));
    POSITION p = copy.GetOldestEventPosition();
    CEvtStruct* copied = copy.GetEvent(p);
    EXPECT_NE(copied, a);
    EXPECT_EQ(copy.GetServerName(), CString("SERVER7"));
    EXPECT_EQ(copy.GetLogName(), CString("C:\\logs\\saved.pel"));

    // An event of another source is not removed; one's own is.
    EXPECT_FALSE(file.RemoveEvent(copied));
    EXPECT_FALSE(file.RemoveEvent(nullptr));
    EXPECT_TRUE(file.RemoveEvent(a));
    EXPECT_EQ(RecordNumbers(file), (std::vector<DWORD>{8}));
    // The same pointer that file refused is accepted here, since ownership goes by the event's
    // address and not by its record number.
    EXPECT_TRUE(copy.RemoveEvent(copied));
    EXPECT_EQ(RecordNumbers(copy), (std::vector<DWORD>{8}));

    CEvtSrc assigned;
    assigned = file;
    EXPECT_EQ(RecordNumbers(assigned), (std::vector<DWORD>{8}));
    EXPECT_EQ(assigned.GetEventSourceName(), file.GetEventSourceName());
}

TEST_F(CEvtSrcTest, SerializeElementsRoundTrip)
{
    std::string path = Path("three.evt");
    evtfixture::WriteFile(path, evtfixture::BuildLog(ThreeRecords()));
    CEvtSrc backup("", path.c_str(), FALSE);
    ASSERT_EQ(backup.OpenBackupLog(), 0u);
    ASSERT_EQ(backup.ReadLog(), 0u);
    CEvtSrc sources[2] = {backup, CEvtSrc("SERVER7", "System")};
    POSITION p = sources[0].GetOldestEventPosition();
    // A text set by hand differs from what the record would yield, so finding it after loading
    // proves that the translation itself was stored.
    sources[0].GetEvent(p)->SetTranslation("described");

    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        SerializeElements(store, sources, 2);
        // Closing flushes what the archive has buffered; the file must be complete before it is
        // rewound and read.
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CEvtSrc read[2];
    SerializeElements(load, read, 2);
    EXPECT_EQ(read[0].GetServerName(), CString(""));
    EXPECT_EQ(read[0].GetLogName(), CString(path.c_str()));
    EXPECT_EQ(read[1].GetServerName(), CString("SERVER7"));
    EXPECT_EQ(read[1].GetLogName(), CString("System"));
    EXPECT_EQ(RecordNumbers(read[0]), (std::vector<DWORD>{1, 2, 3}));
    p = read[0].GetOldestEventPosition();
    EXPECT_STREQ(read[0].GetEvent(p)->GetTranslation(), "described");
    // The call in the line before moved p on, so this reads the second event.
    EXPECT_EQ(read[0].GetEvent(p)->GetSourceName(), CString("ZvrErSvc"));
    EXPECT_EQ(read[1].GetEventCount(), 0);
}
