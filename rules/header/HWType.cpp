#include "rules/header/Corriden.h"

#include <atomic>

namespace {

// Process-wide: every thread reads the type of the header translated most recently. Relaxed atomic
// access keeps that last-writer-wins behaviour without a data race.
std::atomic<DWORD> g_hwType{0};

}  // namespace

extern "C" {

RULE_API DWORD GetHWType(void)
{
    return g_hwType.load(std::memory_order_relaxed);
}

RULE_API void SetHWType(DWORD type)
{
    g_hwType.store(type, std::memory_order_relaxed);
}

}  // extern "C"
