// Facilitation, loading and hibernation of the process's environment.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

// Creates the environment at the first call of the process and clears it. Results:
// 1 done, -1 a missing file, -4 the engine is not hibernated.
int Facilitate(void (*userInit)(void*),
               void* userData,
               bool manualMode,
               std::uint32_t watchFlags,
               std::FILE* classStream,
               const std::string& statePath);
// Remembers the class stream and the state path, then loads the class library, the MAIN
// module and the state file; engine state 4 on success.
bool LoadEnvironment(std::FILE* classStream, const std::string& statePath);
// The same from the streams remembered last (after enrollment and withdrawal).
bool ReloadEnvironment();
// Saves changed instances (false when that failed), clears the environment, removes the routers.
bool HibernateEngine();

}  // namespace engine
