// The texts of an event that come from outside its record: the account of its user SID and its
// description from the message module registered for its source. What they load is kept for the whole
// process, until ReleaseEventTexts.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

#include <span>

// "DOMAIN\name", the SID's text form when no account has it, "N/A" for bytes that are not one SID.
CString AccountOfSid(const BYTE* sid, DWORD length);

// The message eventId of the source's "EventMessageFile" (looked up under the System, Application and
// Security logs, in this order) with the strings inserted; the strings separated by blanks when the
// source has no module or the module no such message. The strings stay the caller's: they are read, not
// kept.
CString DescribeEvent(const CString& source, DWORD eventId, std::span<const LPCTSTR> strings);

// Frees the modules and forgets the accounts looked up so far.
void ReleaseEventTexts();
