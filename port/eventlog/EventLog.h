// The event-log calls of the home platform over the event-log store (EventLogStore.h).
// Records are stored in the UTF-16 form. ReadEventLogW hands them out as stored; ReadEventLogA narrows
// names and strings to 8-bit text and fixes the offsets and lengths. The names without a suffix are the
// 8-bit forms. A log handle and an event-source handle are kernel objects and may also be closed with
// CloseHandle. Every event source writes into its computer's Application log: the layer keeps no table
// of sources belonging to other logs.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

constexpr DWORD EVENTLOG_SEQUENTIAL_READ = 0x0001;
constexpr DWORD EVENTLOG_SEEK_READ = 0x0002;
constexpr DWORD EVENTLOG_FORWARDS_READ = 0x0004;
constexpr DWORD EVENTLOG_BACKWARDS_READ = 0x0008;

// A log of this computer (server null, empty or this computer's name) or of another one the store holds.
// A log name the computer has no log of opens its Application log.
HANDLE OpenEventLogA(LPCSTR server, LPCSTR logName);
// A log file in the NT layout; ERROR_EVENTLOG_FILE_CORRUPT for a file that has no such header.
HANDLE OpenBackupEventLogA(LPCSTR server, LPCSTR fileName);
BOOL CloseEventLog(HANDLE eventLog);

// Reads as many whole records as fit, from the next record in the direction asked (sequential) or from
// the record with number recordOffset (seek). Fails with ERROR_INSUFFICIENT_BUFFER and the size of the
// next record in minBytesNeeded when not even that fits, ERROR_HANDLE_EOF past the last record,
// ERROR_INVALID_PARAMETER for a record number the log does not hold, ERROR_EVENTLOG_FILE_CORRUPT at a
// malformed record, and ERROR_EVENTLOG_FILE_CHANGED from the first read after the log was cleared.
BOOL ReadEventLogA(HANDLE eventLog,
                   DWORD readFlags,
                   DWORD recordOffset,
                   LPVOID buffer,
                   DWORD bytesToRead,
                   DWORD* bytesRead,
                   DWORD* minBytesNeeded);
BOOL ReadEventLogW(HANDLE eventLog,
                   DWORD readFlags,
                   DWORD recordOffset,
                   LPVOID buffer,
                   DWORD bytesToRead,
                   DWORD* bytesRead,
                   DWORD* minBytesNeeded);

BOOL GetNumberOfEventLogRecords(HANDLE eventLog, DWORD* numberOfRecords);
// 0 for an empty log.
BOOL GetOldestEventLogRecord(HANDLE eventLog, DWORD* oldestRecord);
// Sets the event whenever the log is written, by this or another process, until the log handle is closed.
BOOL NotifyChangeEventLog(HANDLE eventLog, HANDLE event);

// ERROR_ALREADY_EXISTS when the backup file exists.
BOOL BackupEventLogA(HANDLE eventLog, LPCSTR backupFileName);
// Backs the log up first when a file name is given (and leaves the log as it was when that fails),
// then empties it; record numbers start again at 1. A backup log is never cleared (ERROR_INVALID_HANDLE).
BOOL ClearEventLogA(HANDLE eventLog, LPCSTR backupFileName);

HANDLE RegisterEventSourceA(LPCSTR server, LPCSTR sourceName);
BOOL DeregisterEventSource(HANDLE eventSource);
// Appends one record to the source's log: the source's name, this computer's name, the SID (or none),
// the strings and the data, generated and written now.
BOOL ReportEventA(HANDLE eventSource,
                  WORD type,
                  WORD category,
                  DWORD eventId,
                  PSID userSid,
                  WORD numStrings,
                  DWORD dataSize,
                  LPCSTR* strings,
                  LPVOID rawData);

inline HANDLE OpenEventLog(LPCSTR server, LPCSTR logName)
{
    return OpenEventLogA(server, logName);
}
inline HANDLE OpenBackupEventLog(LPCSTR server, LPCSTR fileName)
{
    return OpenBackupEventLogA(server, fileName);
}
inline BOOL ReadEventLog(HANDLE eventLog,
                         DWORD readFlags,
                         DWORD recordOffset,
                         LPVOID buffer,
                         DWORD bytesToRead,
                         DWORD* bytesRead,
                         DWORD* minBytesNeeded)
{
    return ReadEventLogA(eventLog, readFlags, recordOffset, buffer, bytesToRead, bytesRead, minBytesNeeded);
}
inline BOOL BackupEventLog(HANDLE eventLog, LPCSTR backupFileName)
{
    return BackupEventLogA(eventLog, backupFileName);
}
inline BOOL ClearEventLog(HANDLE eventLog, LPCSTR backupFileName)
{
    return ClearEventLogA(eventLog, backupFileName);
}
inline HANDLE RegisterEventSource(LPCSTR server, LPCSTR sourceName)
{
    return RegisterEventSourceA(server, sourceName);
}
inline BOOL ReportEvent(HANDLE eventSource,
                        WORD type,
                        WORD category,
                        DWORD eventId,
                        PSID userSid,
                        WORD numStrings,
                        DWORD dataSize,
                        LPCSTR* strings,
                        LPVOID rawData)
{
    return ReportEventA(eventSource, type, category, eventId, userSid, numStrings, dataSize, strings, rawData);
}
