/*
 * Prints an event as a heading followed by a dump whose lines come from the header map recognised
 * in its bytes. DumpEvent picks the bytes, PrintHexDump has the map translate them into a linked
 * chain, and PrintDumpLine lays out one link at a time. Failures are reported through Err, and the
 * event is still closed with EndEvent.
 */
#include "apps/cli/HexDump.h"

#include "apps/cli/EventDataMap.h"
#include "apps/cli/EventRecord.h"
#include "apps/cli/ResultsStream.h"
#include "common/SupportLogReader.h"
#include "util/Bytes.h"

#include <cstring>
#include <string>

namespace marlet {

namespace {

constexpr int DotColumn = 45;

const char* Text(const char* text)
{
    return text ? text : "";
}

// The framework breaks the lines of a bit table with CR LF; Marlet's lines end in LF alone.
std::string WithLineFeeds(const char* text)
{
    std::string out;
    // At the last character p[1] is the terminator, so looking ahead stays inside the text; a lone
    // CR is kept.
    for (const char* p = Text(text); *p; ++p)
        if (!(p[0] == '\r' && p[1] == '\n'))
            out += *p;
    return out;
}

void PrintDumpLine(const Xlate& line)
{
    if (line.flags & XLATE_MAP_HEADER) {
        Out("\n          ** %s **\n", Text(line.name));
        Out("EvtOffset PacOffset Len \t value\n");
        return;
    }
    int columns = 0;
    // Up to three bit texts stand before the name; the rest follow the values.
    const int leading = line.bitTextCount < 3 ? line.bitTextCount : 3;
    for (int i = 0; i < leading; ++i) {
        Out("%s ", Text(line.bitTexts[i]));
        columns += static_cast<int>(std::strlen(Text(line.bitTexts[i]))) + 1;
    }
    Out("  %s\t", Text(line.name));
    columns += static_cast<int>(std::strlen(Text(line.name))) + 6;
    for (int i = 0; i < line.valueCount; ++i) {
        // Dots pad only the first value: with no bit texts and a six-letter name, columns is 12
        // and 33 dots follow.
        if (i == 0 && DotColumn - columns > 0)
            Out("%s", std::string(DotColumn - columns, '.').c_str());
        Out("%s\n", Text(line.values[i]));
    }
    for (int i = leading; i < line.bitTextCount; ++i)
        Out("%s", WithLineFeeds(line.bitTexts[i]).c_str());
    if (line.flags & XLATE_LAST_OF_MAP)
        EndLine();
}

}  // namespace

bool PrintHexDump(BYTE* buffer, DWORD length)
{
    if (length == 0)
        return false;
    EventDataMap map(buffer, length);
    Layvex* header = map.HeaderMap();
    if (!header) {
        Err("Unable to map data\n");
        return true;
    }
    header->ComputeMapOffset(0);
    Xlate* chain = header->TranslateBitToHex(nullptr);
    for (const Xlate* line = chain; line; line = line->next)
        PrintDumpLine(*line);
    BitBucket(chain);
    return true;
}

void DumpEvent(BYTE* record)
{
    Out("\n\nEvent:%u\t EventId:%u\tNode:%s\tSource:%s\n\n",
        RecordNumber(record),
        RecordEventId(record),
        ComputerNameText(record).c_str(),
        SourceNameText(record).c_str());
    const DataSpan data = RecordData(record);
    if (data.outside)
        Err("Event %u: its data lie outside the record\n", RecordNumber(record));
    if (!data.length) {
        EndEvent();
        return;
    }
    Out("\n\n Dump of Event Body \n\n");
    // Data too short for four bytes give no value here, which never equals the marker, so the
    // whole record is dumped.
    if (bytes::Le32({data.data, data.length}, 0) == CSupportLogReader::RecordMarker)
        PrintHexDump(const_cast<BYTE*>(data.data), data.length);
    else
        PrintHexDump(record, RecordLength(record));
    EndEvent();
}

}  // namespace marlet
