// Whether an NT event-log record is whole, so that callers can walk it by its own fields.
#pragma once

#include "port/win32/WinTypes.h"

// True when the record's Length and its trailing copy both equal `size`, its source and computer
// names end inside it, and its user SID, strings and data lie inside it, before the trailing copy.
bool PelRecordIsWhole(const BYTE* record, DWORD size);
