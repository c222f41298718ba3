/*
 * Turns the command line into switch bits, ranges, source lists and times, and then answers which
 * records and files a command applies to. The constructor parses the switches once. File names are
 * left in place and found later by FirstFileArgument and NextFileArgument, which share m_cursor
 * and step over switches on the way. MatchesCriteria combines the stored filters, and a record has
 * to pass all that were given.
 */
#include "apps/cli/CmdLine.h"

#include "apps/cli/BatchStream.h"
#include "apps/cli/EventRecord.h"
#include "apps/cli/ResultsStream.h"
#include "apps/cli/TimeParse.h"

#include <cctype>
#include <cstring>

namespace marlet {

namespace {

bool IsSwitchCharacter(char c)
{
    return c == '/' || c == '-';
}

// The switches that take a value.
bool TakesValue(char letter)
{
    return letter != '\0' && std::strchr("rbsepof", letter) != nullptr;
}

std::uint64_t SwitchBit(char letter)
{
    switch (letter) {
    case 't':
        return swTranslate;
    case 'a':
        return swAnalyse;
    case 'l':
        return swList;
    case 'i':
        return swInvert;
    case 'x':
        return swNoTimestamp;
    case 'c':
        return swComma;
    case 'p':
        return swProducer;
    case 'r':
        return swRange;
    case 'o':
        return swOverlook;
    case 'm':
        return swInteractive;
    case 'k':
        return swKill;
    case 'b':
        return swBatch;
    case 'd':
        return swDump;
    // These only carry a value and set no bit, so a line with nothing but /s, /e or /f still gets
    // the default listing.
    case 's':
    case 'e':
    case 'f':
        return 0;
    // Covers h and ? as well as a letter that is not known, so a mistyped switch asks for the
    // help.
    default:
        return swHelp;
    }
}

char SwitchLetter(const char* arg)
{
    // Only the first letter counts, in either case: /t, -T and /translate are the same. A lone "-"
    // gives the NUL, which SwitchBit turns into help.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(arg[1])));
}

// A decimal number at text, 0 when no digit stands there; numbers beyond 32 bits stay at the largest.
DWORD ReadNumber(const char*& text)
{
    unsigned long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        value = value * 10 + static_cast<unsigned>(*text - '0');
        // Held at the limit after each digit, so value * 10 stays far below 64 bits: 4294967300
        // ends as 4294967295.
        if (value > 0xFFFFFFFFull)
            value = 0xFFFFFFFFull;
        ++text;
    }
    return static_cast<DWORD>(value);
}

bool InSourceList(const std::list<std::string>& list, const BYTE* record)
{
    // An empty list accepts any record; otherwise a name must match exactly, case included.
    if (list.empty())
        return true;
    const std::string source = SourceNameText(record);
    for (const std::string& name : list)
        if (name == source)
            return true;
    return false;
}

}  // namespace

bool IsSwitch(const char* arg)
{
    if (!arg || !IsSwitchCharacter(arg[0]))
        return false;
    // A slash between the switch character and the "=" marks a path: /var/log/a is a file
    // argument, while /f=/tmp/a is a switch, since its second slash comes after the "=".
    const char* equals = std::strchr(arg, '=');
    const char* end = equals ? equals : arg + std::strlen(arg);
    for (const char* p = arg + 1; p < end; ++p)
        if (*p == '/')
            return false;
    return true;
}

CmdLine::CmdLine(int argc, char** argv) : m_argc(argc), m_argv(argv)
{
    ParseSwitches();
    if (m_switches == 0)
        m_switches = swList;
}

void CmdLine::ParseSwitches()
{
    for (int i = 1; i < m_argc;) {
        const char* arg = m_argv[i];
        if (!IsSwitch(arg)) {
            ++i;
            continue;
        }
        const char letter = SwitchLetter(arg);
        m_switches |= SwitchBit(letter);
        if (!TakesValue(letter)) {
            ++i;
            continue;
        }
        int j = i;
        const char* equals = nullptr;
        // The "=" may stand apart from the letter, so "/r=5", "/r= 5" and "/r = 5" all give the
        // value 5. Parsing then goes on behind the argument that held the value.
        for (; j < m_argc; ++j)
            if ((equals = std::strchr(m_argv[j], '=')))
                break;
        if (!equals) {
            Out("Syntax error with /%c switch ", letter);
            EndLine();
            i = m_argc;
            continue;
        }
        if (equals[1]) {
            TakeValue(letter, equals + 1);
            i = j + 1;
        } else if (j + 1 < m_argc) {
            TakeValue(letter, m_argv[j + 1]);
            i = j + 2;
        } else {
            i = j + 1;
        }
    }
}

void CmdLine::TakeValue(char letter, const char* value)
{
    // Repeated /r, /p and /o add to their lists, and a repeated /s or /e replaces the time. /f and
    // /b open their file at once, while the line is still being parsed.
    switch (letter) {
    case 'r':
        ParseRanges(value);
        break;
    case 'p':
        ParseSourceList(value, m_producers);
        break;
    case 'o':
        ParseSourceList(value, m_overlooked);
        break;
    case 's':
        m_startTime = ParseTime(value);
        break;
    case 'e':
        m_endTime = ParseTime(value);
        break;
    case 'f':
        OpenResultsFile(value);
        break;
    case 'b':
        OpenBatchFile(value);
        break;
    default:
        break;
    }
}

