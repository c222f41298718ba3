// The title of an event-log document after a log was opened into it: the log names it holds, in lower
// case, joined by '.'; a new document's default title counts as none.
#pragma once

#include "port/afx/CString.h"

CString TitleWithLog(const CString& title, const CString& logName);
