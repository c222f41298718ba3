// Waiting on kernel objects (events, mutexes, threads, and any other KernelObject with a wait descriptor).
#pragma once

#include "port/win32/WinError.h"
#include "port/win32/WinTypes.h"

constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

// WAIT_OBJECT_0 when the object was signalled (and taken), WAIT_TIMEOUT, or WAIT_FAILED with the last error set.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Any one (waitAll FALSE): WAIT_OBJECT_0 + the index of the first signalled object, which alone is taken.
// All (waitAll TRUE): WAIT_OBJECT_0 once every object is signalled at the same moment; all are taken together.
// WAIT_TIMEOUT when the time ran out; WAIT_FAILED with ERROR_INVALID_PARAMETER for a count of 0 or above
// MAXIMUM_WAIT_OBJECTS or a handle given twice, with ERROR_INVALID_HANDLE for a handle that cannot be waited on.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
