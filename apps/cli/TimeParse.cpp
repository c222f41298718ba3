/*
 * Turns a date written as DD-Mon-YYYY, with an optional ",hh:mm:ss", into seconds since the start
 * of 1970, and writes the current date or time in that same form. ParseTime has the words today,
 * yesterday and now written out as such text first and then reads it like typed input, so the
 * writers and the parser must keep to one format. No state is kept between calls.
 */
#include "apps/cli/TimeParse.h"

#include "apps/cli/ResultsStream.h"

#include <strings.h>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace marlet {

namespace {

constexpr const char* Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr long long Day = 86400;

bool IsLeapYear(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Stops at the first character that is no digit, the closing NUL included, so a text shorter than
// n is not read past its end.
bool AreDigits(const char* text, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

int Number(const char* text, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool IsDateSeparator(char c)
{
    return c == '-' || c == '/';
}

int MonthIndex(const char* text)
{
    for (int i = 0; i < 12; ++i)
        if (strncasecmp(text, Months[i], 3) == 0)
            return i;
    return -1;
}

// The seconds are set even when the conversion fails, because the error text shows them.
bool LocalNow(std::tm& now, std::time_t& seconds)
{
    seconds = std::time(nullptr);
    return localtime_r(&seconds, &now) != nullptr;
}

// Fills the buffer meant for a date. ParseTime then finds no digits at its start, reports it as an
// invalid date and returns 0.
void LocalTimeError(char* out, std::size_t size, std::time_t seconds)
{
    std::snprintf(out, size, "ERROR: localtime() returned null ptr for value: %08x", static_cast<unsigned>(seconds));
}

// Minutes to add to a local time to make it UTC, from the zone as it stands now.
long long ZoneBiasMinutes()
{
    std::tm now{};
    std::time_t seconds = 0;
    if (!LocalNow(now, seconds)) {
        // timezone is only set once tzset has run. It counts seconds west of UTC, so its sign
        // already fits the result.
        tzset();
        return timezone / 60;
    }
    // tm_gmtoff counts seconds east of UTC, hence the minus: five hours behind UTC is -18000,
    // which gives 300 minutes to add.
    return -now.tm_gmtoff / 60;
}

// Keeps the result within a DWORD instead of letting it wrap: midnight on 01-Jan-1970 in a zone
// one hour ahead of UTC comes to -3600 and gives 0.
DWORD Clamp(long long seconds)
{
    if (seconds < 0)
        return 0;
    return seconds > 0xFFFFFFFFll ? 0xFFFFFFFFu : static_cast<DWORD>(seconds);
}

}  // namespace

const char* MonthAbbreviation(int month)
{
    return month >= 0 && month < 12 ? Months[month] : "???";
}

void TodayText(char* out, std::size_t size)
{
    std::tm now{};
    std::time_t seconds = 0;
    if (!LocalNow(now, seconds))
        return LocalTimeError(out, size, seconds);
    std::snprintf(out, size, "%02d-%s-%04d", now.tm_mday, Months[now.tm_mon], now.tm_year + 1900);
}

void YesterdayText(char* out, std::size_t size)
{
    std::tm now{};
    std::time_t seconds = 0;
    if (!LocalNow(now, seconds))
        return LocalTimeError(out, size, seconds);
    int day = now.tm_mday - 1;
    int month = now.tm_mon;
    int year = now.tm_year + 1900;
    // Steps back by calendar fields, not by 86400 seconds, so a day of 23 or 25 hours does no
    // harm. From 01-Mar-2024 it reaches 29-Feb-2024, and from 01-Jan-2025 it reaches 31-Dec-2024.
    if (day < 1) {
        if (--month < 0) {
            month = 11;
            --year;
        }
        day = MonthDays[month] + (month == 1 && IsLeapYear(year) ? 1 : 0);
    }
    std::snprintf(out, size, "%02d-%s-%04d", day, Months[month], year);
}

void NowText(char* out, std::size_t size)
{
    std::tm now{};
    std::time_t seconds = 0;
    if (!LocalNow(now, seconds))
        return LocalTimeError(out, size, seconds);
    std::snprintf(out,
                  size,
                  "%02d-%s-%04d,%02d:%02d:%02d",
                  now.tm_mday,
                  Months[now.tm_mon],
                  now.tm_year + 1900,
                  now.tm_hour,
                  now.tm_min,
                  now.tm_sec);
}

// Returns 0 for a malformed date, with a message, and for a year before 1970, without one.
DWORD ParseTime(const char* text)
{
    // Declared outside the branches because text points into it for the rest of the function.
    char timeText[64];
    if (strncasecmp(text, "today", 5) == 0) {
        TodayText(timeText, sizeof(timeText));
        text = timeText;
    } else if (strncasecmp(text, "yesterday", 9) == 0) {
        YesterdayText(timeText, sizeof(timeText));
        text = timeText;
    } else if (strncasecmp(text, "now", 3) == 0) {
        NowText(timeText, sizeof(timeText));
        text = timeText;
    }

    const char* p = text;
    int month = -1;
    bool ok = AreDigits(p, 2) && IsDateSeparator(p[2]);
    const int day = ok ? Number(p, 2) : 0;
    if (ok) {
        p += 3;
        // All three characters must be there before p[3] is looked at, or a short text would be
        // read past its end.
        month = p[0] && p[1] && p[2] ? MonthIndex(p) : -1;
        ok = month >= 0 && IsDateSeparator(p[3]);
    }
    if (ok) {
        p += 4;
        ok = AreDigits(p, 4);
    }
    if (!ok) {
        Out("Invalid Date Format: \"%s\"", text);
        EndLine();
        return 0;
    }
    const int year = Number(p, 4);
    p += 4;
    if (year < 1970)
        return 0;

    long long seconds = 0;
    for (int y = 1970; y < year; ++y)
        seconds += 365 * Day + (IsLeapYear(y) ? Day : 0);
    for (int m = 0; m < month; ++m)
        seconds += MonthDays[m] * Day;
    // MonthDays gives February 28 days, so the leap day is added once the date lies past February.
    // For 01-Mar-2000 that makes 10957 days of whole years, 59 of months and 1 more: 11017 days,
    // or 951868800 seconds.
    if (month >= 2 && IsLeapYear(year))
        seconds += Day;
    if (day > 1)
        seconds += (day - 1) * Day;

    // The checks run left to right and stop at the first mismatch, so a text that ends early is
    // not overrun. The zone bias is added only along with a time: 12:00:00 five hours behind UTC
    // adds 43200 and then 18000 seconds.
    if (p[0] == ',' && AreDigits(p + 1, 2) && p[3] == ':' && AreDigits(p + 4, 2) && p[6] == ':' &&
        AreDigits(p + 7, 2)) {
        seconds += (Number(p + 1, 2) * 60 + Number(p + 4, 2)) * 60 + Number(p + 7, 2);
        seconds += ZoneBiasMinutes() * 60;
    }
    return Clamp(seconds);
}

}  // namespace marlet