const char* CmdLine::FirstFileArgument()
{
    // The walk increments before it looks, so 0 skips the program's name; calling this again
    // starts over.
    m_cursor = 0;
    return NextFileArgument();
}

const char* CmdLine::NextFileArgument()
{
    for (++m_cursor; m_cursor < m_argc; ++m_cursor) {
        const char* arg = m_argv[m_cursor];
        if (!IsSwitch(arg))
            return arg;
        if (!TakesValue(SwitchLetter(arg)))
            continue;
        const std::size_t length = std::strlen(arg);
        // "/r= 5" skips one argument and "/r = 5" skips two; a value joined to its switch, as in
        // "/r=5", needs no skip.
        if (length == 3) {
            ++m_cursor;
        } else if (length == 2 && m_cursor + 1 < m_argc && std::strlen(m_argv[m_cursor + 1]) == 1) {
            m_cursor += 2;
        }
    }
    // Pinned to the end, so further calls go on returning null.
    m_cursor = m_argc;
    return nullptr;
}

void CmdLine::ParseRanges(const char* text)
{
    // "11-21,107-" gives 11 to 21 and 107 to 0xFFFFFFFF, and "9-5" is turned into 5 to 9.
    while (*text) {
        DWORD low = ReadNumber(text);
        DWORD high = low;
        if (*text == '-') {
            ++text;
            high = *text ? ReadNumber(text) : 0xFFFFFFFF;
        }
        // Takes the separator, whatever character it is. This also moves past one that is neither
        // digit nor dash, so the loop comes to an end.
        if (*text)
            ++text;
        if (high < low)
            std::swap(low, high);
        m_ranges.push_back({low, high});
    }
}

bool CmdLine::InRanges(DWORD entry) const
{
    if (m_ranges.empty())
        return true;
    for (const EntryRange& range : m_ranges)
        if (range.low <= entry && entry <= range.high)
            return true;
    return false;
}

bool CmdLine::MatchesCriteria(const BYTE* record, DWORD entry) const
{
    if (Has(swRange) && !InRanges(entry))
        return false;
    if (Has(swProducer) && !InSourceList(m_producers, record))
        return false;
    // The check for an empty list matters here: InSourceList accepts any source for one, which
    // would reject each record.
    if (Has(swOverlook) && !m_overlooked.empty() && InSourceList(m_overlooked, record))
        return false;
    const DWORD generated = RecordTimeGenerated(record);
    return m_startTime <= generated && generated <= m_endTime;
}

void ParseSourceList(const char* text, std::list<std::string>& into)
{
    while (*text) {
        // Only blanks before a name are dropped: "A, B C" gives "A" and "B C". A comma at the very
        // end adds no empty name.
        while (std::isspace(static_cast<unsigned char>(*text)))
            ++text;
        const char* comma = std::strchr(text, ',');
        const char* end = comma ? comma : text + std::strlen(text);
        into.emplace_back(text, end);
        text = comma ? comma + 1 : end;
    }
}

void PrintUsage()
{
    static const char* const lines[] = {
        "",
        "Usage:",
        "Marlet [switches] <filename> [filename] [filename...]",
        "",
        "  switches:",
        "    /c[ommaList]  - coma separated list of events",
        "    /l[ist]       - list events (default operation)",
        "    /t[ranslate]  - translate events",
        "    /d[dump hex]  - bit to hex dump",
        "    /a[nalyze]    - analyze events",
        "    /i[nvert]     - process events in reverse order",
        "    /h[elp] or /? - help (this info)",
        "    /x            - suppress timestamp output",
        "    /p[roducer] = [source1,sourceN]  - select event entries by source",
        "    /o[verlook] = [source1,sourceN]  - deselect event entries by source",
        "    /r[ange]=n[-n][,n-n]  - select event entry range for processing.",
        "                    Specify n- to process all events after and including n.",
        "                    ex: /r=2,5,9,11-21,107-",
        "    /s[time]=time - select starting time range (inclusive)",
        "    /e[time]=time - select ending time range (inclusive)",
        "                    Time Format: DD-MMM-YYYY[,HH:MM:SS]",
        "                        OR       \"today\" (midnight, current day)",
        "                        OR       \"yesterday\" (midnight, yesterday)",
        "                        OR       \"now\" (current time)",
        "                    ex: 04-Jul-1999,09:11:30",
        "                        25-Dec-1998",
        "                        /stime=today /etime=now",
        "   /b[atch] = <filespec>\t  - Batch input file ",
        "   /m[ode]       - Use the Cli in an interactive mode",
        "   /f[ile] = <filespec>\t  - Results file for interactive mode",
        "   /k[ill]        - exit ",
        "",
        "  specify one of the following case insensitive filenames to process a system log:",
        "    SYSLOG - system log",
        "    APPLOG - application log",
        "    SECLOG - security log",
        "",
    };
    for (const char* line : lines) {
        Out("%s", line);
        EndLine();
    }
}

}  // namespace marlet
