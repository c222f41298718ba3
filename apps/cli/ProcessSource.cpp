/*
 * Handles one named source from heading to last section: it opens the source, counts the records
 * that match, then prints what the switches ask for. The counting and each section are separate
 * passes that start again at the first record with the same criteria and numbering, so no list of
 * matches is kept here. Results go to the results stream, while notes and problems go to the error
 * stream.
 */
#include "apps/cli/ProcessSource.h"

#include "apps/cli/AnalysisDriver.h"
#include "apps/cli/CmdLine.h"
#include "apps/cli/InputSource.h"
#include "apps/cli/Listing.h"
#include "apps/cli/ResultsStream.h"

#include <string>

namespace marlet {

namespace {

constexpr int VersionMajor = 4;
constexpr int VersionMinor = 1;

void PrintBox(const char* title)
{
    // Each title brings its own side stars and is padded to the width of the star rows.
    Out("*******************\n%s\n*******************\n\n", title);
}

// Reads the source from its first record, numbering every record, and hands each matching one to `act`.
template <typename Act>
void ForEachMatching(InputSource& source, const CmdLine& command, DWORD total, bool reverse, Act act)
{
    // With 3 records, a reversed reading hands them out as entries 3, 2, 1 and a forward one as 1,
    // 2, 3. The total must therefore be the source's own count, not the number of matches.
    DWORD entry = reverse ? total : 1;
    for (BYTE* record = source.First(); record; record = source.Next()) {
        if (command.MatchesCriteria(record, entry))
            act(record, entry);
        entry = reverse ? entry - 1 : entry + 1;
    }
}

void ReportUnreadable(const char* name, const InputSource& source)
{
    const std::string problem = source.Problem();
    if (!problem.empty())
        Err("\"%s\": %s\n", name, problem.c_str());
}

}  // namespace

void PrintBanner()
{
    Out("Marlet NT v%d.%d", VersionMajor, VersionMinor);
    EndLine();
}

void ProcessSource(const char* name, CmdLine& command, AnalysisDriver& driver)
{
    PrintBanner();
    Out("%s", std::string(80, '-').c_str());
    EndLine();
    EndLine();
    Out("Processing     : \"%s\"", name);
    EndLine();

    // One flag sets both the reading order asked of the source and the direction of the numbering,
    // so the two cannot disagree.
    const bool reverse = command.Has(swInvert);
    InputSource source(name, reverse);
    if (!source.OpenNote().empty())
        Err("\"%s\": %s\n", name, source.OpenNote().c_str());
    // A refused live log is Empty as well but gets no message here. A raw scan gets one only when
    // its file could not be opened.
    if ((source.GetKind() == InputSource::Empty && !source.IsRefused()) ||
        (source.GetKind() == InputSource::RawScan && !source.IsReadable()))
        Err("\"%s\": cannot be opened as an event log or read as a file\n", name);

    const DWORD total = source.Count();
    if (total == 0 && source.GetKind() == InputSource::RawScan && source.IsReadable())
        Err("\"%s\": no event records found in the file\n", name);
    DWORD matched = 0;
    ForEachMatching(source, command, total, reverse, [&matched](BYTE*, DWORD) { ++matched; });
    // Problem() tells of the last read, so this follows the counting pass. It also comes before
    // the early return below, so a read that ended before any match is still reported.
    ReportUnreadable(name, source);
    Out("Criteria Match : %u of %u events", matched, total);
    EndLine();
    EndLine();
    // Without a match no section is printed, not even an empty box, and Analyse is not called.
    if (matched == 0)
        return;

    if (command.Has(swList)) {
        PrintBox("*  Event Listing  *");
        PrintListingHeader();
        ForEachMatching(
            source, command, total, reverse, [](BYTE* record, DWORD entry) { PrintListingLine(record, entry); });
        EndLine();
    }
    if (command.Has(swComma)) {
        PrintBox("*  Event Listing  *");
        PrintListingHeader();
        ForEachMatching(
            source, command, total, reverse, [](BYTE* record, DWORD entry) { PrintCommaLine(record, entry); });
        EndLine();
    }
    // This section has to stay ahead of the analysis: when both switches are given,
    // TranslateAndPrint is what adds the events that Analyse works on.
    if (command.Has(swTranslate)) {
        PrintBox("*   Translation   *");
        ForEachMatching(source, command, total, reverse, [&driver](BYTE* record, DWORD entry) {
            driver.TranslateAndPrint(record, entry);
        });
        EndLine();
    }
    if (command.Has(swDump)) {
        PrintBox("* Bit To Hex Dump *");
        ForEachMatching(source, command, total, reverse, [&driver](BYTE* record, DWORD) { driver.DumpEvent(record); });
        EndLine();
    }
    if (command.Has(swAnalyse)) {
        PrintBox("*     Analysis    *");
        // With /t the translation section has added the events already.
        if (!command.Has(swTranslate))
            ForEachMatching(
                source, command, total, reverse, [&driver](BYTE* record, DWORD) { driver.AddForAnalysis(record); });
        driver.Analyse();
        EndLine();
    }
}

}  // namespace marlet
