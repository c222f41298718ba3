#include "rules/header/Corriden.h"

namespace {

// Process-wide and unguarded: readers see the header translated most recently.
DWORD g_hwType = 0;

}  // namespace

extern "C" {

CORRIDEN_API DWORD GetHWType(void) { return g_hwType; }

CORRIDEN_API void SetHWType(DWORD type) { g_hwType = type; }

}  // extern "C"
