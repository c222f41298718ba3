// The support-log forwarder over a machine of the test's own: console records written to
// windows/system32/VSTCSupLogs and read back from the Application log, where the store puts every source.
#include "apps/service/SupportLogScheduler.h"
#include "apps/service/SupportLogWatcher.h"
#include "tests/port/EventLogReading.h"
#include "tests/port/Win32TestRoot.h"
#include "tests/support/storage/StorageRecordFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

using namespace std::chrono_literals;
using storagefixture::Bytes;

namespace {

// The sequence goes into both the blueprint and the body, so the two agree. Records built here
// differ in field values, not in size, which lets a test count positions in whole records. With
// the default major the forwarder can read the fields; a test passes 99 to get a record it must
// pass over.
Bytes ConsoleRecord(BYTE type, WORD sequence, WORD major = 1)
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.major = major;
    blueprint.sequence = sequence;
    blueprint.items = {storagefixture::TextItem(1, "SUBSYS1")};
    blueprint.body = storagefixture::ControllerBody(type, sequence, 12, 27, 126, 2, 40, 0, Bytes(8, 0xA5));
    return storagefixture::BuildStorageRecord(blueprint);
}

// Puts the records end to end with nothing between them, so each one starts at the sum of the
// sizes before it.
Bytes Joined(std::initializer_list<Bytes> records)
{
    Bytes all;
    for (const Bytes& record : records)
        all.insert(all.end(), record.begin(), record.end());
    return all;
}

// Builds the 31 bytes of a state file: 15 of heading, then four little-endian values of 4 bytes
// each. The interval is at 15-18, the due time at 19-22, the highest sequence at 23-26 and the
// read position at 27-30. An interval of 120 is stored as 78 00 00 00.
Bytes StateFile(LONG interval, DWORD due, LONG highest, LONG position)
{
    // The 9 counts the letters of the name after it; a different name needs a different count.
    Bytes state = {0xFF, 0xFF, 1, 0, 9, 0, 'C', 'V', 'S', 'T', 'C', 'L', 'o', 'g', 's'};
    for (DWORD value : {static_cast<DWORD>(interval), due, static_cast<DWORD>(highest), static_cast<DWORD>(position)})
        for (int k = 0; k < 4; ++k)
            state.push_back(static_cast<BYTE>(value >> (8 * k)));
    return state;
}

