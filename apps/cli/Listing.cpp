#include "apps/cli/Listing.h"

#include "apps/cli/EventRecord.h"
#include "apps/cli/ResultsStream.h"
#include "apps/cli/TimeParse.h"

#include <cstdio>
#include <ctime>

namespace marlet {

std::string FitName(const std::string& name, std::size_t width)
{
    if (name.size() > width)
        return name.substr(0, width);
    if (name.size() >= 2 && name.size() < width)
        return name + ' ' + std::string(width - 1 - name.size(), '.');
    return name;
}

std::string TimeText(const BYTE* record)
{
    long long seconds = static_cast<LONG>(RecordTimeGenerated(record));
    if (seconds < 0)
        seconds = -seconds;
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&when, &local))
        return "(time unknown)";
    char text[40];
    std::snprintf(text,
                  sizeof(text),
                  "%02d-%s-%04d %02d:%02d:%02d",
                  local.tm_mday,
                  MonthAbbreviation(local.tm_mon),
                  local.tm_year + 1900,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec);
    return text;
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
    Out("%6u %6u %-32s %-12s %7u  %-20s %5u %-5s",
        entry,
        RecordNumber(record),
        FitName(SourceNameText(record), 32).c_str(),
        FitName(ComputerNameText(record), 12).c_str(),
        RecordLength(record),
        TimeText(record).c_str(),
        RecordEventId(record) & 0xFFFF,
        TypeText(record));
    EndLine();
    EndEvent();
}

void PrintCommaLine(const BYTE* record, DWORD entry)
{
    Out("%u, %u, %s, %s, %u, %s, %u, %s",
        entry,
        RecordNumber(record),
        SourceNameText(record).c_str(),
        ComputerNameText(record).c_str(),
        RecordLength(record),
        TimeText(record).c_str(),
        RecordEventId(record) & 0xFFFF,
        TypeText(record));
    EndLine();
    EndEvent();
}

}  // namespace marlet
