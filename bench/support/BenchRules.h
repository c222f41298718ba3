// The rule libraries a translation benchmark measures, and only those.
#pragma once

#include <initializer_list>

namespace benchevents {

// Before the process's loader is first used: a rule directory of its own holding the libraries that
// define these symbols, with a state root of its own, loaded at once. False when the directory could not
// be made. Call it once (its result in a function-local static).
bool UseRuleLibrariesOf(std::initializer_list<const void*> symbols);

}  // namespace benchevents
