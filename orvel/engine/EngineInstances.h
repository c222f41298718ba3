// Instances as the manager makes and removes them.
#pragma once

#include <cstdint>
#include <string>

#include "orvel/engine/Engine.h"

namespace engine {

// False (and an interface report under op) unless the engine is initiated.
bool RequireInitiated(const char* op, const char* text = "OrVEL not in Initiated state");

// Makes one instance of className named by (gensym*) with the slot values given;
// name receives its ObjectID (empty on failure).
bool CreateEntry(const SlotValues& slots, const std::string& className, std::string& name);

// Deletes every instance of className, or of every class when it is null.
bool Eradicate(const char* className);

// Deletes expiring instances (classes with the integer slots Locked, Persistency and
// XTime) by selection: 0 all, 1 expired, 2/3 Persistency equal to value (3: and expired),
// 4/5 Persistency different from value (5: and expired).
bool Eliminate(int selection, std::int64_t value = 0);

// Deletes the expired instances and saves when anything changed.
bool CleanAndSaveInstances();

}  // namespace engine
