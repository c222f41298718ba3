// Ambrith's own helpers, shared by its source files and hidden from other modules.
#pragma once

#include "port/afx/CString.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/EvtStruct.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Ambrith.h"
#include "rules/toolkit/AmbrithStrings.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <cstring>

// Ambrith's module: the owner of its string table.
HINSTANCE AmbrithModule();
// The text of id in Ambrith's own table, for as long as Ambrith is loaded; null when the table has none.
// What is only compared or looked up (a translator's name) needs no string of its own.
LPCTSTR AmbrithText(UINT id);
// String id of Ambrith's table, read with Ambrith's resources current.
CString AmbrithString(UINT id);

// GetAddressFromMap for a name that is not held in a CString.
TRANSLATE_FUNC FindTranslator(CTranslatorMap* map, LPCTSTR name);

// Ambrith's tables 0 and 5-12, registered in the order EnumerateFunctions gives.
void RegisterAmbrithTables();

bool TranslationOnly();
bool AnalysisOnly();

// The event-data tests of the event header translation; false below 12 bytes.
bool IsFruTable(const void* data, int length);
bool IsOsErrorlogHeader(const void* data, int length);

// The storage classification of an event's source and id: "IODEVS", "QZTTest", "BROCADE", "VARROW",
// "SCSICLASSPORT", or null.
const char* ClassifyStorageSource(CEvtStruct* event);
// Display and analysis fields of a storage or I/O error event through the record's event-data map.
void TranslateStorageEvent(const char* classification,
                           void* translatorMap,
                           CEvtInfo& info,
                           CEvtStruct* event,
                           DWORD recordLength,
                           WORD instance);

// A free-text line (id 208, no label) holding string id of Ambrith's table.
int AddTextLine(CEvtInfo& info, UINT stringId, WORD instance);

// A character field: up to its first zero byte, at most width characters.
inline CString ReadChars(const BYTE* p, int width)
{
    const void* end = std::memchr(p, 0, static_cast<std::size_t>(width));
    const int length = end ? static_cast<int>(static_cast<const BYTE*>(end) - p) : width;
    return CString(reinterpret_cast<const char*>(p), length);
}
