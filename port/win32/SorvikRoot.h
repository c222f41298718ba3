// Where the port layer keeps the machine's durable state (event logs, registry, message files, pipes).
#pragma once

#include <string>

// $SORVIK_ROOT, or /var/lib/sorvik when it is unset or empty.
std::string SorvikRootDir();
// The root of a computer's state: the local root for a null or empty name, else $SORVIK_ROOT/hosts/NAME
// (a leading "\\" is dropped; the name is upper-cased).
std::string SorvikHostDir(const char* computer);
