// Where the port layer keeps the machine's durable state (event logs, registry, message files, pipes).
#pragma once

#include <string>

// $SORVIK_ROOT, or /var/lib/sorvik when it is unset or empty.
std::string SorvikRootDir();
// The root of a computer's state: the local root for a null or empty name, else $SORVIK_ROOT/hosts/NAME
// (leading backslashes are dropped; the name is upper-cased); empty for a name that is not a plain
// computer name (a path separator, a control character, "." or "..").
std::string SorvikHostDir(const char* computer);
