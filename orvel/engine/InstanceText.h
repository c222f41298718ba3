// Saved instance texts are data: a record may only name an instance, its class and
// constant slot values, never an expression that the engine would evaluate.
#pragma once

#include <string_view>

namespace engine {

// True for "([name] of class (slot atom…)…)" with atoms that are strings, instance names
// or plain tokens; false for nested expressions, comments or anything after the closing
// parenthesis.
bool IsPlainInstanceText(std::string_view text);

}  // namespace engine
