// The monitor against the event-log store, with records appended by another process.
#include "apps/service/EventLogMonitor.h"
#include "port/eventlog/EventLog.h"
#include "port/win32/WinError.h"
#include "tests/port/Win32TestRoot.h"
#include "tests/support/evt/EvtFixture.h"

#include <gtest/gtest.h>

#include "port/win32/Events.h"
#include "port/win32/Handles.h"

#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace evtfixture;
using namespace std::chrono_literals;

// Keeps what the monitor hands over in three parallel vectors: index i is the same record in each.
// The lock covers all three, as records can arrive while the test's own thread reads them.
class CollectingSink : public EventRecordSink {
public:
    void OnRecord(EventRecordRef record, bool initial) override
    {
        std::lock_guard guard(lock);
        numbers.push_back(record.Record()->RecordNumber);
        lengths.push_back(record.Length());
        initials.push_back(initial);
        arrived.notify_all();
    }
    bool WaitFor(std::size_t count, std::chrono::seconds limit = 60s)
    {
        std::unique_lock guard(lock);
        // The count is the total since the sink was made, not the number still to come. Records
        // that arrived before the call satisfy it at once, because the predicate is checked before
        // the first wait.
        return arrived.wait_for(guard, limit, [&] { return numbers.size() >= count; });
    }
    std::vector<DWORD> Numbers()
    {
        std::lock_guard guard(lock);
        return numbers;
    }

    std::mutex lock;
    std::condition_variable arrived;
    std::vector<DWORD> numbers;
    std::vector<DWORD> lengths;
    std::vector<bool> initials;
};

Bytes Numbered(DWORD number)
{
    RecordBlueprint blueprint;
    blueprint.number = number;
    return BuildRecord(blueprint);
}

// Every back-off step is an hour in milliseconds, so a record that arrives within a test's limit
// was announced by a wake-up and not found by a timeout.
constexpr MonitorBackOff Hours{3600000, 3600000, 3600000, 3600000, 3600000};

class Monitor : public Win32TestRoot {
protected:
    // Runs the log tool as a separate process, which inherits SORVIK_ROOT and so writes to this
    // test's log. A failed assertion returns from this helper alone; the calling test goes on.
    static void Append(const std::string& data = {})
    {
        std::string command = std::string(EVTLOG_TOOL) + " append --log System --source Disk --id 9";
        if (!data.empty())
            command += " --data " + data;
        command += " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // Creates the directory too, so that a test can write a hand-made log before anything has
    // opened the log.
    std::string LogFile() const
    {
        std::filesystem::create_directories(State("eventlog"));
        return State("eventlog/System.evt");
    }
};

TEST_F(Monitor, AWriteWakesTheHourLongWaitAndLaterRecordsFollowTheInitialOnes)
{
    Append();
    Append();
    CollectingSink sink;
    EventLogMonitorSet monitors;
    monitors.Add("System", &sink, Hours);
    // Checked without waiting: the existing records must have been delivered by the time Add
    // returns.
    EXPECT_EQ(sink.Numbers(), (std::vector<DWORD>{1, 2}));
    const auto start = std::chrono::steady_clock::now();
    Append();
    ASSERT_TRUE(sink.WaitFor(3));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    // The 10000 data bytes push this record past 4096 bytes, and it must still arrive as one
    // record.
    Append(std::string(10000, 'a'));
    ASSERT_TRUE(sink.WaitFor(4));
    // Declared after the monitors, the guard is released before they are destroyed; a monitor
    // blocked in OnRecord could not be joined otherwise.
    std::lock_guard guard(sink.lock);
    EXPECT_EQ(sink.initials, (std::vector<bool>{true, true, false, false}));
    EXPECT_GT(sink.lengths[3], 4096u);
}

TEST_F(Monitor, AnEmptyLogIsWatchedAndTheShortBackOffFindsRecordsToo)
{
    CollectingSink sink;
    EventLogMonitorSet monitors;
    monitors.Add("System", &sink, {5, 10, 20, 40, 80});
    EXPECT_TRUE(sink.Numbers().empty());
    Append();
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_FALSE(sink.initials[0]);
}

// Numbering restarts at 1 after the clear. In {1, 1, 2} the first 1 is the record from before it
// and the second 1 is the first record appended afterwards.
TEST_F(Monitor, AClearedLogIsReopenedAndOnlyNewRecordsAreHandedOver)
{
    Append();
    CollectingSink sink;
    EventLogMonitorSet monitors;
    monitors.Add("System", &sink, Hours);
    HANDLE log = OpenEventLogA(nullptr, "System");
    ASSERT_TRUE(ClearEventLogA(log, nullptr));
    CloseEventLog(log);
    Append();
    ASSERT_TRUE(sink.WaitFor(2));
    Append();
    ASSERT_TRUE(sink.WaitFor(3));
    EXPECT_EQ(sink.Numbers(), (std::vector<DWORD>{1, 1, 2}));
}

TEST_F(Monitor, ACorruptLogIsReopenedWithoutRedeliveryAndTheFourthResultEndsTheMonitor)
{
    Bytes broken = Numbered(2);
    PutDword(broken, 0, 0x20000);  // a Length past the end of the log
    // Qualified because inside the fixture the plain name would find Win32TestRoot::WriteFile,
    // which takes a string.
    evtfixture::WriteFile(LogFile(), BuildLog({Numbered(1), broken}));
    CollectingSink sink;
    auto monitor = std::make_unique<EventLogMonitor>("System", &sink, MonitorBackOff{5, 5, 5, 5, 5});
    // No stop is requested, so Finished means that the monitor ended by itself. The single 1 in
    // the sink shows that reopening did not deliver the sound first record again.
    EXPECT_EQ(monitor->Wait(60000), Thread::Finished);
    EXPECT_EQ(sink.Numbers(), (std::vector<DWORD>{1}));
}

TEST_F(Monitor, StoppingTheSetWhileAMonitorWaitsAnHourEndsItAtOnce)
{
    CollectingSink sink;
    const auto start = std::chrono::steady_clock::now();
    {
        EventLogMonitorSet monitors;
        monitors.Add("System", &sink, Hours);
        // Gives the monitor time to enter its wait; the end of this scope then has to stop it and
        // join it.
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(Monitor, ReadNextRefusesLengthsThatCannotBeRecords)
{
    struct Case {
        const char* what;
        // 52 is a multiple of 4 but less than the 56-byte header; 58 is long enough but no
        // multiple of 4. Each of the two thus breaks one rule alone.
        DWORD length;
    } const cases[] = {{"zero", 0}, {"below the header", 52}, {"not a multiple of 4", 58}};
    for (const Case& c : cases) {
        Bytes second = Numbered(2);
        PutDword(second, 0, c.length);
        evtfixture::WriteFile(LogFile(), BuildLog({Numbered(1), second}));
        HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        EventLogReader reader("System", event);
        DWORD error = 0;
        EXPECT_FALSE(reader.ReadNext(error).IsEmpty()) << c.what;
        const EventRecordRef next = reader.ReadNext(error);
        EXPECT_TRUE(next.IsEmpty()) << c.what;
        EXPECT_EQ(error, ERROR_EVENTLOG_FILE_CORRUPT) << c.what;
        CloseHandle(event);
    }
}

}  // namespace
