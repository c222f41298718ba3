/*
 * Answers small Win32 system queries from POSIX calls: host name, clocks, time zone, environment
 * and directories. The directory functions and the SystemRoot and windir defaults share one path
 * built from the Sorvik root, so they agree with each other. The time zone rules are not read from
 * a zone file but found by probing localtime_r across the current year. Functions that return text
 * build it completely first and copy it only when it fits with its NUL, so a short buffer is left
 * untouched.
 */
#include "port/win32/System.h"

#include "port/win32/LastError.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace {

std::string WindowsDirectory()
{
    return SorvikRootDir() + "/windows";
}

// The result tells the two outcomes apart: below size means copied, otherwise it is the size
// needed. "/var/lib/sorvik/windows" has 23 characters, so a buffer of 24 gives 23 and a buffer of
// 23 gives 24.
UINT CopyOut(const std::string& text, LPSTR buffer, UINT size)
{
    if (buffer == nullptr || text.size() + 1 > size)
        return static_cast<UINT>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<UINT>(text.size());
}

// Returns whether the name is known, apart from its value: a variable set to nothing is found, and
// its reference expands to nothing.
bool EnvironmentValue(const std::string& name, std::string& value)
{
    if (const char* exact = std::getenv(name.c_str())) {
        value = exact;
        return true;
    }
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        // Comparing the length up to '=' first keeps a name from matching a longer variable that
        // merely starts with it.
        if (equals == nullptr || static_cast<size_t>(equals - *entry) != name.size())
            continue;
        if (strncasecmp(*entry, name.c_str(), name.size()) == 0) {
            value = equals + 1;
            return true;
        }
    }
    if (strcasecmp(name.c_str(), "SystemRoot") == 0 || strcasecmp(name.c_str(), "windir") == 0) {
        value = WindowsDirectory();
        return true;
    }
    return false;
}

// Widens byte by byte without decoding, keeps at most 31 characters and terminates the result; a
// null name gives an empty string.
void CopyName(WCHAR (&target)[32], const char* name)
{
    size_t i = 0;
    for (; name != nullptr && name[i] != '\0' && i + 1 < 32; ++i)
        target[i] = static_cast<unsigned char>(name[i]);
    target[i] = 0;
}

// The local time at which a change-over happens, as the clock showed it before the change, in the
// home's recurring form.
SYSTEMTIME ChangeOverDate(time_t change)
{
    // One second earlier the old offset still holds. For a jump from 02:00 to 03:00 this reads
    // 01:59:59, and the second added below makes it 02:00:00, a time the local clock itself skips.
    const time_t before = change - 1;
    tm local{};
    localtime_r(&before, &local);
    local.tm_sec += 1;
    // timegm treats the fields as UTC, so no daylight rule can shift them while 60 seconds carry
    // into the minute, hour or day.
    const time_t asCalendar = timegm(&local);  // normalises the added second
    tm normal{};
    gmtime_r(&asCalendar, &normal);
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = normal.tm_year + 1900;
    int days = monthDays[normal.tm_mon];
    if (normal.tm_mon == 1 && (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)))
        days = 29;
    SYSTEMTIME date{};
    date.wMonth = static_cast<WORD>(normal.tm_mon + 1);
    date.wDayOfWeek = static_cast<WORD>(normal.tm_wday);
    // A day with no same weekday left in its month is week 5, even when it is only the fourth. In
    // a 31-day month, day 25 gives 32 > 31 and so 5; day 24 gives (24 - 1) / 7 + 1 = 4.
    date.wDay = static_cast<WORD>(normal.tm_mday + 7 > days ? 5 : (normal.tm_mday - 1) / 7 + 1);
    date.wHour = static_cast<WORD>(normal.tm_hour);
    date.wMinute = static_cast<WORD>(normal.tm_min);
    date.wSecond = static_cast<WORD>(normal.tm_sec);
    return date;
}

bool IsDaylight(time_t t)
{
    tm local{};
    return localtime_r(&t, &local) != nullptr && local.tm_isdst > 0;
}

