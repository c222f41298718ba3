#include "apps/cli/Listing.h"

#include "apps/cli/EventRecord.h"
#include "apps/cli/ResultsStream.h"
#include "apps/cli/TimeParse.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace marlet {

namespace {

// A name fitted to its column and left-justified in it.
void WriteFitted(std::string_view name, std::size_t width)
{
    if (name.size() > width) {
        Write(name.substr(0, width));
    } else if (name.size() >= 2 && name.size() < width) {
        Write(name);
        Write(" ");
        WriteRepeated('.', width - 1 - name.size());
    } else {
        WriteLeft(name, width);
    }
}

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

void PrintListingLine(const BYTE* record, DWORD entry)
{
    WriteNumber(entry, 6);
    Write(" ");
    WriteNumber(RecordNumber(record), 6);
    Write(" ");
    WriteFitted(SourceNameText(record), 32);
    Write(" ");
    WriteFitted(ComputerNameText(record), 12);
    Write(" ");
    WriteNumber(RecordLength(record), 7);
    Write("  ");
    WriteLeft(TimeText(record), 20);
    Write(" ");
    WriteNumber(RecordEventId(record) & 0xFFFF, 5);
    Write(" ");
    WriteLeft(TypeText(record), 5);
    EndLine();
    EndEvent();
}

void PrintCommaLine(const BYTE* record, DWORD entry)
{
    WriteNumber(entry);
    Write(", ");
    WriteNumber(RecordNumber(record));
    Write(", ");
    Write(SourceNameText(record));
    Write(", ");
    Write(ComputerNameText(record));
    Write(", ");
    WriteNumber(RecordLength(record));
    Write(", ");
    Write(TimeText(record));
    Write(", ");
    WriteNumber(RecordEventId(record) & 0xFFFF);
    Write(", ");
    Write(TypeText(record));
    EndLine();
    EndEvent();
}

}  // namespace marlet
