/*
 * Checks that one thread's last error is neither seen nor changed by another thread.
 */
#include "port/win32/LastError.h"

#include <gtest/gtest.h>

#include <thread>

TEST(LastError, IsKeptPerThread)
{
    SetLastError(5);
    DWORD seen = 1;
    std::thread([&] {
        seen = GetLastError();
        SetLastError(7);
    }).join();
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(GetLastError(), 5u);
}
