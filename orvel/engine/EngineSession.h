// The process-wide state of the engine manager beside the one environment. Guarded by
// the engine mutex.
#pragma once

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// 0 no environment; 1 cleared; 2 loading instances, not initiated; 3 loading while
// initiated; 4 initiated (class library and instances loaded).
enum EngineState : int { kNoEnvironment = 0, kCleared = 1, kLoading = 2, kReloading = 3, kInitiated = 4 };

constexpr std::size_t kMaxLoadedRuleSets = 50;
constexpr std::size_t kMaxClassName = 255;
constexpr const char* kLibraryModule = "mdOrVEL";

struct EngineSession {
    int state = kNoEnvironment;
    std::FILE* classStream = nullptr;  // not owned
    std::string statePath;
    std::string onlineFact = "(ORVEL OFFLINE)";
    std::string debugFact = "(KRS DEBUG OFF)";
    std::int64_t revision = 0;
    std::atomic<bool> abort{false};
    std::vector<std::string> loadedRuleSets;
    std::string instanceName;  // name of the instance made last
};

EngineSession& Session();

}  // namespace engine
