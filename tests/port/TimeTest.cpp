/*
 * Checks that the time class turns fixed instants into local parts and text and back, and that
 * time spans split and add up. A test that depends on the local zone holds a ZoneScope for its
 * whole body, because TZ is shared by the process. The scope sets TZ without calling tzset, so the
 * time class has to pick up the change by itself.
 */
#include "port/afx/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Sets TZ for one test and puts the old value back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        const char* old = std::getenv("TZ");
        hadOld = old != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv. The flag tells an
        // unset TZ from an empty one, so that the destructor can unset it again.
        if (hadOld)
            saved = old;
        setenv("TZ", zone, 1);
    }
    ~ZoneScope()
    {
        if (hadOld) {
            setenv("TZ", saved.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Without this the C library could go on using the test's zone.
        tzset();
    }

private:
    bool hadOld = false;
    std::string saved;
};

constexpr time_t kSample = 1000000000;  // 2001-09-09 01:46:40 UTC, a Sunday

}  // namespace

TEST(CTime, GivesItsPartsInLocalTime)
{
    ZoneScope zone("UTC0");
    CTime t(kSample);
    EXPECT_EQ(t.GetTime(), kSample);
    EXPECT_EQ(t.GetYear(), 2001);
    EXPECT_EQ(t.GetMonth(), 9);
    EXPECT_EQ(t.GetDay(), 9);
    EXPECT_EQ(t.GetHour(), 1);
    EXPECT_EQ(t.GetMinute(), 46);
    EXPECT_EQ(t.GetSecond(), 40);
    // Days count from 1 for Sunday, one more than tm_wday.
    EXPECT_EQ(t.GetDayOfWeek(), 1);
    EXPECT_EQ(CTime(2001, 9, 9, 1, 46, 40), t);
    // Hour 25 of the 8th is hour 1 of the 9th.
    EXPECT_EQ(CTime(2001, 9, 8, 25, 46, 40), t);  // parts carry over
    CTime now = CTime::GetCurrentTime();
    // The clock may tick over between the two readings.
    EXPECT_LE(std::abs(static_cast<long long>(now.GetTime() - std::time(nullptr))), 1);
}

TEST(CTime, FormatsWithStrftimeForms)
{
    ZoneScope zone("UTC0");
    CTime t(kSample);
    // The last two zeros are plain text in the format, not a part of the time.
    EXPECT_EQ(t.Format("%Y%m%d%H%M%S00"), "2001090901464000");
    EXPECT_EQ(t.Format("%c"), "Sun Sep  9 01:46:40 2001");
    EXPECT_EQ(t.Format("%a %b %%"), "Sun Sep %");
    EXPECT_EQ(t.Format(""), "");
}

// "%c" is written by hand for four-digit years and cached per second and zone: it must read as strftime's
// whatever the year, day and zone, also when the zone changes between two calls on the same second.
TEST(CTime, DateAndTimeReadAsStrftime)
{
    // Includes the first second of year 1000 and the last of year 9999 in UTC, each with its
    // neighbour outside. The other zones move these limits: two hours east, 253402300799 already
    // lies in year 10000.
    const time_t times[] = {0,
                            59,
                            86400 * 3 + 3661,
                            kSample,
                            kSample + 86400 * 20,
                            2147483647,
                            -1,
                            -30610224000 /* 1000-01-01 */,
                            -30610224001,
                            253402300799,
                            253402300800};
    for (const char* zoneName : {"UTC0", "XYZ-2", "ABC+11:30"}) {
        ZoneScope zone(zoneName);
        tzset();  // for the localtime_r here
        for (const time_t when : times) {
            struct tm parts {};
            ASSERT_NE(localtime_r(&when, &parts), nullptr);
            char expected[64];
            std::strftime(expected, sizeof expected, "%c", &parts);
            EXPECT_STREQ(CTime(when).Format("%c"), expected) << zoneName << " " << when;
            // The same second and zone again, so this call can be answered from the cache.
            EXPECT_STREQ(CTime(when).Format("%c"), expected) << zoneName << " " << when << ", again";
        }
    }
}

TEST(CTime, HonoursTheZone)
{
    ZoneScope zone("XYZ-2");
    CTime t(kSample);
    EXPECT_EQ(t.GetHour(), 3);
    // XYZ-2 lies two hours east of UTC, so 01:46 reads as 03:46.
    EXPECT_EQ(t.Format("%H:%M %Z"), "03:46 XYZ");
    EXPECT_EQ(t.FormatGmt("%H:%M"), "01:46");
    struct tm parts {};
    ASSERT_NE(t.GetGmtTm(&parts), nullptr);
    EXPECT_EQ(parts.tm_hour, 1);
    ASSERT_NE(t.GetLocalTm(&parts), nullptr);
    EXPECT_EQ(parts.tm_hour, 3);
    EXPECT_EQ(CTime(2001, 9, 9, 3, 46, 40).GetTime(), kSample);
}

TEST(CTimeSpan, SplitsAndAddsUp)
{
    CTimeSpan span(2, 3, 4, 5);
    EXPECT_EQ(span.GetTotalSeconds(), 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
    EXPECT_EQ(span.GetDays(), 2);
    EXPECT_EQ(span.GetHours(), 3);
    // The total counts the days in, 2 * 24 + 3 = 51, while GetHours gives only the 3 left over.
    EXPECT_EQ(span.GetTotalHours(), 51);
    EXPECT_EQ(span.GetMinutes(), 4);
    EXPECT_EQ(span.GetTotalMinutes(), 51 * 60 + 4);
    EXPECT_EQ(span.GetSeconds(), 5);
    // In a span's format %D is the number of days, not strftime's date.
    EXPECT_EQ(span.Format("%D days %H:%M:%S %%"), "2 days 03:04:05 %");

    CTime t(kSample);
    CTime later = t + span;
    EXPECT_EQ(later - t, span);
    EXPECT_EQ(later - span, t);
    EXPECT_LT(t, later);
    later -= CTimeSpan(0, 0, 0, 5);
    later += CTimeSpan(1);
    // A single argument counts seconds, so the two changes come to -5 + 1 = -4.
    EXPECT_EQ((later - t).GetTotalSeconds(), span.GetTotalSeconds() - 4);
    EXPECT_EQ((span - span).GetTotalSeconds(), 0);
}
