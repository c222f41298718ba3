// CTime and CTimeSpan: seconds since 1970 (UTC) and differences of them.
//
// The date and time parts are local time, as TZ gives it; Format takes the C library's strftime forms
// (%c is the locale's date and time).
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

#include <ctime>

class CTimeSpan {
public:
    CTimeSpan() = default;
    CTimeSpan(time_t seconds) : span(seconds) {}  // implicit, as at home
    CTimeSpan(LONG days, int hours, int minutes, int seconds);

    LONG GetDays() const { return static_cast<LONG>(span / 86400); }
    LONG GetTotalHours() const { return static_cast<LONG>(span / 3600); }
    int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
    LONG GetTotalMinutes() const { return static_cast<LONG>(span / 60); }
    int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
    time_t GetTotalSeconds() const { return span; }
    int GetSeconds() const { return static_cast<int>(span - static_cast<time_t>(GetTotalMinutes()) * 60); }

    // %D total days, %H hours (00-23), %M minutes, %S seconds, %% a percent sign.
    CString Format(const char* format) const;

    CTimeSpan operator+(CTimeSpan other) const { return span + other.span; }
    CTimeSpan operator-(CTimeSpan other) const { return span - other.span; }
    CTimeSpan operator-() const { return -span; }
    CTimeSpan& operator+=(CTimeSpan other)
    {
        span += other.span;
        return *this;
    }
    CTimeSpan& operator-=(CTimeSpan other)
    {
        span -= other.span;
        return *this;
    }
    auto operator<=>(const CTimeSpan&) const = default;

private:
    time_t span = 0;
};

class CTime {
public:
    CTime() = default;
    CTime(time_t time) : time(time) {}  // implicit, as at home
    // Local date and time; out-of-range parts carry over as mktime does. nDST: 1 summer time, 0 not,
    // -1 as the zone's rules say.
    CTime(int year, int month, int day, int hour, int minute, int second, int nDST = -1);

    static CTime GetCurrentTime();

    time_t GetTime() const { return time; }
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }
    int GetDayOfWeek() const { return Local().tm_wday + 1; }  // 1 Sunday ... 7 Saturday

    // Fill *out with local or UTC parts and return it; null when the time has no calendar form.
    struct tm* GetLocalTm(struct tm* out) const;
    struct tm* GetGmtTm(struct tm* out) const;

    CString Format(const char* format) const;
    CString FormatGmt(const char* format) const;

    CTime operator+(CTimeSpan span) const { return time + span.GetTotalSeconds(); }
    CTime operator-(CTimeSpan span) const { return time - span.GetTotalSeconds(); }
    CTimeSpan operator-(CTime other) const { return time - other.time; }
    CTime& operator+=(CTimeSpan span)
    {
        time += span.GetTotalSeconds();
        return *this;
    }
    CTime& operator-=(CTimeSpan span)
    {
        time -= span.GetTotalSeconds();
        return *this;
    }
    auto operator<=>(const CTime&) const = default;

private:
    struct tm Local() const;

    time_t time = 0;
};
