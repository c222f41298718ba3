/*
 * Exercises named shared memory through the Win32 mapping calls: a section is created or opened by
 * name, mapped as LONG counters, then unmapped and closed. The tests rest on one lifetime rule,
 * that a section lives as long as a live process holds a handle or view of it, and that the next
 * creator after that finds zeros. Two tests fork, so that sharing and clean-up are seen between
 * real processes. The last error is read straight after the call it belongs to, because a later
 * call may change it.
 */
#include "Win32TestRoot.h"
#include "port/win32/FileMapping.h"
#include "port/win32/Handles.h"
#include "port/win32/Interlocked.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace {

using FileMapping = Win32TestRoot;

TEST_F(FileMapping, ASecondCreatorSharesTheSectionAndIsToldItExisted)
{
    HANDLE first = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "WinLock.LockObj");
    ASSERT_NE(first, nullptr);
    // A valid handle comes back for a new and for an existing section, so the last error is what
    // tells the two apart.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    auto* counts = static_cast<LONG*>(MapViewOfFile(first, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 0);
    // Leaves a 1 in the second word as a marker: the second view must show it, and the section
    // created at the end must not.
    EXPECT_EQ(InterlockedIncrement(&counts[1]), 1);

    HANDLE second = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "WinLock.LockObj");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // A length of 0 maps to the end of the section, and 8 names the same two LONGs outright.
    auto* again = static_cast<LONG*>(MapViewOfFile(second, FILE_MAP_WRITE, 0, 0, 8));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[1], 1);
    EXPECT_TRUE(CloseHandle(first));
    EXPECT_TRUE(CloseHandle(second));
    // The views keep the section alive.
    HANDLE third = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "WinLock.LockObj");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(UnmapViewOfFile(counts));
    EXPECT_TRUE(UnmapViewOfFile(again));
    // The call before has already removed this view, so its address no longer belongs to one.
    EXPECT_FALSE(UnmapViewOfFile(again));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_ADDRESS);
    // Both older handles and both views are gone by now, so this close drops the last holder.
    EXPECT_TRUE(CloseHandle(third));

    // With the last holder gone, the next creator starts afresh.
    HANDLE fresh = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "WinLock.LockObj");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    auto* zeroed = static_cast<LONG*>(MapViewOfFile(fresh, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    EXPECT_EQ(zeroed[1], 0);
    UnmapViewOfFile(zeroed);
    CloseHandle(fresh);
    // Opening by name never creates a section, so it fails once the last holder has let go.
    EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, "WinLock.LockObj"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileMapping, ProcessesCountTogetherWithInterlockedOperations)
{
    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, "Counter");
    ASSERT_NE(section, nullptr);
    auto* counter = static_cast<LONG*>(MapViewOfFile(section, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    constexpr int children = 3;
    constexpr int rounds = 20000;
    std::vector<pid_t> pids;
    for (int c = 0; c < children; ++c) {
        // The parent keeps its handle and view open until all children are done, so a child finds
        // the section whenever it gets to run.
        const pid_t pid = fork();
        if (pid == 0) {
            // Each child opens the section by name, as another program would.
            HANDLE own = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "Counter");
            auto* shared = own ? static_cast<LONG*>(MapViewOfFile(own, FILE_MAP_ALL_ACCESS, 0, 0, 4)) : nullptr;
            // _exit ends the child at once, without the fixture's teardown and the test runner's
            // reporting, which belong to the parent.
            if (shared == nullptr)
                _exit(1);
            for (int i = 0; i < rounds; ++i)
                InterlockedIncrement(shared);
            _exit(0);
        }
        pids.push_back(pid);
    }
    // Runs while the children may still be counting up. A plain decrement could lose updates here
    // and spoil the total.
    for (int i = 0; i < rounds; ++i)
        InterlockedDecrement(counter);
    for (pid_t pid : pids) {
        int status = 0;
        // The total is final only after each child has ended: 3 * 20000 up and 20000 down leave
        // 40000.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(*counter, (children - 1) * rounds);
    EXPECT_EQ(InterlockedExchange(counter, 5), (children - 1) * rounds);
    // Both exchanges return the old value 5. The first compares with 4 and stores nothing, the
    // second compares with 5 and stores 9, so the read that follows shows which one took effect.
    EXPECT_EQ(InterlockedCompareExchange(counter, 9, 4), 5);
    EXPECT_EQ(InterlockedCompareExchange(counter, 9, 5), 5);
    EXPECT_EQ(*counter, 9);
    UnmapViewOfFile(counter);
    CloseHandle(section);
}

TEST_F(FileMapping, ASectionLeftByADeadProcessStartsAfresh)
{
    const pid_t pid = fork();
    if (pid == 0) {
        HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "Orphan");
        auto* words = static_cast<LONG*>(MapViewOfFile(section, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        words[0] = 7;  // a writer count that its holder never gives back
        // Ends without unmapping or closing, so the section is left with no live holder.
        _exit(0);
    }
    int status = 0;
    // Until the child has ended it still counts as a holder, and the open below could succeed.
    waitpid(pid, &status, 0);
    EXPECT_EQ(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "Orphan"), nullptr);
    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "Orphan");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    auto* words = static_cast<LONG*>(MapViewOfFile(section, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    EXPECT_EQ(words[0], 0);
    UnmapViewOfFile(words);
    CloseHandle(section);
}

TEST_F(FileMapping, RefusesWhatItCannotDo)
{
    EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "a/b"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, ".."), nullptr);
    // INVALID_HANDLE_VALUE means that no file backs the section, so there is no file length for a
    // size of 0 to stand for.
    EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, "Empty"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    int dummy = 0;
    EXPECT_EQ(MapViewOfFile(&dummy, FILE_MAP_READ, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "Global\\Small");
    ASSERT_NE(section, nullptr);
    // One byte more than the section's 8 is refused rather than cut down, and so is an offset past
    // its end.
    EXPECT_EQ(MapViewOfFile(section, FILE_MAP_READ, 0, 0, 9), nullptr);
    EXPECT_EQ(MapViewOfFile(section, FILE_MAP_READ, 0, 4096, 0), nullptr);
    // The section was created as "Global\Small"; the prefix is not part of the name that is looked
    // up.
    HANDLE readOnly = OpenFileMappingA(FILE_MAP_READ, FALSE, "Small");
    ASSERT_NE(readOnly, nullptr);
    // The access asked for when opening limits the views: a handle opened for reading gives no
    // writable one, though the section itself is read-write.
    EXPECT_EQ(MapViewOfFile(readOnly, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(readOnly);
    CloseHandle(section);

    // A null name makes a section that is reached through its handle alone. Writing byte 15 shows
    // that all 16 bytes are mapped.
    HANDLE anonymous = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, nullptr);
    ASSERT_NE(anonymous, nullptr);
    auto* bytes = static_cast<BYTE*>(MapViewOfFile(anonymous, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_NE(bytes, nullptr);
    bytes[15] = 1;
    UnmapViewOfFile(bytes);
    CloseHandle(anonymous);
}

}  // namespace
