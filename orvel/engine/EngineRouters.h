// The engine's own output routers "wwarning", "werror" and "wtrace".
#pragma once

namespace engine {

constexpr int kOutputRouterPriority = 20;

// Installs each router not installed yet: to the file its environment variable names
// (truncated at the first install of the process, appended to afterwards), else to the
// standard stream. A file that cannot be opened leaves that name to the engine's default.
void InstallOutputRouters();
void RemoveOutputRouters();

}  // namespace engine
