#include "port/afx/Time.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

namespace {

CString FormatTm(const struct tm* parts, const char* format)
{
    if (parts == nullptr || format == nullptr)
        return CString();
    // A trailing blank tells an empty result from a failure, which strftime both report as 0.
    std::string pattern = std::string(format) + " ";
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
void RefreshTimeZone()
{
    static std::mutex guard;
    static bool known = false;
    static std::optional<std::string> lastZone;
    const char* zone = std::getenv("TZ");
    std::optional<std::string> current;
    if (zone != nullptr)
        current = zone;
    std::lock_guard<std::mutex> hold(guard);
    if (known && current == lastZone)
        return;
    tzset();
    lastZone = std::move(current);
    known = true;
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
    struct tm parts {};
    return FormatTm(GetLocalTm(&parts), format);
}

CString CTime::FormatGmt(const char* format) const
{
    struct tm parts {};
    return FormatTm(GetGmtTm(&parts), format);
}
