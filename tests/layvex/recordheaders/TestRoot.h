// A private machine for the header-map tests: SORVIK_ROOT points into a temporary directory for the
// whole program, so that account lookups and the event-message registry never read the host's state.
#pragma once

#include <string>
#include <vector>

#include "port/win32/WinTypes.h"

// $SORVIK_ROOT of the test program.
const std::string& TestRootDir();
// Registers a source under a log ("System", "Application" or "Security") with its module values.
void RegisterEventSource(const std::string& log,
                         const std::string& source,
                         DWORD type,
                         const std::string& messageFile,
                         const std::string& parameterFile = "");
// Writes a message module into $SORVIK_ROOT/messages.
void WriteMessageModule(const std::string& fileName, const std::vector<BYTE>& image);
