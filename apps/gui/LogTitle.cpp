/*
 * Adds a log's name to the title unless already contained there: "Application" and "System" give
 * "application.system".
 */
#include "apps/gui/LogTitle.h"

CString TitleWithLog(const CString& title, const CString& logName)
{
    CString lower = title;
    lower.MakeLower();
    if (lower.Find("evtlog") >= 0)
        lower.Empty();
    CString log = logName;
    log.MakeLower();
    if (!lower.IsEmpty() && lower.Find(log) >= 0)
        return title;
    return lower.IsEmpty() ? log : lower + "." + log;
}
