#include "common/SharedLock.h"

#include "tests/port/Win32TestRoot.h"
#include "tests/support/process/ChildProcess.h"

#include <sys/stat.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

class SharedLockTest : public Win32TestRoot {};

long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST_F(SharedLockTest, SeparatorsAndDotsNameOneLock)
{
    EXPECT_EQ(CSharedLock::LockFilePath("C:\\Sorvik\\Analysis\\QIRL.cfg"),
              State("run/lock/C:.Sorvik.Analysis.QIRL.cfg.LockObj"));
    EXPECT_EQ(CSharedLock::LockFilePath("/srv/Analysis/QIRL.cfg"), State("run/lock/.srv.Analysis.QIRL.cfg.LockObj"));

    CSharedLock backslash("dir\\file.cfg");
    CSharedLock slash("dir/file.cfg");
    CSharedLock dots("dir.file.cfg");
    ASSERT_TRUE(backslash.TryLockWrite());
    EXPECT_FALSE(slash.TryLockRead());
    EXPECT_FALSE(dots.TryLockWrite());
    EXPECT_TRUE(backslash.UnlockWrite());
    EXPECT_TRUE(dots.TryLockRead());
}

TEST_F(SharedLockTest, HolderStateRules)
{
    CSharedLock lock("rules");
    CSharedLock other("rules");
    ASSERT_TRUE(lock.IsOpen());

    EXPECT_FALSE(lock.UnlockRead()) << "nothing held";
    EXPECT_FALSE(lock.UnlockWrite());

    ASSERT_TRUE(lock.TryLockWrite());
    EXPECT_FALSE(lock.TryLockWrite()) << "not re-entrant";
    EXPECT_FALSE(lock.TryLockRead());
    EXPECT_FALSE(other.TryLockRead());
    EXPECT_TRUE(other.IsWriteLocked());
    EXPECT_FALSE(other.IsReadLocked());
    EXPECT_FALSE(other.UnlockWrite()) << "an object unlocks only what it holds";
    EXPECT_TRUE(lock.UnlockWrite());
    EXPECT_FALSE(lock.UnlockWrite());
    EXPECT_FALSE(other.IsLocked());

    ASSERT_TRUE(lock.TryLockRead());
    ASSERT_TRUE(lock.TryLockRead());
    EXPECT_TRUE(other.TryLockRead()) << "readers share";
    EXPECT_FALSE(lock.TryLockWrite()) << "a write lock over its own read lock";
    EXPECT_TRUE(other.IsReadLocked());
    EXPECT_TRUE(other.UnlockRead());
    EXPECT_TRUE(lock.UnlockRead());
    EXPECT_FALSE(other.TryLockWrite()) << "one read lock still held";
    EXPECT_TRUE(lock.UnlockRead());
    EXPECT_FALSE(lock.UnlockRead());
    EXPECT_TRUE(other.TryLockWrite());
}

TEST_F(SharedLockTest, ClosedLockRefusesEverything)
{
    CSharedLock closed;
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_FALSE(closed.Open(nullptr));
    EXPECT_FALSE(closed.TryLockRead());
    EXPECT_FALSE(closed.TryLockWrite());
    const auto start = Clock::now();
    EXPECT_FALSE(closed.LockRead(5000));
    EXPECT_FALSE(closed.LockWrite(5000));
    EXPECT_LT(MillisecondsSince(start), 1000) << "a closed lock fails at once";
    EXPECT_FALSE(closed.UnlockRead());
    EXPECT_FALSE(closed.UnlockWrite());
    EXPECT_FALSE(closed.IsLocked());

    CSharedLock lock("closing");
    ASSERT_TRUE(lock.TryLockWrite());
    lock.Close();
    EXPECT_FALSE(lock.UnlockWrite());
    EXPECT_TRUE(CSharedLock("closing").TryLockWrite()) << "closing releases";
}

TEST_F(SharedLockTest, TimeOutZeroIsOneTryAndAShortLimitIsKept)
{
    CSharedLock holder("timed");
    CSharedLock waiter("timed");
    ASSERT_TRUE(holder.TryLockWrite());
    auto start = Clock::now();
    EXPECT_FALSE(waiter.LockRead(0));
    EXPECT_FALSE(waiter.LockWrite(0));
    EXPECT_LT(MillisecondsSince(start), 1000) << "one try each, not a wait";
    start = Clock::now();
    EXPECT_FALSE(waiter.LockRead(200));
    const long long waited = MillisecondsSince(start);
    EXPECT_GE(waited, 200);
    EXPECT_LT(waited, 2000);
}

TEST_F(SharedLockTest, WriterInAnotherProcessExcludesBothKindsUntilItUnlocks)
{
    ChildProcess child([](const ChildProcess::Link& link) {
        CSharedLock lock("Analysis\\AASettings.cfg");
        if (!lock.TryLockWrite())
            return 1;
        link.Ready();
        link.WaitForGo();
        if (!lock.UnlockWrite())
            return 2;
        link.Ready();
        link.WaitForGo();
        return 0;
    });
    ASSERT_TRUE(child.WaitReady());
    CSharedLock lock("Analysis.AASettings.cfg");
    EXPECT_FALSE(lock.TryLockRead());
    EXPECT_FALSE(lock.TryLockWrite());
    EXPECT_TRUE(lock.IsWriteLocked());
    child.Go();
    ASSERT_TRUE(child.WaitReady());
    EXPECT_TRUE(lock.TryLockRead());
    EXPECT_TRUE(lock.UnlockRead());
    EXPECT_TRUE(lock.TryLockWrite());
    EXPECT_TRUE(lock.UnlockWrite());
    child.Go();
    EXPECT_EQ(child.Wait(), 0);
}

TEST_F(SharedLockTest, KilledHolderFreesTheLockAtOnce)
{
    ChildProcess child([](const ChildProcess::Link& link) {
        CSharedLock lock("killed");
        if (!lock.TryLockWrite())
            return 1;
        link.Ready();
        link.WaitForGo();
        return 0;
    });
    ASSERT_TRUE(child.WaitReady());
    CSharedLock lock("killed");
    EXPECT_FALSE(lock.TryLockRead());
    child.Kill();
    EXPECT_EQ(child.Wait(), -1);
    EXPECT_TRUE(lock.TryLockWrite());
}

TEST_F(SharedLockTest, LockFileIsSharedWithTheGroupOnly)
{
    CSharedLock lock("access");
    struct stat st {};
    ASSERT_EQ(stat(CSharedLock::LockFilePath("access").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    ASSERT_EQ(stat(State("run/lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02770u);
}

TEST_F(SharedLockTest, LongNamesStayWithinOneDirectoryEntryAndApart)
{
    const std::string stem(400, 'x');
    const std::string first = CSharedLock::LockFilePath((stem + "1").c_str());
    const std::string second = CSharedLock::LockFilePath((stem + "2").c_str());
    EXPECT_NE(first, second);
    EXPECT_LE(first.size() - first.find_last_of('/') - 1, 255u);
    CSharedLock a((stem + "1").c_str());
    CSharedLock b((stem + "2").c_str());
    ASSERT_TRUE(a.TryLockWrite());
    EXPECT_TRUE(b.TryLockWrite());
}

}  // namespace
