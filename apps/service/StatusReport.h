// What the service says about itself: the status text that answers the applet's status request, and the
// summary report mailed on user control 128. Both describe one snapshot of the session's counters.
#pragma once

#include "port/win32/WinTypes.h"

#include <list>
#include <string>

// The session as a report sees it: read once, without a lock, at the report's start.
struct SessionSnapshot {
    bool noScanMode = false;
    DWORD cutoff = 0;
    // A line for each settings file found damaged at start.
    std::list<std::string> damagedSettings;
    std::list<std::string> logs;
    DWORD backlogDone = 0;
    bool busy = false;
    DWORD recordsProcessed = 0;
    DWORD lastProcessedTime = 0;
    DWORD findings = 0;
    DWORD lastFindingTime = 0;
};

// "major.minor" from the registry's CurrentVersion key, or "(unknown)".
std::string GetVersionText();
// The local time as asctime gives it, without the newline ("Sun Dec 27 02:10:32 2026"); empty for
// 0xFFFFFFFF and for a time that cannot be converted. Safe on several threads at once.
std::string FormatTime(DWORD time);

// The status text, each line ended by the separator. notificationStatus is the finding notifier's
// status text (NotificationSender::StatusText), used only when there were findings.
std::string StatusReportText(const SessionSnapshot& session,
                             const std::string& separator,
                             DWORD now,
                             const std::string& notificationStatus);
// The summary report's text, lines ended by LF.
std::string SummaryReportText(const SessionSnapshot& session, DWORD now);
