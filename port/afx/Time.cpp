#include "port/afx/Time.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

namespace {

// "%c" in the "C" locale that the programs keep ("%a %b %e %H:%M:%S %Y"), by hand for the years of four
// digits: every translated event shows two such times.
bool FormatCLocaleDateTime(const struct tm& t, CString& out)
{
    static constexpr char kDays[] = "SunMonTueWedThuFriSat";
    static constexpr char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const int year = t.tm_year + 1900;
    if (t.tm_wday < 0 || t.tm_wday > 6 || t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 ||
        t.tm_hour < 0 || t.tm_hour > 23 || t.tm_min < 0 || t.tm_min > 59 || t.tm_sec < 0 || t.tm_sec > 60 ||
        year < 1000 || year > 9999)
        return false;
    char text[24];
    const auto two = [&text](int at, int value, char lead) {
        text[at] = value >= 10 ? static_cast<char>('0' + value / 10) : lead;
        text[at + 1] = static_cast<char>('0' + value % 10);
    };
    std::memcpy(text, kDays + 3 * t.tm_wday, 3);
    text[3] = ' ';
    std::memcpy(text + 4, kMonths + 3 * t.tm_mon, 3);
    text[7] = ' ';
    two(8, t.tm_mday, ' ');
    text[10] = ' ';
    two(11, t.tm_hour, '0');
    text[13] = ':';
    two(14, t.tm_min, '0');
    text[16] = ':';
    two(17, t.tm_sec, '0');
    text[19] = ' ';
    two(20, year / 100, '0');
    two(22, year % 100, '0');
    out = CString(text, 24);
    return true;
}

CString FormatTm(const struct tm* parts, const char* format)
{
    if (parts == nullptr || format == nullptr)
        return CString();
    if (CString text; std::strcmp(format, "%c") == 0 && FormatCLocaleDateTime(*parts, text))
        return text;
    // A trailing blank tells an empty result from a failure, which strftime both report as 0.
    std::string pattern = std::string(format) + " ";
    char small[128];
    if (std::size_t n = std::strftime(small, sizeof small, pattern.c_str(), parts); n > 0)
        return CString(small, static_cast<int>(n - 1));
    std::string buffer(pattern.size() * 4 + 64, '\0');
    for (int tries = 0; tries < 8; ++tries, buffer.resize(buffer.size() * 4)) {
        std::size_t n = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), parts);
        if (n > 0)
            return CString(buffer.data(), static_cast<int>(n - 1));
    }
    return CString();
}

}  // namespace

CTimeSpan::CTimeSpan(LONG days, int hours, int minutes, int seconds)
    : span(static_cast<time_t>(seconds) +
           60 * (static_cast<time_t>(minutes) + 60 * (static_cast<time_t>(hours) + 24 * static_cast<time_t>(days))))
{
}

CString CTimeSpan::Format(const char* format) const
{
    CString out;
    if (format == nullptr)
        return out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        CString part;
        switch (*++p) {
        case 'D':
            part.Format("%ld", GetDays());
            break;
        case 'H':
            part.Format("%02d", GetHours());
            break;
        case 'M':
            part.Format("%02d", GetMinutes());
            break;
        case 'S':
            part.Format("%02d", GetSeconds());
            break;
        case '%':
            part = '%';
            break;
        case '\0':
            return out;
        default:
            part = *p;
        }
        out += part;
    }
    return out;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int nDST)
{
    tzset();
    struct tm parts {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = nDST;
    time = mktime(&parts);
}

CTime CTime::GetCurrentTime()
{
    return CTime(::time(nullptr));
}

namespace {

// localtime_r need not read TZ again by itself, and tzset with TZ unset stats the zone file on every
// call (the cost of a translation's every time field): the zone is read again only when TZ changed.
// Returns the number of times it was read, which tells a cached local time from a stale one.
unsigned RefreshTimeZone()
{
    static std::mutex guard;
    static bool known = false;
    static unsigned readings = 0;
    static std::optional<std::string> lastZone;
    const char* zone = std::getenv("TZ");
    std::lock_guard<std::mutex> hold(guard);
    if (known && (zone == nullptr ? !lastZone : lastZone && *lastZone == zone))
        return readings;
    tzset();
    if (zone != nullptr)
        lastZone = zone;
    else
        lastZone.reset();
    known = true;
    return ++readings;
}

}  // namespace

struct tm* CTime::GetLocalTm(struct tm* out) const
{
    if (out == nullptr)
        return nullptr;
    RefreshTimeZone();
    return localtime_r(&time, out);
}

struct tm* CTime::GetGmtTm(struct tm* out) const
{
    return out == nullptr ? nullptr : gmtime_r(&time, out);
}

struct tm CTime::Local() const
{
    struct tm parts {};
    if (GetLocalTm(&parts) == nullptr)
        return {};
    return parts;
}

CString CTime::Format(const char* format) const
{
    // The events of a log mostly come many to a second, and a translation shows two times of each: a
    // text is made once per distinct second, format and zone reading (the programs keep the "C" locale).
    struct Made {
        bool valid = false;
        time_t time = 0;
        unsigned zone = 0;
        std::string format;
        CString text;
    };
    thread_local Made last;
    const unsigned zone = RefreshTimeZone();
    if (format != nullptr && last.valid && last.time == time && last.zone == zone && last.format == format)
        return last.text;
    struct tm parts {};
    const bool converted = localtime_r(&time, &parts) != nullptr;
    CString text = FormatTm(converted ? &parts : nullptr, format);
    if (converted && format != nullptr) {
        last.valid = true;
        last.time = time;
        last.zone = zone;
        last.format = format;
        last.text = text;
    }
    return text;
}

CString CTime::FormatGmt(const char* format) const
{
    struct tm parts {};
    return FormatTm(GetGmtTm(&parts), format);
}
