// The event-log calls over the store: writing through an event source and reading back.
#include "EventLogReading.h"
#include "EventLogTestRoot.h"

#include "port/eventlog/EventLogStore.h"
#include "port/win32/Handles.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

using namespace evtfixture;

namespace {

// Drives the event-log calls end to end against an empty store made for each test: events go in
// through a source handle or as ready-made log files, and come back through log handles. Report
// does most of the writing and ReadUntilFailure the reading, so a test mostly compares record
// numbers with Range. The reading position belongs to the handle, which is why many tests open a
// second handle or deliberately go on with the first. Several checks depend on what earlier lines
// left in the store, so the order of statements within a test matters.
constexpr DWORD forwards = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ;
constexpr DWORD backwards = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_BACKWARDS_READ;

// Report uses ASSERT macros, so it has to return void, and a failure inside it ends Report but not
// the test that called it.
class EventLogTest : public EventLogTestRoot {
protected:
    // Reports count events from the source: event id 1000 + i, strings "first i" and "second", data of i bytes.
    void Report(const char* source, int count, const char* server = nullptr)
    {
        // A null server means the local computer. The events land in Application, which is where
        // the tests look for them.
        HANDLE handle = RegisterEventSourceA(server, source);
        ASSERT_NE(handle, nullptr) << GetLastError();
        for (int i = 1; i <= count; ++i) {
            const std::string first = "first " + std::to_string(i);
            LPCSTR strings[] = {first.c_str(), "second"};
            // For i = 3 this is three bytes of value 3, so both the length and the content of the
            // data tell which event a record came from.
            std::vector<BYTE> data(static_cast<std::size_t>(i), static_cast<BYTE>(i));
            ASSERT_TRUE(ReportEventA(handle,
                                     EVENTLOG_WARNING_TYPE,
                                     3,
                                     1000 + i,
                                     nullptr,
                                     2,
                                     static_cast<DWORD>(data.size()),
                                     strings,
                                     data.data()))
                << GetLastError();
        }
        ASSERT_TRUE(DeregisterEventSource(handle));
    }

    // The second argument is a count, not the last number: Range(2, 19) gives 2 to 20.
    static std::vector<DWORD> Range(DWORD first, DWORD count)
    {
        std::vector<DWORD> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }
};

}  // namespace

