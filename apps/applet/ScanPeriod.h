// The log scan period as the analysis page shows it: a days text and an HH:MM:SS time text, kept by the
// parameter manager as one number of seconds.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

#include <optional>

constexpr DWORD SecondsPerDay = 86400;

struct ScanPeriodTexts {
    CString days;  // whole days, "%d"
    CString time;  // the rest, "%02d:%02d:%02d"
};

ScanPeriodTexts ScanPeriodToTexts(DWORD seconds);

// The time edit's value: hours from characters 0-1, minutes from 3-4, seconds from 6-7 of at most eight
// characters, each an optionally signed number after leading blanks (no digits: 0).
int GetTotalSeconds(LPCTSTR text);

// True for exactly HH:MM:SS with hours 00-23 and minutes and seconds 00-59: the only times saved, so no
// negative or overflowing period reaches the settings.
bool IsValidTimeText(LPCTSTR text);

// The period the two texts give: the time's seconds + days x 86400. Nothing unless the time is valid and
// the days text is empty or up to four digits.
std::optional<DWORD> ScanPeriodFromTexts(LPCTSTR days, LPCTSTR time);
