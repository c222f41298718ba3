// One command of Marlet (its own arguments, a prompt line or a batch line): the switch word, the file
// arguments, and the criteria that select the records of a source.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace marlet {

enum Switch : std::uint64_t {
    swTranslate = 0x1,
    swAnalyse = 0x2,
    swList = 0x4,
    swHelp = 0x8,
    swInvert = 0x10,
    swNoTimestamp = 0x20,
    swComma = 0x40,
    swProducer = 0x80,
    swRange = 0x100,
    swOverlook = 0x200,
    swInteractive = 0x400,
    swKill = 0x800,
    swBatch = 0x1000,
    swDump = 0x2000,
};

struct EntryRange {
    DWORD low;
    DWORD high;
};

// Whether an argument is a switch: it begins with '/' (or '-', this platform's switch character) and
// the text before its first '=' holds no further '/', so that a path such as /tmp/x.evt is a file.
bool IsSwitch(const char* arg);

class CmdLine {
public:
    CmdLine(int argc, char** argv);

    bool Has(std::uint64_t bits) const { return (m_switches & bits) != 0; }
    std::uint64_t Switches() const { return m_switches; }

    // The file arguments in order; null at the end.
    const char* FirstFileArgument();
    const char* NextFileArgument();

    // Whether a record with this entry number passes the ranges, the source lists and the time window.
    bool MatchesCriteria(const BYTE* record, DWORD entry) const;

    DWORD StartTime() const { return m_startTime; }
    DWORD EndTime() const { return m_endTime; }
    const std::vector<EntryRange>& Ranges() const { return m_ranges; }
    const std::list<std::string>& Producers() const { return m_producers; }
    const std::list<std::string>& Overlooked() const { return m_overlooked; }

private:
    void ParseSwitches();
    void TakeValue(char letter, const char* value);
    void ParseRanges(const char* text);
    bool InRanges(DWORD entry) const;

    std::uint64_t m_switches = 0;
    int m_argc;
    char** m_argv;
    int m_cursor = 0;
    std::vector<EntryRange> m_ranges;
    DWORD m_startTime = 0;
    DWORD m_endTime = 0xFFFFFFFF;
    std::list<std::string> m_producers;
    std::list<std::string> m_overlooked;
};

// Appends the names of a /p or /o value ("source1,sourceN") to the list.
void ParseSourceList(const char* text, std::list<std::string>& into);

void PrintUsage();

}  // namespace marlet
