// Several processes on one set of settings files: children forked after the load, on the same machine.
#include "common/SharedLock.h"
#include "tests/parameters/FennickFixture.h"
#include "tests/support/process/ChildProcess.h"

#include <chrono>
#include <memory>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

class CrossProcessTest : public FennickTest {
protected:
    void SetUp() override
    {
        FennickTest::SetUp();
        Install();
    }
};

long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A child that holds the write lock of that name until it is told to go (or killed).
std::unique_ptr<ChildProcess> HoldWriteLock(const std::string& name)
{
    auto child = std::make_unique<ChildProcess>([name](const ChildProcess::Link& link) {
        CSharedLock lock(name.c_str());
        if (!lock.LockWrite(0))
            return 1;
        link.Ready();
        link.WaitForGo();
        return 0;
    });
    return child;
}

TEST_F(CrossProcessTest, AWriteIsSeenAtOnceByAnotherProcess)
{
    ChildProcess writer([](const ChildProcess::Link&) { return PMAASetLogsToMonitor(5) && PMSetNotTypes(2) ? 0 : 1; });
    ASSERT_EQ(writer.Wait(), 0);
    DWORD logs = 0, types = 0;
    ASSERT_TRUE(PMAAGetLogsToMonitor(logs));
    ASSERT_TRUE(PMGetNotTypes(types));
    EXPECT_EQ(logs, 5u);
    EXPECT_EQ(types, 2u);
}

// One wait of the limit for both: the getter and a bare read lock of the same name.
TEST_F(CrossProcessTest, AHeldWriteLockFailsAGetterAfterFiveSeconds)
{
    const auto holder = HoldWriteLock("AASettings.cfg");
    ASSERT_TRUE(holder->WaitReady());
    long long lockWaited = 0;
    bool locked = true;
    std::thread bare([&] {
        CSharedLock lock("AASettings.cfg");
        const auto start = Clock::now();
        locked = lock.LockRead(5000);
        lockWaited = MillisecondsSince(start);
    });
    DWORD logs = 42;
    const auto start = Clock::now();
    EXPECT_FALSE(PMAAGetLogsToMonitor(logs));
    const long long waited = MillisecondsSince(start);
    bare.join();
    EXPECT_EQ(logs, 42u) << "the caller keeps its value";
    EXPECT_GE(waited, 5000);
    EXPECT_LT(waited, 6000);
    EXPECT_FALSE(locked);
    EXPECT_GE(lockWaited, 5000);
    EXPECT_LT(lockWaited, 6000);
    holder->Go();
    EXPECT_EQ(holder->Wait(), 0);
    EXPECT_TRUE(PMAAGetLogsToMonitor(logs));
}

TEST_F(CrossProcessTest, AKilledHolderFreesTheSettingsAtOnce)
{
    const auto holder = HoldWriteLock(PMQIRLGetConfigFileName(nullptr));
    ASSERT_TRUE(holder->WaitReady());
    holder->Kill();
    holder->Wait();
    EXPECT_TRUE(CSharedLock(PMQIRLGetConfigFileName(nullptr)).TryLockWrite()) << "free at once";
    EXPECT_TRUE(PMQIRLSetRouteCode("AFTER"));
}

// Each child reads its own field back after every change: a lost update shows as an older value. One
// child changes the time stamp two thousand times; the other changes the logs (each change waits for
// the disk) until the first is done. Between changes each pauses as a real caller does, so that neither
// keeps the other out for the whole limit (the lock is taken by trying every 10 ms).
TEST_F(CrossProcessTest, TwoProcessesSettingDifferentFieldsLoseNothing)
{
    constexpr DWORD Stamps = 2000;
    ChildProcess logs([](const ChildProcess::Link& link) {
        for (DWORD i = 1; !link.GoGiven(); ++i) {
            DWORD value = 0;
            if (!PMAASetLogsToMonitor(i) || !PMAAGetLogsToMonitor(value) || value != i)
                return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return 0;
    });
    ChildProcess stamps([](const ChildProcess::Link&) {
        for (DWORD i = 1; i <= Stamps; ++i) {
            DWORD value = 0;
            if (!PMAASetLastEvtTimeStamp(i) || !PMAAGetLastEvtTimeStamp(value) || value != i)
                return 1;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return 0;
    });
    EXPECT_EQ(stamps.Wait(), 0);
    logs.Go();
    EXPECT_EQ(logs.Wait(), 0);
    DWORD value = 0;
    ASSERT_TRUE(PMAAGetLastEvtTimeStamp(value));
    EXPECT_EQ(value, Stamps);
    ASSERT_TRUE(PMAAGetLogsToMonitor(value));
    EXPECT_GT(value, 0u);
}

TEST_F(CrossProcessTest, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    std::mt19937 random(37);
    for (int round = 0; round < 20; ++round) {
        ChildProcess writer([](const ChildProcess::Link& link) {
            link.Ready();
            for (DWORD i = 0;; ++i) {
                PMAASetScavengeTime(i);
                PMQIRLSetRouteCode(i % 2 ? "odd route code" : "EVEN");
            }
            return 0;
        });
        ASSERT_TRUE(writer.WaitReady());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        writer.Kill();
        writer.Wait();

        const std::string image = ReadFile(Analysis("AASettings.cfg"));
        ASSERT_EQ(image.size(), 32u) << "round " << round;
        EXPECT_EQ(image.substr(0, 4), std::string("\0\x01\0\0", 4));
        EXPECT_EQ(image.substr(8, 4), image.substr(16, 4));
        EXPECT_EQ(image.substr(8, 4), image.substr(24, 4));
        DWORD period = 0;
        EXPECT_TRUE(PMAAGetScavengeTime(period));
        const char* route = PMQIRLGetRouteCode();
        ASSERT_NE(route, nullptr);
        EXPECT_TRUE(std::string(route) == "EVEN" || std::string(route) == "odd route code" ||
                    std::string(route) == "QIRL")
            << route;
        EXPECT_STREQ(PMQIRLGetAckMail(), "");
    }
}

}  // namespace
