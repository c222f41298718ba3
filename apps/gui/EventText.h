// The texts that the event list hands to its text windows: the translation of an event, field by field,
// and the hex dump of its record laid out by the record maps. Lines end with CR LF.
#pragma once

#include "port/afx/CString.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/Trans.h"

// The translation of one event as the display pass of the rule libraries gives it; empty when the event
// has no display fields.
CString TranslateEventText(CEvtStruct& event, CTrans& translator);

// The dump heading of an event and, when it has data, the dump of the data (a storage-console record)
// or of the whole record.
CString HexDumpEventText(CEvtStruct& event);

// Appends the bit-to-hex dump of a buffer to text. A buffer the recogniser finds no structure in shows
// "Unable to map data" in a message box and appends nothing; an empty buffer dumps nothing.
void DumpData(BYTE* buffer, DWORD length, CString& text);
