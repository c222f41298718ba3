// The listing line, the comma-separated line and the texts of one record they show.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>

namespace marlet {

void PrintListingHeader();
void PrintListingLine(const BYTE* record, DWORD entry);
void PrintCommaLine(const BYTE* record, DWORD entry);

// The generation time in local time, "DD-Mon-YYYY hh:mm:ss".
std::string TimeText(const BYTE* record);
// "Error", "Warn", "Info", or " ??" for any other type.
const char* TypeText(const BYTE* record);
// A name fitted to a column of `width`: cut when longer, filled with a blank and dots when shorter.
std::string FitName(const std::string& name, std::size_t width);

}  // namespace marlet
