// The parameter manager's functions: the settings of the automatic analysis and of its notifications,
// kept in files under $SORVIK_ROOT/Analysis that the service, the applet and the notification library
// read and change at once. Every call takes the file's shared lock for itself (readers together, a writer
// alone) and gives up after 5000 ms with its failure value; a change is seen by every process at once.
// Callable from any thread. Texts and paths returned belong to the library and stay valid in the calling
// thread until its next call of the same function.
#pragma once

#include "port/win32/WinTypes.h"

#define FENNICK_API __attribute__((visibility("default")))

extern "C" {

// The install directory found at load (no trailing '/'), or "" when the registry does not name it.
FENNICK_API const char* PMGetSorvikDir();

// AASettings.cfg. Logs to monitor: bit 1 System, 2 Application, 4 Security.
FENNICK_API bool PMAAGetLogsToMonitor(DWORD& logs);
FENNICK_API bool PMAASetLogsToMonitor(DWORD logs);
// How far back the service scans at start, in seconds; 0 scans nothing.
FENNICK_API bool PMAAGetScavengeTime(DWORD& seconds);
FENNICK_API bool PMAASetScavengeTime(DWORD seconds);
// The time of the last processed event, seconds since 1970 UTC. The setter, called for every record,
// does not wait for the disk.
FENNICK_API bool PMAAGetLastEvtTimeStamp(DWORD& time);
FENNICK_API bool PMAASetLastEvtTimeStamp(DWORD time);

// Notify.cfg: bit 1 mail, bit 2 remote service-call logging.
FENNICK_API bool PMGetNotTypes(DWORD& types);
FENNICK_API bool PMSetNotTypes(DWORD types);

// The settings files that are there but do not hold their format (AASettings.cfg, Notify.cfg, the "Main"
// profile's QIRL.cfg), one line each ended by a line feed: the path, " is damaged (", why, ")". Empty when
// all are sound. Their getters fail; their setters write a whole new file over them.
FENNICK_API const char* PMGetDamagedSettings();

// QIRL.cfg and CustInfo.txt of the profile "Main". Getters give null (0xFFFF, 0, false) on failure;
// setters refuse a null text or one over 65535 bytes and leave the file as it was on any failure.
// PMQIRLSetRouteCode over a file whose address cannot be read, and PMQIRLSetAckMail over one whose route
// code cannot, write a whole new file with the default address ("") or route code ("QIRL").
FENNICK_API const char* PMQIRLGetRouteCode();
FENNICK_API bool PMQIRLSetRouteCode(const char* code);
FENNICK_API const char* PMQIRLGetAckMail();
FENNICK_API bool PMQIRLSetAckMail(const char* address);
FENNICK_API WORD PMQIRLGetAckMailLen();
FENNICK_API DWORD PMQIRLCustInfoSize();
// Copies the first min(size, file size) bytes, with no terminator.
FENNICK_API bool PMQIRLGetCustInfo(char* buffer, DWORD size);
FENNICK_API bool PMQIRLSetCustInfo(const char* text);

// The files of a profile (null: "Main"), whether they exist or not; "" for a profile name that is
// empty or holds '/', ".." or a control character, for a path over 1023 characters, and when the
// notification directory is not known.
FENNICK_API const char* PMQIRLGetConfigFileName(const char* profile);
FENNICK_API const char* PMQIRLGetInfoFileName(const char* profile);
FENNICK_API const char* PMSMTPGetConfigFileName(const char* profile);
}
