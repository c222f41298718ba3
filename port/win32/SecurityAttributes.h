// Security attributes as the kernel-object creation calls take them. Linux objects of the layer are
// private to the process, so the descriptor is carried but not applied.
#pragma once

#include "port/win32/WinTypes.h"

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using PSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
