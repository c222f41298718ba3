// Enrollment, withdrawal and the call roll of knowledge rule sets.
#pragma once

#include <string>

namespace engine {

// Loads the rule set and runs its ENROLL phase: 1 enrolled, 4 with engine warnings, 0 failed.
int EnrollEngine(const std::string& file);
// Deletes the rule set's instances and reloads the environment without its constructs:
// 1 withdrawn, 2 no instance had that file name, 0 failed.
int WithdrawEngine(const std::string& file);
// Calls cb with the file name of every enrolled rule set; true when no error occurred.
bool CallRollEngine(void (*cb)(const char* fileName, void* user), void* user);

}  // namespace engine
