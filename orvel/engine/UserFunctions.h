// The manager's user functions: engine-wide commands refused to rule code, the file
// loader of our own format, the clock, and no shell.
#pragma once

#include <cstdint>

namespace engine {

// Defines all of them in the current environment (again after a re-creation).
void DefineUserFunctions();
// Run by "exit" while an interactive console runs; null when none does.
void SetConsoleExitHook(void (*hook)());
// Seconds since 1970, 0 when the clock is unavailable.
std::int64_t RTime();

}  // namespace engine
