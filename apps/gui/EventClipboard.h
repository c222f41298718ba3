// The private clipboard format "SorvikClipboard": a 32-bit count followed by that many events, each in
// its own archive form. Other instances of the program read it too, so a block is outside input: the
// count is checked against the bytes there before anything is read, and a block that does not hold
// together gives no events at all.
#pragma once

#include "port/afx/Archive.h"
#include "port/afx/Files.h"
#include "port/translation/EvtStruct.h"

#include <memory>
#include <vector>

void WriteEventClipboard(CArchive& ar, const std::vector<std::unique_ptr<CEvtStruct>>& events);

struct EventClipboardBlock {
    std::vector<std::unique_ptr<CEvtStruct>> events;
    int skipped = 0;  // events whose record did not hold together
};

// The events of a block, read from the start of file; false for a block that is not one.
bool ReadEventClipboard(CFile& file, EventClipboardBlock& block);
