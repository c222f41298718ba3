// The choice of the entry translator that owns the frame behind an OS error-log header.
#pragma once

#include "port/win32/WinTypes.h"

struct EntryDispatchKey {
    WORD major;  // in the decimal coding (the older header's 0x100, 0x104, 0x105 already mapped)
    WORD minor;
    ULONGLONG hwType;  // the whole hardware system type; the older header's high half is 0
    DWORD subtype;     // system subtype
};

// The entry translator's name, null when no translator owns the classes.
const char* ChooseEntryTranslator(const EntryDispatchKey& key);
