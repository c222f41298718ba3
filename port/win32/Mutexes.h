// Kernel mutexes: owned by one thread at a time, recursively; optionally named (shared within the process).
// A mutex handle is waitable (the wait takes ownership) and closed with CloseHandle.
#pragma once

#include "port/win32/SecurityAttributes.h"
#include "port/win32/WinTypes.h"

constexpr DWORD MUTEX_ALL_ACCESS = 0x001F0001;

// For an existing name: a new handle to that mutex (not taken) and last error ERROR_ALREADY_EXISTS.
HANDLE CreateMutex(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCSTR name);
HANDLE OpenMutex(DWORD desiredAccess, BOOL inheritHandle, LPCSTR name);
// Gives up one level of ownership; FALSE with ERROR_NOT_OWNER when the calling thread does not own it.
BOOL ReleaseMutex(HANDLE mutex);
