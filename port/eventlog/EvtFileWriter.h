// Writing log files of the NT layout. A live log only ever grows in place, under the exclusive lock;
// a log that must be rewritten (cleared, or a dropped-in log that wrapped) is replaced whole by rename,
// which readers see as a changed log.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>
#include <vector>

class EvtFileReader;

// Creates an empty log at path unless a file is there already.
DWORD CreateEmptyEvtFile(const std::string& path);
// Appends a stored record, giving it the log's next record number, and returns that number.
DWORD AppendEvtRecord(const std::string& path, std::vector<BYTE> record, DWORD& number);
// Writes every record of the log into a new file at target; ERROR_ALREADY_EXISTS when target exists.
DWORD BackupEvtFile(const std::string& path, const std::string& target);
// Backs the log up first when a target is given, then replaces it with an empty log.
DWORD ClearEvtFile(const std::string& path, const char* backupTarget);
