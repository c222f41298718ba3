// Change notification for log files: one inotify descriptor and one thread per process watch the
// directories of the logs, and every write to a watched log (or its replacement) sets the events
// registered for it, whichever process wrote.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdint>
#include <string>

using EventLogWatchId = std::uint64_t;

// Sets event whenever the file at path changes; the registration holds a reference to the event.
// 0 with the error in error when the watch cannot be set up.
EventLogWatchId WatchEventLog(const std::string& path, HANDLE event, DWORD& error);
void UnwatchEventLog(EventLogWatchId id);
