// Phase runs, inference over the interested rule sets, the reporting walk and Replicate.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "orvel/Svp.h"

namespace engine {

constexpr std::size_t kMaxInterested = 50;
constexpr std::int64_t kDefaultPriority = 5;

// Runs the focused modules: 1 clean, 4 with engine warnings, 0 with engine errors.
int PhaseRun(const char* phase, std::int32_t& fired);

// 1 done, 4 with warnings, 3 aborted, 0 failed; fired counts the rules of all phases.
int InferenceEngine(std::int32_t& fired, const char* className);

// The reporting block: the mode on entry (0 all, 1 ready and confirmed, 2 ready), the
// smallest positive wait of a report on return.
struct ReportBlock {
    int modeOrWait = 0;
    CommunicateCallback callback = nullptr;
    void* user = nullptr;
};
bool ReportingWalk(ReportBlock* block, const char* className);

// Writes the persistent instances to stream's path and reloads the state; 1 or 0.
bool ReplicateEngine(const char* path);

}  // namespace engine