TEST_F(EventLogTest, ReportedEventsReadBackForwardsBackwardsAndFromARecordNumber)
{
    // The store is new, so these events get the numbers 1 to 20, on which the rest of the test
    // relies.
    Report("Disk", 20);
    HANDLE log = OpenEventLogA(nullptr, "Application");
    ASSERT_NE(log, nullptr);
    DWORD count = 0, oldest = 0;
    ASSERT_TRUE(GetNumberOfEventLogRecords(log, &count));
    ASSERT_TRUE(GetOldestEventLogRecord(log, &oldest));
    EXPECT_EQ(count, 20u);
    EXPECT_EQ(oldest, 1u);

    // Too small a buffer: the size of the next record, and nothing consumed.
    BYTE small[60];
    // Starts at 99 so that the later check for 0 proves the failed call wrote to it. Sixty bytes
    // cannot hold record 1 even in narrow form: 56 fixed bytes, 5 for "Disk", 8 for "first 1" and
    // 7 for "second" already make 76.
    DWORD read = 99, needed = 0;
    EXPECT_FALSE(ReadEventLogA(log, forwards, 0, small, sizeof small, &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(read, 0u);
    ASSERT_GT(needed, sizeof small);
    std::vector<BYTE> exact(needed);
    // Passing needed both as the size and as an output works because the size is copied before the
    // call can write to it. Getting record 1 here shows that the failed read did not move the
    // position.
    ASSERT_TRUE(ReadEventLogA(log, forwards, 0, exact.data(), needed, &read, &needed));
    EXPECT_EQ(read, exact.size());
    EXPECT_EQ(RecordNumber(exact.data()), 1u);
    EXPECT_EQ(RecordSource(exact.data()), "Disk");
    EXPECT_EQ(RecordComputer(exact.data()), LocalComputerName());
    EXPECT_EQ(RecordStrings(exact.data()), (std::vector<std::string>{"first 1", "second"}));
    EXPECT_EQ(RecordData(exact.data()), Bytes{1});
    EXPECT_EQ(RecordEventId(exact.data()), 1001u);

    // The rest in small buffers that hold a few records each, then the end.
    const ReadOutcome rest = ReadUntilFailure(log, forwards, true, 600);
    EXPECT_EQ(rest.error, ERROR_HANDLE_EOF);
    EXPECT_EQ(NumbersOf(rest), Range(2, 19));
    // Reading again at the end gives the same error, so reaching the end does not rewind the
    // handle.
    EXPECT_FALSE(ReadEventLogA(log, forwards, 0, exact.data(), static_cast<DWORD>(exact.size()), &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_HANDLE_EOF);
    CloseEventLog(log);

    // The first handle stands at the end; a fresh one read backwards begins at the newest record.
    log = OpenEventLogA(nullptr, "Application");
    const ReadOutcome back = ReadUntilFailure(log, backwards);
    EXPECT_EQ(back.error, ERROR_HANDLE_EOF);
    auto reversed = Range(1, 20);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(NumbersOf(back), reversed);

    // From record 15: forwards to the end, backwards to the start; sequential reads go on from there.
    std::vector<BYTE> buffer(64 * 1024);
    // The handle has just run out of records going backwards, and the seek works regardless of
    // that position.
    ASSERT_TRUE(
        ReadEventLogW(log, EVENTLOG_SEEK_READ | EVENTLOG_FORWARDS_READ, 15, buffer.data(), 64 * 1024, &read, &needed));
    EXPECT_EQ(RecordNumber(buffer.data()), 15u);
    ASSERT_TRUE(
        ReadEventLogW(log, EVENTLOG_SEEK_READ | EVENTLOG_BACKWARDS_READ, 5, buffer.data(), 64 * 1024, &read, &needed));
    EXPECT_EQ(RecordNumber(buffer.data()), 5u);
    const ReadOutcome afterSeek = ReadUntilFailure(log, backwards);
    EXPECT_EQ(afterSeek.error, ERROR_HANDLE_EOF);
    EXPECT_TRUE(afterSeek.records.empty());  // the seek read handed out 5 down to 1 already
    // Record 21 is one past the newest. Seeking to a number the log does not hold is a bad
    // parameter, not the end of the log.
    EXPECT_FALSE(
        ReadEventLogW(log, EVENTLOG_SEEK_READ | EVENTLOG_FORWARDS_READ, 21, buffer.data(), 64 * 1024, &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    CloseEventLog(log);
}

TEST_F(EventLogTest, RecordsAreStoredInTheWideForm)
{
    Report("Tape", 1);
    const Bytes file = ReadFile(LogPath("Application"));
    // The file header takes 0x30 bytes, and in a new log the first record follows it directly.
    const BYTE* record = file.data() + 0x30;
    // The fixed part of a record is 56 bytes, so 'T' lies at 56 and its zero high byte at 57. A
    // narrow record would have 'a' there.
    EXPECT_EQ(record[57], 0);  // the second byte of the UTF-16 source name
    EXPECT_EQ(RecordSource(record), "Tape");
    EXPECT_EQ(RecordStrings(record), (std::vector<std::string>{"first 1", "second"}));
    HANDLE log = OpenEventLogA(nullptr, "Application");
    const ReadOutcome wide = ReadUntilFailure(log, forwards, false);
    ASSERT_EQ(wide.records.size(), 1u);
    // The wide read must return the stored bytes unchanged, so the whole record is compared and
    // not just its fields.
    EXPECT_EQ(wide.records[0], Bytes(record, record + RecordLength(record)));
    CloseEventLog(log);
}

TEST_F(EventLogTest, LogNamesAndComputers)
{
    // Names ignore case; a log the computer has not got opens Application; a name is never a path.
    // Asking whether the store holds a log makes nothing; opening a standard log makes it.
    EXPECT_EQ(FindLocalEventLog("System"), ERROR_FILE_NOT_FOUND);
    // Has to come before the first open, since opening System creates the directory.
    EXPECT_FALSE(std::filesystem::exists(root + "/eventlog"));
    HANDLE system = OpenEventLogA(nullptr, "sYsTeM");
    ASSERT_NE(system, nullptr);
    // The file gets the standard spelling of the name, not the mixed case the caller passed.
    EXPECT_TRUE(std::filesystem::exists(LogPath("System")));
    CloseEventLog(system);
    EXPECT_EQ(FindLocalEventLog("system"), ERROR_SUCCESS);
    // Joined to the store's directory, "../eventlog/System" would reach the System.evt made above,
    // so not finding it proves the name is not followed as a path. The list type is spelled out
    // because nullptr beside string literals leaves no single type to deduce.
    for (const char* name : std::initializer_list<const char*>{"Security", "../eventlog/System", "", nullptr})
        EXPECT_EQ(FindLocalEventLog(name), ERROR_FILE_NOT_FOUND) << (name ? name : "(null)");
    // Two events in Application and none in System let the count show which log a name opened.
    Report("Src", 2);
    for (const char* name : std::initializer_list<const char*>{"NoSuchLog", "../System", "", nullptr}) {
        HANDLE log = OpenEventLogA(nullptr, name);
        ASSERT_NE(log, nullptr);
        DWORD count = 0;
        EXPECT_TRUE(GetNumberOfEventLogRecords(log, &count));
        EXPECT_EQ(count, 2u) << (name ? name : "(null)");
        CloseEventLog(log);
    }
    // Falling back to Application must not leave an empty log behind under the unknown name.
    EXPECT_FALSE(std::filesystem::exists(LogPath("NoSuchLog")));

    // A log of another name dropped into the store is opened by its name.
    WriteFile(root + "/eventlog/HardwareEvents.evt", BuildLog({BuildRecord({})}));
    HANDLE hardware = OpenEventLogA(nullptr, "hardwareevents");
    DWORD count = 0;
    ASSERT_TRUE(GetNumberOfEventLogRecords(hardware, &count));
    // One record, where Application has two, so this is the dropped-in file and not the fallback.
    EXPECT_EQ(count, 1u);
    CloseEventLog(hardware);

    // Another computer: known to the store by its directory.
    EXPECT_EQ(OpenEventLogA("\\\\FARAWAY", "System"), nullptr);
    EXPECT_EQ(GetLastError(), RPC_S_SERVER_UNAVAILABLE);
    // The slash would turn the computer name into a path below the hosts directory.
    EXPECT_EQ(OpenEventLogA("\\\\a/b", "System"), nullptr);
    // The bare directory is enough to make the computer known; its eventlog directory and
    // Application.evt come with the first report, as checked below.
    std::filesystem::create_directories(root + "/hosts/FARAWAY");
    // The lower-case name has to find the upper-case directory, just as log names ignore case.
    Report("Remote", 3, "\\\\faraway");
    HANDLE remote = OpenEventLogA("\\\\FARAWAY", "Application");
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(GetNumberOfEventLogRecords(remote, &count));
    EXPECT_EQ(count, 3u);
    CloseEventLog(remote);
    EXPECT_TRUE(std::filesystem::exists(root + "/hosts/FARAWAY/eventlog/Application.evt"));
    // Naming the local computer explicitly leads to the local store: two records, not the three of
    // FARAWAY.
    HANDLE home = OpenEventLogA(("\\\\" + LocalComputerName()).c_str(), "Application");
    ASSERT_TRUE(GetNumberOfEventLogRecords(home, &count));
    EXPECT_EQ(count, 2u);
    // A log handle can also be closed through the general CloseHandle.
    EXPECT_TRUE(CloseHandle(home));
}

TEST_F(EventLogTest, AnOpenHandleSeesRecordsWrittenLater)
{
    Report("Src", 3);
    HANDLE log = OpenEventLogA(nullptr, "Application");
    // Reads up to the end-of-file error, so the handle is already at the end when the next events
    // are written.
    EXPECT_EQ(NumbersOf(ReadUntilFailure(log, forwards)), Range(1, 3));
    Report("Src", 2);
    // The end is not remembered as final: the same handle picks up records 4 and 5 without
    // repeating 1 to 3.
    const ReadOutcome more = ReadUntilFailure(log, forwards);
    EXPECT_EQ(more.error, ERROR_HANDLE_EOF);
    EXPECT_EQ(NumbersOf(more), Range(4, 2));
    CloseEventLog(log);
}

TEST_F(EventLogTest, LargeRecordAsksForItsSize)
{
    HANDLE source = RegisterEventSourceA(nullptr, "Big");
    // The data alone is more than twice the 4096-byte buffer used first, so no part of the record
    // may be handed out until the buffer has grown to the size asked for.
    std::vector<BYTE> data(10000, 0x5A);
    ASSERT_TRUE(ReportEventA(
        source, EVENTLOG_ERROR_TYPE, 0, 7, nullptr, 0, static_cast<DWORD>(data.size()), nullptr, data.data()));
    DeregisterEventSource(source);
    HANDLE log = OpenEventLogA(nullptr, "Application");
    std::vector<BYTE> buffer(4096);
    DWORD read = 0, needed = 0;
    EXPECT_FALSE(ReadEventLogA(log, forwards, 0, buffer.data(), 4096, &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    buffer.resize(needed);
    ASSERT_TRUE(ReadEventLogA(log, forwards, 0, buffer.data(), needed, &read, &needed));
    EXPECT_EQ(RecordData(buffer.data()), data);
    CloseEventLog(log);
}

TEST_F(EventLogTest, ReportEventKeepsTheSid)
{
    HANDLE source = RegisterEventSourceA(nullptr, "Audit");
    // The SID has five sub-authorities, which makes it 8 + 5 * 4 = 28 bytes long.
    const Bytes sid = MakeSid(5, {21, 7, 8, 9, 500});
    ASSERT_TRUE(
        ReportEventA(source, EVENTLOG_AUDIT_SUCCESS, 0, 1, const_cast<BYTE*>(sid.data()), 0, 0, nullptr, nullptr));
    Bytes bad = sid;
    bad[0] = 2;  // no SID of revision 1
    // The refused event must not reach the log; the later check for exactly one record depends on
    // it.
    EXPECT_FALSE(ReportEventA(source, EVENTLOG_AUDIT_SUCCESS, 0, 1, bad.data(), 0, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_SID);
    DeregisterEventSource(source);
    HANDLE log = OpenEventLogA(nullptr, "Application");
    const ReadOutcome outcome = ReadUntilFailure(log, forwards, true);
    ASSERT_EQ(outcome.records.size(), 1u);
    EXPECT_EQ(RecordSid(outcome.records[0].data()), sid);
    CloseEventLog(log);
}

TEST_F(EventLogTest, BackupAndClear)
{
    Report("Src", 5);
    HANDLE log = OpenEventLogA(nullptr, "Application");
    EXPECT_EQ(NumbersOf(ReadUntilFailure(log, forwards)), Range(1, 5));
    const std::string backup = root + "/saved.evt";
    ASSERT_TRUE(BackupEventLogA(log, backup.c_str()));
    EXPECT_FALSE(BackupEventLogA(log, backup.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // This names the existing backup file, so saving fails. Clearing must depend on that save, or
    // the events would be lost.
    EXPECT_FALSE(ClearEventLogA(log, backup.c_str()));  // the backup fails, so the log stays
    HANDLE again = OpenEventLogA(nullptr, "Application");
    DWORD count = 0;
    ASSERT_TRUE(GetNumberOfEventLogRecords(again, &count));
    EXPECT_EQ(count, 5u);
    CloseEventLog(again);

    // Has to be opened and partly read before the clear, to stand for a reader with records still
    // ahead of it.
    HANDLE partway = OpenEventLogA(nullptr, "Application");
    BYTE buffer[4096];
    DWORD read = 0, needed = 0;
    // A buffer size of 0 fails but reports the size of record 1; reading with just that size then
    // takes one record and leaves four.
    ASSERT_FALSE(ReadEventLogA(partway, forwards, 0, buffer, 0, &read, &needed));
    ASSERT_TRUE(ReadEventLogA(partway, forwards, 0, buffer, needed, &read, &needed));  // the first record alone
    const std::string second = root + "/cleared.evt";
    ASSERT_TRUE(ClearEventLogA(log, second.c_str()));
    // The handle that read the old log is told that it changed; a new one sees an empty log.
    EXPECT_FALSE(ReadEventLogA(log, forwards, 0, buffer, sizeof buffer, &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_EVENTLOG_FILE_CHANGED);
    CloseEventLog(log);
    // So is one that had read only part of it.
    EXPECT_FALSE(ReadEventLogA(partway, forwards, 0, buffer, sizeof buffer, &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_EVENTLOG_FILE_CHANGED);
    CloseEventLog(partway);
    for (const std::string& file : {backup, second}) {
        HANDLE saved = OpenBackupEventLogA(nullptr, file.c_str());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(NumbersOf(ReadUntilFailure(saved, forwards)), Range(1, 5));
        // A backup opened for reading cannot be cleared, and the handle counts as the wrong kind
        // for the call.
        EXPECT_FALSE(ClearEventLogA(saved, nullptr));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        CloseEventLog(saved);
    }
    log = OpenEventLogA(nullptr, "Application");
    // Starts at 9 so that the 0 expected of an empty log must have come from the call.
    DWORD oldest = 9;
    ASSERT_TRUE(GetNumberOfEventLogRecords(log, &count));
    ASSERT_TRUE(GetOldestEventLogRecord(log, &oldest));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(oldest, 0u);
    // Numbering starts again at 1 after a clear, and the handle opened while the log was empty
    // sees the new record.
    Report("Src", 1);
    EXPECT_EQ(NumbersOf(ReadUntilFailure(log, forwards)), Range(1, 1));
    // Without a backup name the log is cleared and nothing is saved.
    EXPECT_TRUE(ClearEventLogA(log, nullptr));
    CloseEventLog(log);
}

TEST_F(EventLogTest, AppendingToLogsTheHomePlatformWrote)
{
    std::vector<Bytes> records;
    std::size_t total = 0;
    for (DWORD n = 50; n < 60; ++n) {
        RecordBlueprint blueprint;
        blueprint.number = n;
        // Strings of 50 to 59 characters give the records different sizes.
        blueprint.strings = {std::string(n, 'w')};
        records.push_back(BuildRecord(blueprint));
        total += records.back().size();
    }
    struct Case {
        const char* name;
        Bytes log;
    };
    // The wrapped file has just 100 bytes to spare beyond the 0x30 header, the records and the
    // 0x28 end-of-file record. Each new event needs at least 56 + 12 + 16 + 14 + 1 + 4 = 103 bytes
    // even without its computer name, yet no old record may be lost.
    const Case cases[] = {
        {"dirty header", BuildLog(records, {.dirty = true, .trailingSpace = 1000})},
        {"wrapped",
         BuildWrappedLog(records,
                         {.fileSize = static_cast<DWORD>(0x30 + total + 0x28 + 100),
                          .startOffset = static_cast<DWORD>(0x30 + total / 2)})},
    };
    // The files are written directly, before any call has had reason to create the directory.
    std::filesystem::create_directories(root + "/eventlog");
    for (const Case& c : cases) {
        WriteFile(LogPath("Application"), c.log);
        Report("Later", 2);
        HANDLE log = OpenEventLogA(nullptr, "Application");
        const ReadOutcome outcome = ReadUntilFailure(log, forwards);
        EXPECT_EQ(outcome.error, ERROR_HANDLE_EOF) << c.name;
        // Numbering goes on from the newest old record, 59, so the two new events become 60 and
        // 61.
        EXPECT_EQ(NumbersOf(outcome), Range(50, 12)) << c.name;
        ASSERT_EQ(outcome.records.size(), 12u) << c.name;
        // Record 59 is the one next to the appended events and must keep every byte.
        EXPECT_EQ(outcome.records[9], records[9]) << c.name;
        EXPECT_EQ(RecordSource(outcome.records[11].data()), "Later") << c.name;
        CloseEventLog(log);
    }
}

TEST_F(EventLogTest, CallsRefuseWrongHandlesAndFlags)
{
    HANDLE source = RegisterEventSourceA(nullptr, "Src");
    HANDLE log = OpenEventLogA(nullptr, "Application");
    BYTE buffer[256];
    DWORD read = 0, needed = 0;
    EXPECT_FALSE(ReadEventLogA(source, forwards, 0, buffer, sizeof buffer, &read, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(ReportEventA(log, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 0, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // A read needs one of sequential and seek, and one of forwards and backwards; each entry
    // leaves one out or sets both. The log is empty, so getting this error and not the end-of-file
    // one shows that flags are checked first.
    for (const DWORD flags : {DWORD{0},
                              EVENTLOG_SEQUENTIAL_READ,
                              EVENTLOG_FORWARDS_READ,
                              EVENTLOG_SEQUENTIAL_READ | EVENTLOG_SEEK_READ | EVENTLOG_FORWARDS_READ,
                              EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ | EVENTLOG_BACKWARDS_READ}) {
        EXPECT_FALSE(ReadEventLogA(log, flags, 0, buffer, sizeof buffer, &read, &needed));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << flags;
    }
    // Announces one string but passes no string array.
    EXPECT_FALSE(ReportEventA(source, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 1, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegisterEventSourceA(nullptr, ""), nullptr);
    // Each close call accepts its own kind of handle. A refused close leaves the handle open,
    // which is why the matching calls below still succeed.
    EXPECT_FALSE(CloseEventLog(source));
    EXPECT_FALSE(DeregisterEventSource(log));
    EXPECT_TRUE(CloseEventLog(log));
    EXPECT_TRUE(DeregisterEventSource(source));
}
