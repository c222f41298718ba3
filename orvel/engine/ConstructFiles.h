// Construct files (class library, rule sets) and state databases in the engine file format.
#pragma once

#include <cstdio>

namespace engine {

bool DLoadConstructs(std::FILE* file);  // builds every record; a bad record is reported and skipped
bool DLoadInstances();                  // makes every record of the session's state file
// Writes the persistent instances to path atomically: a temporary file in the same
// directory, flushed and synced, renamed over the old one. 1 written, 0 failed (the old
// file is then untouched).
int DSaveInstances(const char* path);
bool CreateQVM(const char* path);  // a new state file with no records

}  // namespace engine
