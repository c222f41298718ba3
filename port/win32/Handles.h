// Closing any handle of the port layer: every one is a KernelObject, and each handle holds one reference.
#pragma once

#include "port/win32/WinTypes.h"

// Drops the handle's reference; FALSE with ERROR_INVALID_HANDLE for a null, invalid or closed handle.
BOOL CloseHandle(HANDLE handle);
