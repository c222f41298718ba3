// Where the event logs of a computer lie: $SORVIK_ROOT/eventlog/NAME.evt for this computer and
// $SORVIK_ROOT/hosts/NAME/eventlog/ for another one. Log names are matched without regard to case;
// a name that no log has opens Application, as at home.
#pragma once

#include "port/win32/WinTypes.h"

#include <string>
#include <vector>

// This computer's name as records carry it (GetComputerName); empty when it cannot be had.
std::string LocalComputerName();

// Path of the log file of a computer (null, empty or this computer's name: the local one), made as an empty
// log when the store has none yet; the store's folder and a log it makes get the access of what several
// processes share (WorldSecurityDescriptor). RPC_S_SERVER_UNAVAILABLE for a computer the store does not
// know; ERROR_INVALID_NAME for a computer name that is no name; ERROR_ACCESS_DENIED, with nothing made,
// when this account may not use the store.
DWORD ResolveEventLog(const char* computer, const char* logName, std::string& path);
// Whether this computer's store holds a log of that name already (ERROR_SUCCESS, else ERROR_FILE_NOT_FOUND,
// or ERROR_ACCESS_DENIED when this account may not look into the store); nothing is made. A reader asks
// it before opening, since at home the standard logs always exist and opening one never makes a file.
DWORD FindLocalEventLog(const char* logName);
// Whether the computer names this one (or none), in the forms the calls accept ("\\NAME" or "NAME").
bool IsLocalComputer(const char* computer);
// The names of the logs held in a computer's state directory (SorvikHostDir): the stems of its
// eventlog/*.evt files that are plain log names, in name order without regard to case.
std::vector<std::string> EventLogNamesIn(const std::string& computerDir);
