// Security attributes as the kernel-object creation calls take them. Objects that live only in the
// process ignore them; objects that other processes reach (file mappings) apply the descriptor when it
// is the Linux form of SecurityDescriptor.h.
#pragma once

#include "port/win32/WinTypes.h"

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using PSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
