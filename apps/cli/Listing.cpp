#include "apps/cli/Listing.h"

#include "apps/cli/EventRecord.h"
#include "apps/cli/ResultsStream.h"
#include "apps/cli/TimeParse.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace marlet {

namespace {

// Text as it stands at out; returns the end.
char* Put(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// Text left-justified in width columns.
char* PutLeft(char* out, std::string_view text, std::size_t width)
{
    out = Put(out, text);
    return text.size() < width ? std::fill_n(out, width - text.size(), ' ') : out;
}

// A name fitted to its column and left-justified in it.
char* PutFitted(char* out, std::string_view name, std::size_t width)
{
    if (name.size() > width)
        return Put(out, name.substr(0, width));
    if (name.size() >= 2 && name.size() < width) {
        out = Put(out, name);
        *out++ = ' ';
        return std::fill_n(out, width - 1 - name.size(), '.');
    }
    return PutLeft(out, name, width);
}

// The most bytes a number takes at a width of at most 20.
constexpr std::size_t kNumberMost = 20;

// The local time of a moment. Events come several to a minute: a UTC minute that starts and ends at one
// whole-minute offset from UTC is converted once, with no change of offset inside it.
bool LocalTime(std::time_t when, std::tm& local)
{
    struct Minute {
        bool valid = false;
        std::time_t start = 0;
        std::tm first{};
    };
    static Minute minute;
    const std::time_t start = when - when % 60;  // when is never negative
    if (!minute.valid || minute.start != start) {
        const std::time_t end = start + 59;
        std::tm last{};
        minute.start = start;
        minute.valid = localtime_r(&start, &minute.first) && localtime_r(&end, &last) && minute.first.tm_sec == 0 &&
                       last.tm_sec == 59 && minute.first.tm_gmtoff == last.tm_gmtoff &&
                       minute.first.tm_isdst == last.tm_isdst;
        if (!minute.valid)
            return localtime_r(&when, &local) != nullptr;
    }
    local = minute.first;
    local.tm_sec = static_cast<int>(when - start);
    return true;
}

}  // namespace

// A log's events come many to a second: each distinct second is converted once (Marlet never changes its
// time zone while it runs).
std::string_view TimeText(const BYTE* record)
{
    const auto generated = static_cast<LONG>(RecordTimeGenerated(record));
    struct Made {
        bool valid = false;
        LONG seconds = 0;
        char text[40] = {};
        std::size_t length = 0;
    };
    static Made last;
    if (last.valid && last.seconds == generated)
        return {last.text, last.length};
    long long seconds = generated;
    if (seconds < 0)
        seconds = -seconds;
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!LocalTime(when, local))
        return "(time unknown)";
    // "%02d-%s-%04d %02d:%02d:%02d", written by hand: the C library's printf costs more than the
    // conversion itself.
    char* p = last.text;
    const auto digits = [&p](int value, int width) {
        for (int k = width - 1; k >= 0; --k, value /= 10)
            p[k] = static_cast<char>('0' + value % 10);
        p += width;
    };
    digits(local.tm_mday, 2);
    *p++ = '-';
    const std::string_view month = MonthAbbreviation(local.tm_mon);
    p = std::copy(month.begin(), month.end(), p);
    *p++ = '-';
    digits(local.tm_year + 1900, 4);
    *p++ = ' ';
    digits(local.tm_hour, 2);
    *p++ = ':';
    digits(local.tm_min, 2);
    *p++ = ':';
    digits(local.tm_sec, 2);
    last.length = static_cast<std::size_t>(p - last.text);
    last.seconds = generated;
    last.valid = true;
    return {last.text, last.length};
}

const char* TypeText(const BYTE* record)
{
    switch (RecordEventType(record)) {
    case 1:
        return "Error";
    case 2:
        return "Warn";
    case 4:
        return "Info";
    default:
        return " ??";
    }
}

void PrintListingHeader()
{
    Out("%6s %6s %-32s %-12s %7s  %-20s %5s %-5s",
        "ENTRY",
        "RECORD",
        "SOURCE",
        "COMPUTER",
        "BYTES",
        "EVENT TIME",
        "ID",
        "TYPE");
    EndLine();
    Out("%s", std::string(101, '-').c_str());
    EndLine();
}

// Each line is laid out in place in the results: a log of many records makes as many lines.
void PrintListingLine(const BYTE* record, DWORD entry)
{
    const RecordNames names = NameTexts(record);
    const std::string_view time = TimeText(record);
    char* const start = Room(4 * (kNumberMost + 2) + 32 + 12 + std::max<std::size_t>(time.size(), 20) + 1 + 5 + 1);
    char* p = PutNumber(start, entry, 6);
    *p++ = ' ';
    p = PutNumber(p, RecordNumber(record), 6);
    *p++ = ' ';
    p = PutFitted(p, names.source, 32);
    *p++ = ' ';
    p = PutFitted(p, names.computer, 12);
    *p++ = ' ';
    p = PutNumber(p, RecordLength(record), 7);
    p = Put(p, "  ");
    p = PutLeft(p, time, 20);
    *p++ = ' ';
    p = PutNumber(p, RecordEventId(record) & 0xFFFF, 5);
    *p++ = ' ';
    p = PutLeft(p, TypeText(record), 5);
    *p++ = '\n';
    Take(static_cast<std::size_t>(p - start));
    EndEvent();
}

void PrintCommaLine(const BYTE* record, DWORD entry)
{
    const RecordNames names = NameTexts(record);
    const std::string_view time = TimeText(record);
    char* const start =
        Room(4 * (kNumberMost + 2) + names.source.size() + 2 + names.computer.size() + 2 + time.size() + 2 + 5 + 1);
    char* p = PutNumber(start, entry);
    p = Put(p, ", ");
    p = PutNumber(p, RecordNumber(record));
    p = Put(p, ", ");
    p = Put(p, names.source);
    p = Put(p, ", ");
    p = Put(p, names.computer);
    p = Put(p, ", ");
    p = PutNumber(p, RecordLength(record));
    p = Put(p, ", ");
    p = Put(p, time);
    p = Put(p, ", ");
    p = PutNumber(p, RecordEventId(record) & 0xFFFF);
    p = Put(p, ", ");
    p = Put(p, TypeText(record));
    *p++ = '\n';
    Take(static_cast<std::size_t>(p - start));
    EndEvent();
}

}  // namespace marlet
