/*
 * Turns one session snapshot into two texts: a line-by-line status whose line ending the caller
 * chooses, and a prose summary with LF endings. Both put their times through FormatTime, whose
 * empty result marks a time that cannot be shown. The summary then leaves the whole sentence out,
 * while the status keeps the label with nothing after it. The functions share no state and only
 * read the snapshot; the version is read from the registry again for each status text.
 */
#include "apps/service/StatusReport.h"

#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <cstring>
#include <ctime>

namespace {

// True only for a REG_DWORD of exactly four bytes. A string or a shorter value is refused even
// though the query itself succeeds, so value may be used only after a true result.
bool ReadDword(HKEY key, const char* name, DWORD& value)
{
    // The query reads size as the room in the buffer and writes back the bytes stored, so it has
    // to start at the size of value.
    DWORD type = 0, size = sizeof value;
    return RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof value;
}

// " log record" or " log records", as the status text counts.
std::string Records(DWORD count, const char* what)
{
    // Both callers have already tested for a count above zero: 1 gives "1 log record" and 2 gives
    // "2 log records".
    return std::to_string(count) + " " + what + (count > 1 ? "s" : "");
}

// " has" for one, "s have" for more, as the summary report counts.
std::string HaveRecords(DWORD count)
{
    return std::to_string(count) + " event log record" + (count == 1 ? " has" : "s have");
}

}  // namespace

std::string GetVersionText()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion", 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return "(unknown)";
    DWORD major = 0, minor = 0;
    // Both numbers must be there: 3 and 0 give "3.0", but a missing minor gives "(unknown)" and
    // not half a version. The result is kept so that the key is closed on either outcome.
    const bool read = ReadDword(key, "VersionMajor", major) && ReadDword(key, "VersionMinor", minor);
    RegCloseKey(key);
    return read ? std::to_string(major) + "." + std::to_string(minor) : "(unknown)";
}

std::string FormatTime(DWORD time)
{
    // Taken as a number of seconds, this value would give a real date in 2106, so it has to be
    // caught before the conversion.
    if (time == 0xFFFFFFFF)
        return {};
    const std::time_t seconds = time;
    std::tm local{};
    char text[64] = {};
    if (localtime_r(&seconds, &local) == nullptr || asctime_r(&local, text) == nullptr)
        return {};
    // With a four-digit year asctime gives 24 characters and a newline. Checking that shape first
    // means that the cut at 24 drops the newline and nothing else.
    if (std::strlen(text) != 25 || text[24] != '\n')
        return {};
    return std::string(text, 24);
}

std::string StatusReportText(const SessionSnapshot& session,
                             const std::string& s,
                             DWORD now,
                             const std::string& notificationStatus)
{
    std::string text = "Sorvik NT Version " + GetVersionText() + s;
    text += "Report generated " + FormatTime(now) + s;
    for (const std::string& line : session.damagedSettings)
        text += line + s;
    if (session.noScanMode)
        text += "No Log Scan Period (new events processed only while AA is running)" + s;
    else
        text += "Scan cutoff is " + FormatTime(session.cutoff) + s;
    if (session.logs.empty()) {
        text += "No Logs Are Being Monitored" + s;
    } else {
        text += "Monitoring Logs:" + s;
        for (const std::string& log : session.logs)
            text += "   " + log + s;
    }
    // The unfinished backlog is tested before busy, so a snapshot with backlogDone 0 and busy true
    // reads "Processing old log entries...".
    text += session.backlogDone == 0 ? "Processing old log entries..." : session.busy ? "Processing..." : "Idle";
    text += s;
    if (session.recordsProcessed > 0) {
        text += Records(session.recordsProcessed, "log record") + " processed this session." + s;
        text += "Most recent was " + FormatTime(session.lastProcessedTime) + s;
    } else {
        text += "No log records processed this session." + s;
    }
    if (session.findings > 0) {
        text += Records(session.findings, "log record") + " resulted in a finding this session." + s;
        text += "Most recent was " + FormatTime(session.lastFindingTime) + s;
        text += "Last Notification Status:" + s;
        text += notificationStatus;
    } else {
        text += "No findings this session." + s;
    }
    return text;
}

std::string SummaryReportText(const SessionSnapshot& session, DWORD now)
{
    std::string text = "Sorvik Automatic Analysis\n";
    if (const std::string time = FormatTime(now); !time.empty())
        text += "\nThis summary report was generated " + time + ".\n";
    if (const std::string time = FormatTime(session.cutoff); !time.empty())
        text += "\nThe cutoff for scanning events is " + time + ".\n";
    // While the backlog is unfinished the report ends here, without the counts.
    if (session.backlogDone == 0)
        return text + "\nSorvik Automatic Analysis is still processing existing events.\n";
    if (session.recordsProcessed > 0) {
        text += "\n" + HaveRecords(session.recordsProcessed) + " been processed during this session.\n";
        if (const std::string time = FormatTime(session.lastProcessedTime); !time.empty())
            text += "The most recent was generated " + time + ".\n";
    } else {
        text += "\nNo event log records have been processed yet in this session.\n";
    }
    if (session.findings > 0) {
        text += "\n" + HaveRecords(session.findings) + " resulted in a finding during this session.\n";
        if (const std::string time = FormatTime(session.lastFindingTime); !time.empty())
            text += "The most recent was generated " + time + ".\n";
    } else {
        text += "\nNo findings have been produced yet in this session.\n";
    }
    return text;
}
