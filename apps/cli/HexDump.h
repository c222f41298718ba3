// The bit-to-hex dump of an event's raw data, laid out by the record maps.
#pragma once

#include "port/win32/WinTypes.h"

namespace marlet {

// The dump heading of a record and, when it has data, the dump of its data (a storage-console record)
// or of the whole record.
void DumpEvent(BYTE* record);
// False only for an empty buffer.
bool PrintHexDump(BYTE* buffer, DWORD length);

}  // namespace marlet
