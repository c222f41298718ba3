/*
 * Checks the parts the service is built from: how exceptions become a printed line and an exit
 * code, how event records are ordered, shared and queued, how a thread starts and stops, and how
 * settings, times and lock files are handled. Records made by one helper feed the ordering,
 * sharing and queue tests, and the queue hands records out in the order the backlog test pins
 * down. The thread tests run a small body that loops until it is asked to stop. The stop flag is
 * set by the last test and stays set, so a test that needs CheckStop to pass has to run before it.
 */
#include "apps/service/AutoAnalysisService.h"
#include "apps/service/EventQueue.h"
#include "apps/service/EventRecordRef.h"
#include "apps/service/ServiceExceptions.h"
#include "apps/service/ServiceProgram.h"
#include "apps/service/StopSignal.h"
#include "apps/service/Thread.h"
#include "apps/service/Worker.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

std::string Printed(const NTException& e)
{
    std::ostringstream out;
    e.Print(out);
    return out.str();
}

// An error code of 0 leaves out the parentheses. With 1066, Win32's code for a service-specific
// error, the specific code is printed instead, and that one appears even when it is 0, as the next
// test shows.
TEST(ServiceExceptions, PrintShowsCodesButNeverZero)
{
    EXPECT_EQ(Printed(NTException()), "NTException");
    EXPECT_EQ(Printed(NTException("CreateEvent", 0)), "CreateEvent");
    EXPECT_EQ(Printed(NTException("CreateEvent", 8)), "CreateEvent (Error 8)");
    // The DWORD type selects the constructor that takes a code alone; the text falls back to the
    // class name.
    EXPECT_EQ(Printed(NTException(DWORD{5})), "NTException (Error 5)");
    EXPECT_EQ(Printed(ServiceException()), "ServiceException");
    EXPECT_EQ(Printed(ServiceException("Orvel::Initiate", 1066, 1000)),
              "Orvel::Initiate (Service specific error 1000)");
    EXPECT_EQ(Printed(ServiceException("StartServiceCtrlDispatcher", 1063)), "StartServiceCtrlDispatcher (Error 1063)");
    const ServiceAlreadyExistsException again;
    EXPECT_EQ(Printed(again), "ServiceAlreadyExistsException");
    EXPECT_EQ(again.GetErrorCode(), 0u);
    EXPECT_EQ(again.GetServiceSpecificCode(), 0u);
}

// The code comes from the exception: its error code, or the specific one under 1066. Where that is
// 0 the kind of exception decides: 1 for a service exception, 2 for a service that already exists,
// 3 for an NTException. Other standard exceptions give 4 and anything else 5.
TEST(ServiceProgram, MainTurnsEachExceptionIntoItsLineAndCode)
{
    struct Case {
        std::exception_ptr error;
        const char* line;
        DWORD code;
        int status;
    } const cases[] = {
        {std::make_exception_ptr(ServiceException("StartServiceCtrlDispatcher", 1063)),
         "main: ServiceException: StartServiceCtrlDispatcher (Error 1063)\n",
         1063,
         1},
        {std::make_exception_ptr(ServiceException("X", 1066, 0)),
         "main: ServiceException: X (Service specific error 0)\n",
         1,
         1},
        {std::make_exception_ptr(ServiceException("X", 1066, 7)),
         "main: ServiceException: X (Service specific error 7)\n",
         7,
         7},
        {std::make_exception_ptr(ServiceAlreadyExistsException()),
         "main: ServiceException: ServiceAlreadyExistsException\n",
         2,
         2},
        {std::make_exception_ptr(NTException("CreateEvent")), "main: NTException: CreateEvent\n", 3, 3},
        {std::make_exception_ptr(NTException("SetEvent", 6)), "main: NTException: SetEvent (Error 6)\n", 6, 6},
        {std::make_exception_ptr(std::runtime_error("boom")), "main: Exception: boom\n", 4, 4},
        {std::make_exception_ptr(42), "main: Exception thrown\n", 5, 5},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        const DWORD code = MainExitCode(c.error, out);
        EXPECT_EQ(out.str(), c.line);
        EXPECT_EQ(code, c.code) << c.line;
        // A parent process sees 8 bits of an exit status. 1063 would come out as 1063 - 4 * 256 =
        // 39, so 1 is expected for it, while 7 passes unchanged.
        EXPECT_EQ(ProcessExitStatus(code), c.status) << c.line;
    }
}

// A record of the given times and length, its bytes after the header set to `fill`.
EventRecordRef Record(DWORD generated, DWORD written, DWORD length = 56, std::uint8_t fill = 0)
{
    auto* bytes = new std::uint8_t[length];
    // Fills the whole buffer, header included, so it has to come before the copies. Length is at
    // offset 0, the time generated at 12 and the time written at 16; the other header bytes keep
    // the fill.
    std::memset(bytes, fill, length);
    std::memcpy(bytes, &length, 4);
    std::memcpy(bytes + 12, &generated, 4);
    std::memcpy(bytes + 16, &written, 4);
    return EventRecordRef(bytes);
}

