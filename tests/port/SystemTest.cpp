/*
 * Checks system queries against values worked out in the test: the computer name from gethostname,
 * directories from the test root, zone fields from TZ strings. Most tests run on the Win32TestRoot
 * fixture, while the zone tests have a fixture of their own. Environment variables belong to the
 * whole process, so the zone fixture sets TZ to UTC after each test and the expansion test removes
 * its variable.
 */
#include "Win32TestRoot.h"
#include "port/win32/LastError.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

using System = Win32TestRoot;

TEST_F(System, ComputerNameIsTheUpperCaseHostNameCutTo15)
{
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string expected;
    // The name ends at the first dot or after 15 characters, so "build.lan" gives "BUILD". The
    // cast to unsigned char keeps toupper defined for bytes above 127.
    for (const char* p = host; *p != '\0' && *p != '.' && expected.size() < 15; ++p)
        expected += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    char name[16];
    DWORD size = sizeof name;
    ASSERT_TRUE(GetComputerNameA(name, &size));
    EXPECT_EQ(name, expected);
    EXPECT_EQ(size, expected.size());
    // The size goes both ways: on success it comes back without the NUL, on failure as the room
    // needed with it.
    size = static_cast<DWORD>(expected.size());  // no room for the NUL
    EXPECT_FALSE(GetComputerNameA(name, &size));
    EXPECT_EQ(GetLastError(), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(size, expected.size() + 1);
}

TEST_F(System, VersionIsNt4)
{
    OSVERSIONINFOA info{};
    // The structure's size field is still zero, and the call is refused until it is filled in.
    EXPECT_FALSE(GetVersionExA(&info));
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwMajorVersion, 4u);
    EXPECT_EQ(info.dwMinorVersion, 0u);
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
}

class TimeZone : public ::testing::Test {
protected:
    void TearDown() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Leaves tzset to the call under test, which must notice the new TZ by itself.
    static TIME_ZONE_INFORMATION In(const char* zone, DWORD& result)
    {
        setenv("TZ", zone, 1);
        TIME_ZONE_INFORMATION info{};
        result = GetTimeZoneInformation(&info);
        return info;
    }
};

TEST_F(TimeZone, ZoneWithoutDaylightTime)
{
    DWORD result = 0;
    const auto utc = In("UTC", result);
    EXPECT_EQ(result, TIME_ZONE_ID_UNKNOWN);
    EXPECT_EQ(utc.Bias, 0);
    EXPECT_EQ(utc.DaylightDate.wMonth, 0);
    const auto fixed = In("XYZ-5:30", result);
    // A minus sign in TZ means east of Greenwich. Bias is what must be added to local time to get
    // UTC, so 5:30 east is -(5 * 60 + 30) = -330.
    EXPECT_EQ(fixed.Bias, -330);
    EXPECT_EQ(fixed.StandardName[0], 'X');
}

TEST_F(TimeZone, ChangeOversInTheRecurringForm)
{
    DWORD result = 0;
    const auto eastern = In("EST5EDT,M3.2.0,M11.1.0", result);
    // Which of the two comes back depends on the day the test runs.
    EXPECT_TRUE(result == TIME_ZONE_ID_STANDARD || result == TIME_ZONE_ID_DAYLIGHT);
    EXPECT_EQ(eastern.Bias, 300);
    EXPECT_EQ(eastern.StandardBias, 0);
    // Added to Bias while daylight time holds: 300 - 60 = 240 minutes.
    EXPECT_EQ(eastern.DaylightBias, -60);
    // Second Sunday of March at 02:00, first Sunday of November at 02:00.
    EXPECT_EQ(eastern.DaylightDate.wMonth, 3);
    EXPECT_EQ(eastern.DaylightDate.wDayOfWeek, 0);
    // In the recurring form wDay is not a date but the week within the month, with 5 for the last;
    // M3.2.0 gives month 3, week 2, Sunday.
    EXPECT_EQ(eastern.DaylightDate.wDay, 2);
    EXPECT_EQ(eastern.DaylightDate.wHour, 2);
    EXPECT_EQ(eastern.StandardDate.wMonth, 11);
    EXPECT_EQ(eastern.StandardDate.wDay, 1);
    EXPECT_EQ(eastern.StandardDate.wHour, 2);
    EXPECT_EQ(eastern.DaylightName[0], 'E');
    EXPECT_EQ(eastern.DaylightName[1], 'D');

    const auto central = In("CET-1CEST,M3.5.0,M10.5.0/3", result);
    EXPECT_EQ(central.Bias, -60);
    EXPECT_EQ(central.DaylightDate.wMonth, 3);
    EXPECT_EQ(central.DaylightDate.wDay, 5);  // the last Sunday
    EXPECT_EQ(central.DaylightDate.wHour, 2);
    EXPECT_EQ(central.StandardDate.wMonth, 10);
    EXPECT_EQ(central.StandardDate.wDay, 5);
    EXPECT_EQ(central.StandardDate.wHour, 3);
}

TEST_F(System, TickCountAdvancesOverASleep)
{
    const DWORD start = GetTickCount();
    Sleep(20);
    // The unsigned difference stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 is 32.
    EXPECT_GE(GetTickCount() - start, 20u);
    SYSTEMTIME now{};
    GetSystemTime(&now);
    EXPECT_GE(now.wYear, 2024);
}

TEST_F(System, ExpandsEnvironmentReferences)
{
    setenv("SorvikTestVar", "value", 1);
    char buffer[256];
    const std::string windows = root + "/state/windows";
    struct Case {
        const char* source;
        std::string expected;
    };
    // Names match in any case, and unknown ones stay as written. The percent sign that ends an
    // unknown name can open the next reference: "%NoSuch" is kept, then "%SorvikTestVar%" becomes
    // "value".
    const Case cases[] = {
        {"%SystemRoot%\\System32\\x.dll", windows + "\\System32\\x.dll"},
        {"%WINDIR%", windows},
        {"%sorviktestvar%-%SorvikTestVar%", "value-value"},
        {"%NoSuchVariable%", "%NoSuchVariable%"},
        {"%NoSuch%SorvikTestVar%", "%NoSuchvalue"},
        {"100%", "100%"},
        {"%%", "%%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandEnvironmentStringsA(c.source, buffer, sizeof buffer), c.expected.size() + 1) << c.source;
        EXPECT_EQ(buffer, c.expected) << c.source;
    }
    std::strcpy(buffer, "untouched");
    // "value" and its NUL need 6 bytes; with room for 5 the call returns the need and writes
    // nothing.
    EXPECT_EQ(ExpandEnvironmentStringsA("%SorvikTestVar%", buffer, 5), 6u);
    EXPECT_STREQ(buffer, "untouched");
    unsetenv("SorvikTestVar");
}

TEST_F(System, WindowsAndSystemDirectoriesLieUnderTheRoot)
{
    char buffer[512];
    const std::string windows = root + "/state/windows";
    EXPECT_EQ(GetWindowsDirectoryA(buffer, sizeof buffer), windows.size());
    EXPECT_EQ(buffer, windows);
    EXPECT_EQ(GetSystemDirectoryA(buffer, sizeof buffer), windows.size() + 9);
    EXPECT_EQ(buffer, windows + "/system32");
    // A buffer that is too small gives the size needed with the NUL, one more than the length
    // returned on success.
    EXPECT_EQ(GetSystemDirectoryA(buffer, 4), windows.size() + 10);
}

}  // namespace