long OffsetAt(time_t t)
{
    tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// The first second at which the daylight flag differs from the one at low (low < high, flags differ).
time_t FindChange(time_t low, time_t high)
{
    const bool startFlag = IsDaylight(low);
    // Bisection: low keeps the starting flag and high the other one, so they close in on the
    // change. A day of 86400 seconds takes at most 17 steps.
    while (high - low > 1) {
        const time_t middle = low + (high - low) / 2;
        (IsDaylight(middle) == startFlag ? low : high) = middle;
    }
    return high;
}

}  // namespace

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size)
{
    if (size == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    char host[256] = {};
    // The last byte is held back, so the zeroed array stays terminated even if the host name is
    // cut.
    if (gethostname(host, sizeof host - 1) != 0) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return FALSE;
    }
    std::string name;
    for (const char* p = host; *p != '\0' && *p != '.' && name.size() < MAX_COMPUTERNAME_LENGTH; ++p)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    if (buffer == nullptr || name.size() + 1 > *size) {
        *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return TRUE;
}

BOOL GetVersionExA(LPOSVERSIONINFOA info)
{
    // The caller's size field is checked before anything is written, since it is the only evidence
    // that the record is large enough.
    if (info == nullptr || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    info->dwMajorVersion = 4;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 1381;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    info->szCSDVersion[0] = '\0';
    return TRUE;
}

DWORD GetTimeZoneInformation(LPTIME_ZONE_INFORMATION info)
{
    if (info == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    // Loads tzname from TZ; localtime_r alone is not required to do so.
    tzset();
    *info = TIME_ZONE_INFORMATION{};
    const time_t now = time(nullptr);
    tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
        return TIME_ZONE_ID_INVALID;
    }
    CopyName(info->StandardName, tzname[0]);
    CopyName(info->DaylightName, tzname[1]);

    // This year's change-overs, found day by day and then to the second.
    tm january{};
    january.tm_year = local.tm_year;
    january.tm_mday = 1;
    // January 1 is taken as UTC and moved back 14 hours, so that zones as far ahead as UTC+14 are
    // scanned from their own new year.
    const time_t yearStart = timegm(&january) - 14 * 3600;
    time_t toDaylight = 0;
    time_t toStandard = 0;
    for (time_t day = yearStart; day < yearStart + 367 * 86400; day += 86400) {
        if (IsDaylight(day) == IsDaylight(day + 86400))
            continue;
        // FindChange returns the first second after the change, so the flag there tells which way
        // the clock went.
        const time_t change = FindChange(day, day + 86400);
        (IsDaylight(change) ? toDaylight : toStandard) = change;
    }
    // Zero stands for "not found". Without both changes the zone counts as having no daylight
    // time: the dates stay zeroed and Bias comes from the current offset.
    if (toDaylight == 0 || toStandard == 0) {
        info->Bias = static_cast<LONG>(-local.tm_gmtoff / 60);
        return TIME_ZONE_ID_UNKNOWN;
    }
    const long standardOffset = OffsetAt(toStandard);
    const long daylightOffset = OffsetAt(toDaylight);
    // Bias is minutes to add to local time to get UTC, hence the minus signs. With offsets of 3600
    // s in winter and 7200 s in summer, Bias is -60 and DaylightBias is -60.
    info->Bias = static_cast<LONG>(-standardOffset / 60);
    info->StandardBias = 0;
    info->DaylightBias = static_cast<LONG>(-(daylightOffset - standardOffset) / 60);
    info->StandardDate = ChangeOverDate(toStandard);
    info->DaylightDate = ChangeOverDate(toDaylight);
    return local.tm_isdst > 0 ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

void GetSystemTime(LPSYSTEMTIME time)
{
    if (time == nullptr)
        return;
    timespec now{};
    // One clock reading supplies both the seconds and the milliseconds, so the two cannot straddle
    // a second boundary.
    clock_gettime(CLOCK_REALTIME, &now);
    tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    time->wYear = static_cast<WORD>(utc.tm_year + 1900);
    time->wMonth = static_cast<WORD>(utc.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(utc.tm_wday);
    time->wDay = static_cast<WORD>(utc.tm_mday);
    time->wHour = static_cast<WORD>(utc.tm_hour);
    time->wMinute = static_cast<WORD>(utc.tm_min);
    time->wSecond = static_cast<WORD>(utc.tm_sec);
    time->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

DWORD GetTickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto milliseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    // Truncation gives the wrap. Unsigned differences survive it: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    return static_cast<DWORD>(milliseconds);
}

void Sleep(DWORD milliseconds)
{
    if (milliseconds == INFINITE) {
        // pause returns after each handled signal, so only the loop makes the wait endless.
        while (true)
            pause();
    }
    timespec rest{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // nanosleep writes the time left back into rest, so a signal does not restart the full wait.
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size)
{
    if (source == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string out;
    for (const char* p = source; *p != '\0';) {
        // Only a '%' with a later '%' can open a reference. In "%%" the name is empty, so the
        // first '%' is copied as text and the second may open a reference.
        const char* close = *p == '%' ? std::strchr(p + 1, '%') : nullptr;
        std::string value;
        if (close != nullptr && close > p + 1 && EnvironmentValue(std::string(p + 1, close), value)) {
            // The value goes straight to the output and is not scanned again, so a '%' inside it
            // stays literal.
            out += value;
            p = close + 1;
        } else if (close != nullptr && close > p + 1) {
            out.append(p, close);  // the closing '%' may open the next reference
            p = close;
        } else {
            out += *p++;
        }
    }
    if (destination != nullptr && out.size() + 1 <= size)
        std::memcpy(destination, out.c_str(), out.size() + 1);
    return static_cast<DWORD>(out.size() + 1);
}

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size)
{
    return CopyOut(WindowsDirectory(), buffer, size);
}

UINT GetSystemDirectoryA(LPSTR buffer, UINT size)
{
    return CopyOut(WindowsDirectory() + "/system32", buffer, size);
}

HLOCAL LocalAlloc(UINT flags, size_t bytes)
{
    // Zero bytes become one, because malloc(0) may return null, which callers would take for lack
    // of memory.
    void* memory =
        (flags & LMEM_ZEROINIT) ? std::calloc(1, bytes == 0 ? 1 : bytes) : std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return memory;
}

HLOCAL LocalFree(HLOCAL memory)
{
    std::free(memory);
    return nullptr;
}
