/*
 * Queries the platform id once, on the first call; a failed query yields false.
 */
#include "apps/gui/Windows9x.h"

#include "port/win32/System.h"

bool IsWindows9x()
{
    static const bool consumer = [] {
        OSVERSIONINFOA version{};
        version.dwOSVersionInfoSize = sizeof version;
        return GetVersionExA(&version) && version.dwPlatformId == 1;
    }();
    return consumer;
}