// Inserted out of order, with one record twice: both copies must stay. At times 10 and 4 the
// 60-byte record follows the 56-byte ones although its bytes are 0, so length counts before
// content.
TEST(EventRecordOrder, ByTimesThenLengthThenBytesWithTheEmptyFirst)
{
    EventBacklog backlog;
    backlog.insert(Record(20, 1));
    backlog.insert(Record(10, 5));
    backlog.insert(Record(10, 4, 60));
    backlog.insert(Record(10, 4, 56, 2));
    backlog.insert(Record(10, 4, 56, 1));
    backlog.insert(Record(10, 4, 56, 1));
    backlog.insert(EventRecordRef());
    std::vector<std::tuple<DWORD, DWORD, DWORD, int>> order;
    // Byte 20 lies just past the two times and holds the fill, which tells records of equal times
    // and length apart. The empty record is shown as -1.
    for (const EventRecordRef& r : backlog)
        order.emplace_back(r.TimeGenerated(), r.TimeWritten(), r.Length(), r.IsEmpty() ? -1 : r.Bytes()[20]);
    const std::vector<std::tuple<DWORD, DWORD, DWORD, int>> expected{
        {0, 0, 0, -1}, {10, 4, 56, 1}, {10, 4, 56, 1}, {10, 4, 56, 2}, {10, 4, 60, 0}, {10, 5, 56, 0}, {20, 1, 56, 0}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(EventRecordRef() == EventRecordRef());
    EXPECT_TRUE(Record(1, 2, 56, 3) == Record(1, 2, 56, 3));
    EXPECT_FALSE(Record(1, 2, 56, 3) == EventRecordRef());
}

TEST(EventRecordOrder, CopiesShareOneRecord)
{
    EventRecordRef first = Record(1, 1);
    const std::uint8_t* bytes = first.Bytes();
    EventRecordRef copy = first;
    EventRecordRef assigned;
    assigned = copy;
    // Dropping the reference the record was made with must not free it while two others still hold
    // it.
    first = EventRecordRef();
    EXPECT_EQ(copy.Bytes(), bytes);
    EXPECT_EQ(assigned.Bytes(), bytes);
    const EventRecordRef& same = assigned;
    // Self-assignment, through a second name: the reference must not let go of its record before
    // taking it again.
    assigned = same;
    EXPECT_EQ(assigned.Length(), 56u);
}

TEST(EventQueueTest, GetBlocksUntilPutAndTakesTheOldestFirst)
{
    EventQueue queue;
    std::atomic<bool> got{false};
    EventRecordRef taken;
    std::thread consumer([&] {
        queue.Get(taken);
        got = true;
    });
    // Time for the consumer to block in Get. If it starts late the check below still holds, so a
    // slow machine causes no false failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(got.load());
    queue.Put(Record(5, 5));
    // After the join the consumer no longer touches the record, so it can be read without a lock.
    consumer.join();
    EXPECT_EQ(taken.TimeGenerated(), 5u);

    queue.Put(Record(30, 1));
    queue.Put(Record(10, 1));
    queue.Put(Record(10, 1));
    // The empty record is put last and comes out first, since it sorts before any other; 30, put
    // first, comes out last.
    queue.Put(EventRecordRef());
    std::vector<DWORD> times;
    for (int i = 0; i < 4; ++i) {
        queue.Get(taken);
        times.push_back(taken.IsEmpty() ? 0 : taken.TimeGenerated());
    }
    EXPECT_EQ(times, (std::vector<DWORD>{0, 10, 10, 30}));
}

class Sleeper : public Thread {
public:
    // The join has to happen in this destructor: by the time the base class destructor runs, the
    // members that Run uses are gone.
    ~Sleeper() override { StopAndJoin(); }
    std::atomic<int> runs{0};
    bool throws = false;

protected:
    void Run() override
    {
        ++runs;
        if (throws)
            throw std::runtime_error("body");
        for (;;) {
            // The loop's only way out: once a stop is requested, this call does not return.
            CheckStopRequested();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST(ThreadStates, StartStopWaitAndMisuse)
{
    {
        Sleeper never;
        EXPECT_EQ(never.GetState(), Thread::NotStarted);
        // Waiting for a thread that was not started would have nothing to wait for, so it throws,
        // while Terminate leaves the state as it is.
        EXPECT_THROW(never.Wait(0), ThreadNotStartedException);
        never.Terminate();
        EXPECT_EQ(never.GetState(), Thread::NotStarted);
    }
    Sleeper running;
    running.Start();
    EXPECT_THROW(running.Start(), ThreadAlreadyStartedException);
    // The wait runs out after 10 ms and reports the state instead of failing.
    EXPECT_EQ(running.Wait(10), Thread::Running);
    running.RequestStop();
    EXPECT_EQ(running.Wait(30000), Thread::Finished);
    EXPECT_EQ(running.Wait(0), Thread::Finished);
    EXPECT_EQ(running.runs.load(), 1);

    Sleeper stoppedFirst;
    // A stop requested before the start is remembered: the thread finishes without entering its
    // body, so the run count stays 0.
    stoppedFirst.RequestStop();
    stoppedFirst.Start();
    EXPECT_EQ(stoppedFirst.Wait(30000), Thread::Finished);
    EXPECT_EQ(stoppedFirst.runs.load(), 0);

    Sleeper throwing;
    throwing.throws = true;
    throwing.Start();
    // An exception that leaves the body must end in Finished like a normal return, and not take
    // down the process.
    EXPECT_EQ(throwing.Wait(30000), Thread::Finished);
    EXPECT_FALSE(std::filesystem::exists("SORVikNT.Err"));

    // Terminate only asks: the body stops at its next check, and the destructor waits for it.
    auto asked = std::make_unique<Sleeper>();
    asked->Start();
    asked->Terminate();
    EXPECT_EQ(asked->Wait(30000), Thread::Finished);
    asked.reset();
}

// The log mask has 1 for System, 2 for Application and 4 for Security; unset, it means System and
// Application. The cutoff is the later of now minus the period and the stored stamp: a day gives
// 1700000000 - 86400 = 1699913600, which beats 500 but not now - 10. A period of now or more would
// wrap below zero, so the stamp is used, and a period of 0 means now, without a scan.
TEST(ServiceSettingsTest, ScanPeriodAndStoredStampGiveTheCutoff)
{
    constexpr DWORD now = 1'700'000'000;
    struct Case {
        const char* what;
        StoredSettings stored;
        std::list<std::string> logs;
        DWORD cutoff;
        bool noScan;
    } const cases[] = {
        {"defaults", {false, 0, false, 0, 500}, {"System", "Application"}, 500, false},
        {"all logs, a day", {true, 7, true, 86400, 500}, {"System", "Security", "Application"}, now - 86400, false},
        {"period 0", {true, 4, true, 0, 500}, {"Security"}, now, true},
        {"period at least now", {true, 2, true, now + 5, 500}, {"Application"}, 500, false},
        {"stored stamp larger", {true, 1, true, 86400, now - 10}, {"System"}, now - 10, false},
        {"no log", {true, 0, false, 0, 500}, {}, 500, false},
    };
    for (const Case& c : cases) {
        const ServiceSettings settings = ComputeSettings(c.stored, now);
        EXPECT_EQ(settings.logs, c.logs) << c.what;
        EXPECT_EQ(settings.cutoff, c.cutoff) << c.what;
        EXPECT_EQ(settings.noScanMode, c.noScan) << c.what;
        EXPECT_EQ(settings.wakeUpInterval, 21600000u) << c.what;
    }
}

// 1 March 1972 is 365 + 365 + 31 + 29 = 790 days, or 68256000 seconds. 2100 has no leap day, and
// its value needs the full unsigned range. The second before 1970 gives 1 and does not wrap to a
// huge number.
TEST(WorkerTime, SecondsSince1970CountsLeapYears)
{
    struct Case {
        SYSTEMTIME utc;
        DWORD seconds;
    } const cases[] = {
        {{1969, 12, 0, 31, 23, 59, 59, 0}, 1},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 0},
        {{1972, 3, 3, 1, 0, 0, 0, 0}, 68256000},
        {{2000, 3, 3, 1, 0, 0, 0, 0}, 951868800},
        {{2100, 3, 1, 1, 0, 0, 0, 0}, 4107542400u},
        {{2024, 12, 2, 31, 23, 59, 59, 0}, 1735689599},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondsSince1970(c.utc), c.seconds) << c.utc.wYear;
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    // The two clocks are read one after the other, so they may differ by a second.
    EXPECT_NEAR(static_cast<double>(CurrentTime()), static_cast<double>(time(nullptr)), 2.0);
}

TEST(WorkerLockFile, AStaleLockIsRemovedAndAHeldOneKept)
{
    char pattern[] = "/tmp/sorvik-lck-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string stale = std::string(pattern) + "/stale.lck";
    const std::string held = std::string(pattern) + "/held.lck";
    std::ofstream(stale) << "";
    std::ofstream(held) << "";
    const int holder = open(held.c_str(), O_RDWR);
    // flock locks belong to the open file and not to the process, so this descriptor blocks
    // another open of the same file even within this test.
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    RemoveStaleLockFile(stale.c_str());
    RemoveStaleLockFile(held.c_str());
    // A missing file must be passed over without an error.
    RemoveStaleLockFile((std::string(pattern) + "/missing.lck").c_str());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(held));
    close(holder);
    std::filesystem::remove_all(pattern);
}

TEST(StopSignalTest, CheckStopThrowsOnceTheFlagIsSet)
{
    EXPECT_NO_THROW(CheckStop());
    SetStopFlag();
    EXPECT_THROW(CheckStop(), Stopping);
    // Throwing does not clear the flag, so each later check stops as well.
    EXPECT_THROW(CheckStop(), Stopping);
}

}  // namespace
