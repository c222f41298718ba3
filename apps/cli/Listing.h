// The listing line, the comma-separated line and the texts of one record they show.
#pragma once

#include "port/win32/WinTypes.h"

#include <string_view>

namespace marlet {

void PrintListingHeader();
void PrintListingLine(const BYTE* record, DWORD entry);
void PrintCommaLine(const BYTE* record, DWORD entry);

// The generation time in local time, "DD-Mon-YYYY hh:mm:ss"; the text stays valid until the next call.
std::string_view TimeText(const BYTE* record);
// "Error", "Warn", "Info", or " ??" for any other type.
const char* TypeText(const BYTE* record);

}  // namespace marlet
