// Time values of the /s and /e switches: DD-MMM-YYYY[,HH:MM:SS] (a date alone is taken as UTC, a date
// with a time of day as local time), or "today", "yesterday" and "now".
#pragma once

#include "port/win32/WinTypes.h"

#include <cstddef>

namespace marlet {

// Seconds since 1 January 1970 UTC; 0 for a malformed text (with the date error on the results stream)
// and for a year before 1970. A time past the range of 32-bit seconds gives the largest one.
DWORD ParseTime(const char* text);

// The date texts of the three words, written into `out` from the current local time.
void TodayText(char* out, std::size_t size);
void YesterdayText(char* out, std::size_t size);
void NowText(char* out, std::size_t size);

// "Jan" to "Dec" by month index 0-11.
const char* MonthAbbreviation(int month);

}  // namespace marlet