// Bytes that hold no record marker anywhere.
Bytes NoRecord(std::size_t size, unsigned seed)
{
    // The seed fixes the bytes, so a failure repeats on the next run. The remainder by 0xF0 leaves
    // values from 0 to 0xEF, and the marker FD FF FF FF has no byte in that range.
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (BYTE& byte : bytes)
        byte = static_cast<BYTE>(random() % 0xF0);
    return bytes;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search goes on one character after each hit, so overlapping hits count: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class SupportLogs : public Win32TestRoot {
protected:
    void SetUp() override
    {
        Win32TestRoot::SetUp();
        directory = State("windows/system32/VSTCSupLogs");
        std::filesystem::create_directories(directory);
        // Sets the mode whatever the umask is; a directory that others can write would yield no
        // files.
        chmod(directory.c_str(), 0755);
        // The part after the second underscore, QzhConsole, becomes the event source that the
        // tests expect in the Application log.
        path = directory + "/SUPLOG_01_QzhConsole.log";
    }
    void Write(const Bytes& bytes, const std::string& file = {}) const
    {
        // Without a file name the bytes go to the main log, so Write({}) creates that log empty.
        evtfixture::WriteFile(file.empty() ? path : file, bytes);
    }
    void Append(const Bytes& bytes) const
    {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before the next Scan looks.
        std::ofstream(path, std::ios::binary | std::ios::app)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The records forwarded so far.
    static std::vector<Bytes> Forwarded()
    {
        // Each call opens the log anew and reads from its oldest record, so the result is the
        // total so far and not what came since the last call. A log that cannot be opened counts
        // as no records.
        HANDLE log = OpenEventLogA(nullptr, "Application");
        if (log == nullptr)
            return {};
        const ReadOutcome outcome = ReadUntilFailure(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ, true);
        CloseEventLog(log);
        return outcome.records;
    }

    std::string directory;
    std::string path;
};

// The name is cut at underscores after the last slash, and the source ends at the first dot:
// "a__c.d.log" has an empty second part and gives "c". Too few parts, an empty third part or a
// name with no dot gives an empty source.
TEST(SupportLogSource, TheThirdPartOfTheFileNameNamesTheSource)
{
    struct Case {
        const char* path;
        const char* source;
    } cases[] = {
        {"/x/SUPLOG_01_QzhConsole.log", "QzhConsole"},
        {"/dir_with_underscores/plain.log", ""},
        {"/x/a_b.log", ""},
        {"/x/a_b_c", ""},
        {"/x/a__c.d.log", "c"},
        {"a_b_.log", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVSTCLogs::SourceName(c.path), c.source) << c.path;
}

// The extension matches in either case, while another extension or a directory named like a log is
// left out. A directory open to all and a missing one both give an empty list and no exception.
TEST_F(SupportLogs, FilesAreFoundOnlyInADirectoryThatOthersCannotWrite)
{
    Write({}, directory + "/b_c_D.LOG");
    Write({}, directory + "/notes.txt");
    std::filesystem::create_directories(directory + "/sub.log");
    Write({});
    std::vector<std::string> found = CVSTCLogs().FindLogFiles();
    // The order in which a directory is listed is not fixed. Sorted by byte value, the "S" of
    // SUPLOG comes before the "b" of b_c_D.LOG.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{path, directory + "/b_c_D.LOG"}));
    chmod(directory.c_str(), 0777);
    EXPECT_TRUE(CVSTCLogs().FindLogFiles().empty());
    std::filesystem::remove_all(directory);
    EXPECT_TRUE(CVSTCLogs().FindLogFiles().empty());
}

TEST_F(SupportLogs, NewRecordsAreForwardedOnceInFileOrderAndTheStateSurvivesARestart)
{
    const Bytes first = ConsoleRecord(0x85, 7), second = ConsoleRecord(0x12, 9);
    Write(Joined({first, second}));
    const auto before = std::time(nullptr);
    {
        // The constructor does the first scan itself, so the records are there without a call of
        // Scan.
        CVSTCLogs watcher(path.c_str());
        const auto records = Forwarded();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(evtfixture::RecordSource(records[0].data()), "QzhConsole");
        // The type byte is widened with its sign: 0x85 has its top bit set and becomes 0xFFFFFF85,
        // while 0x12 below stays 0x12.
        EXPECT_EQ(evtfixture::RecordEventId(records[0].data()), 0xFFFFFF85u);
        EXPECT_EQ(evtfixture::RecordData(records[0].data()), first);
        EXPECT_EQ(evtfixture::RecordEventId(records[1].data()), 0x12u);
        EXPECT_EQ(evtfixture::RecordData(records[1].data()), second);
        EXPECT_EQ(watcher.ReadPosition(), static_cast<LONG>(first.size() + second.size()));
        EXPECT_EQ(watcher.HighestSequence(), 9);
        // With no state file the interval is 60 seconds, counted from the scan.
        EXPECT_GE(watcher.DueTime(), before + 60);
        // Unchanged, the file is not read again.
        watcher.Scan();
        EXPECT_EQ(Forwarded().size(), 2u);
    }
    // The due time (bytes 19-22) is the one moment the test cannot know.
    Bytes state = evtfixture::ReadFile(path + ".Ins");
    // 15 bytes of heading and four values of 4 bytes.
    ASSERT_EQ(state.size(), 31u);
    std::fill(state.begin() + 19, state.begin() + 23, 0);
    EXPECT_EQ(state, StateFile(60, 0, 9, static_cast<LONG>(first.size() + second.size())));

    // A restart reads the state: nothing again, then only what was appended.
    CVSTCLogs watcher(path.c_str());
    EXPECT_EQ(Forwarded().size(), 2u);
    // Its sequence 3 is below the highest seen, 9. It must still be forwarded, because the read
    // position decides what is new; the highest sequence just does not go down.
    const Bytes third = ConsoleRecord(0x33, 3);
    Append(third);
    watcher.Scan();
    const auto records = Forwarded();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(evtfixture::RecordData(records[2].data()), third);
    EXPECT_EQ(watcher.HighestSequence(), 9);
}

TEST_F(SupportLogs, ARecordBeingWrittenIsWaitedForAndAShorterFileStartsAgain)
{
    const Bytes first = ConsoleRecord(1, 1), second = ConsoleRecord(2, 2);
    Write(first);
    CVSTCLogs watcher(path.c_str());
    ASSERT_EQ(Forwarded().size(), 1u);
    // The first 20 bytes hold the marker but not the whole record, so the position has to stay at
    // the record's start for the next scan to read it complete.
    Append(Bytes(second.begin(), second.begin() + 20));
    watcher.Scan();
    EXPECT_EQ(Forwarded().size(), 1u);
    EXPECT_EQ(watcher.ReadPosition(), static_cast<LONG>(first.size()));
    Append(Bytes(second.begin() + 20, second.end()));
    watcher.Scan();
    ASSERT_EQ(Forwarded().size(), 2u);

    // Replaced by a shorter file: forwarded from its first record.
    const Bytes replacement = ConsoleRecord(3, 3);
    Write(replacement, path + ".tmp");
    std::filesystem::rename(path + ".tmp", path);
    watcher.Scan();
    const auto records = Forwarded();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(evtfixture::RecordData(records[2].data()), replacement);
}

TEST_F(SupportLogs, ARecordWithoutTheFieldsIsSkippedAndAFailedReportIsTriedAgain)
{
    // The major of 99 makes the first record unreadable to the forwarder; it must not hold up the
    // good one behind it.
    const Bytes odd = ConsoleRecord(1, 1, 99), good = ConsoleRecord(2, 2);
    Write(Joined({odd, good}));
    CVSTCLogs watcher(path.c_str());
    auto records = Forwarded();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(evtfixture::RecordData(records[0].data()), good);

    // A file whose name gives no source: every report fails and the record stays to be read again.
    const std::string unnamed = directory + "/plain.log";
    Write(good, unnamed);
    CVSTCLogs failing(unnamed.c_str());
    // The position moves past a record once its report has succeeded, so here it stays at 0
    // however often the file is scanned.
    EXPECT_EQ(failing.ReadPosition(), 0);
    failing.Scan();
    EXPECT_EQ(failing.ReadPosition(), 0);
    EXPECT_EQ(Forwarded().size(), 1u);
}

TEST_F(SupportLogs, BytesThatAreNoRecordAreSkippedToTheNextRecordAndReportedOnce)
{
    const Bytes good = ConsoleRecord(1, 1), next = ConsoleRecord(2, 2);
    // The marker is right, but the length at bytes 8-11 is 4, less than the marker and the length
    // field themselves take. A marker alone must not pass for a record.
    Bytes shortLength = {0xFD, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0, 4, 0, 0, 0};
    struct Case {
        const char* name;
        Bytes before;  // what the file holds before the record that must come through
        LONG skippedAt;
        std::size_t skipped;
    } cases[] = {
        {"200 bytes after a record", Joined({good, NoRecord(200, 1)}), static_cast<LONG>(good.size()), 200},
        {"bytes at the start", NoRecord(37, 2), 0, 37},
        {"a length below the header", Joined({good, shortLength}), static_cast<LONG>(good.size()), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without state and without forwarded records. The watcher of the case
        // before has gone out of scope by now, so it cannot write its state back.
        std::filesystem::remove(path + ".Ins");
        std::filesystem::remove(State("eventlog/Application.evt"));
        Write(c.before);
        // Capturing starts before the watcher exists, so a line from the constructor's own scan
        // would be counted too.
        testing::internal::CaptureStderr();
        CVSTCLogs watcher(path.c_str());
        // This is 1 where the case begins with a good record and 0 for the bytes at the start.
        const std::size_t before = Forwarded().size();
        // Nothing follows the bytes yet: they may be the start of a record, and nothing is skipped.
        EXPECT_EQ(watcher.ReadPosition(), c.skippedAt);
        // The marker of the next record proves that the bytes before it are none. The second scan
        // shows that the skip is not reported again.
        Append(next);
        watcher.Scan();
        watcher.Scan();
        const std::string log = testing::internal::GetCapturedStderr();
        const auto records = Forwarded();
        ASSERT_EQ(records.size(), before + 1);
        EXPECT_EQ(evtfixture::RecordData(records.back().data()), next);
        EXPECT_EQ(watcher.ReadPosition(), static_cast<LONG>(c.before.size() + next.size()));
        EXPECT_EQ(Count(log, "\n"), 1u) << log;
        EXPECT_NE(log.find("Vigilon: the support log " + path + ": skipped " + std::to_string(c.skipped) +
                           " bytes at offset " + std::to_string(c.skippedAt) + " that are no record ("),
                  std::string::npos)
            << log;
    }

    // The skip is kept at once: a restart neither forwards again nor reports the bytes again.
    testing::internal::CaptureStderr();
    const std::size_t forwarded = Forwarded().size();
    CVSTCLogs restarted(path.c_str());
    EXPECT_EQ(Forwarded().size(), forwarded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SupportLogs, BytesThatAreNoRecordBeforeARecordBeingWrittenWaitForIt)
{
    const Bytes good = ConsoleRecord(1, 1), next = ConsoleRecord(2, 2);
    // The 30 bytes hold the marker of the next record but not its end. Until the record is whole,
    // the 50 bytes before it are neither skipped nor reported.
    Write(Joined({good, NoRecord(50, 3), Bytes(next.begin(), next.begin() + 30)}));
    testing::internal::CaptureStderr();
    CVSTCLogs watcher(path.c_str());
    ASSERT_EQ(Forwarded().size(), 1u);
    EXPECT_EQ(watcher.ReadPosition(), static_cast<LONG>(good.size()));
    Append(Bytes(next.begin() + 30, next.end()));
    watcher.Scan();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Forwarded().size(), 2u);
    EXPECT_EQ(evtfixture::RecordData(Forwarded()[1].data()), next);
    EXPECT_EQ(Count(log, "skipped 50 bytes"), 1u) << log;
}

TEST_F(SupportLogs, TheStateFileSetsTheIntervalAndADamagedOneIsDropped)
{
    const Bytes record = ConsoleRecord(1, 1);
    Write(record);
    // The position is already at the end of the file, so nothing is forwarded, and the highest
    // sequence 5 comes from the state, as the record itself has 1. The stored due time of 0 gives
    // way to one counted from the scan.
    Write(StateFile(120, 0, 5, static_cast<LONG>(record.size())), path + ".Ins");
    {
        const auto before = std::time(nullptr);
        CVSTCLogs watcher(path.c_str());
        EXPECT_EQ(watcher.Interval(), 120);
        EXPECT_GE(watcher.DueTime(), before + 120);
        EXPECT_LE(watcher.DueTime(), std::time(nullptr) + 120);
        EXPECT_EQ(watcher.HighestSequence(), 5);
        EXPECT_TRUE(Forwarded().empty());
    }
    Bytes damaged = StateFile(120, 0, 5, 0);
    // Byte 8 is the "S" in the name CVSTCLogs. With the name wrong the whole state is dropped, and
    // the interval falls back from 120 to 60.
    damaged[8] = 'X';
    Write(damaged, path + ".Ins");
    CVSTCLogs watcher(path.c_str());
    EXPECT_EQ(watcher.Interval(), 60);
    EXPECT_EQ(Forwarded().size(), 1u);
}

TEST_F(SupportLogs, TheSchedulerScansWhenDueAndSavesTheStateWhenItGoes)
{
    Write(ConsoleRecord(1, 1));
    // An interval of one second keeps the wait for the scheduler's scan short.
    Write(StateFile(1, 0, 0, 0), path + ".Ins");
    std::vector<std::unique_ptr<CVSTCLogs>> watchers;
    watchers.push_back(std::make_unique<CVSTCLogs>(path.c_str()));
    ASSERT_EQ(Forwarded().size(), 1u);
    auto scheduler = std::make_unique<SupportLogScheduler>(std::move(watchers));
    scheduler->Start();
    // Appended after the watcher's own first scan, so the second record can come through the
    // scheduler alone.
    Append(ConsoleRecord(2, 2));
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (Forwarded().size() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Forwarded().size(), 2u);
    scheduler->RequestStop();
    while (scheduler->GetState() != Thread::Finished && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(scheduler->GetState(), Thread::Finished);
    // The state file is read after the scheduler and the watchers it owns are destroyed, when the
    // last position has been saved.
    scheduler.reset();
    const Bytes state = evtfixture::ReadFile(path + ".Ins");
    ASSERT_EQ(state.size(), 31u);
    // Bytes 27 and 28 are the low half of the read position, which must be the size of two
    // records.
    EXPECT_EQ(state[27] | state[28] << 8, static_cast<int>(2 * ConsoleRecord(1, 1).size()));
}

TEST_F(SupportLogs, AStopRequestCutsTheSchedulersSleepShort)
{
    Write(ConsoleRecord(1, 1));
    // The constructor's scan puts the due time 600 seconds ahead, so an end within the one second
    // allowed below can come from the stop request and not from the sleep running out.
    Write(StateFile(600, 0, 0, 0), path + ".Ins");
    std::vector<std::unique_ptr<CVSTCLogs>> watchers;
    watchers.push_back(std::make_unique<CVSTCLogs>(path.c_str()));
    auto scheduler = std::make_unique<SupportLogScheduler>(std::move(watchers));
    scheduler->Start();
    // Let it reach its sleep of 600 s.
    std::this_thread::sleep_for(200ms);
    const auto asked = std::chrono::steady_clock::now();
    scheduler->RequestStop();
    EXPECT_EQ(scheduler->Wait(5000), Thread::Finished);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
}

}  // namespace
