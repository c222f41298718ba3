// Kernel events: manual- and auto-reset, optionally named (a name is shared within the process).
// An event handle is waitable with WaitForSingleObject and WaitForMultipleObjects and closed with CloseHandle.
#pragma once

#include "port/win32/SecurityAttributes.h"
#include "port/win32/WinTypes.h"

constexpr DWORD SYNCHRONIZE = 0x00100000;
constexpr DWORD EVENT_MODIFY_STATE = 0x0002;
constexpr DWORD EVENT_ALL_ACCESS = 0x001F0003;

// For an existing name: a new handle to that event (the flags are ignored) and last error ERROR_ALREADY_EXISTS.
HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
// Null with ERROR_FILE_NOT_FOUND when no event has that name.
HANDLE OpenEvent(DWORD desiredAccess, BOOL inheritHandle, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// Releases the threads waiting at this moment (a manual-reset event all of them, an auto-reset one at most one)
// and leaves the event not signalled. A wait on all of several objects is not released by a pulse.
BOOL PulseEvent(HANDLE event);
