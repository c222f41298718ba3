// Texts the I/O error-log decoders share: the event record's source name, which chooses a driver's
// own codes, and the code of a table row that stands for a range of codes.
#pragma once

#include <string>
#include <string_view>

#include "port/win32/WinTypes.h"

class Layvex;

// The "Source Name" of an NT event-record map, empty when the map is null or has no valid name there.
std::string_view EventSourceName(Layvex* record);

// The text with two lower-case hex digits of value in place of its first "XX", when it has one: a
// code-table row that stands for a range of codes names the code's own byte so.
std::string WithHexByte(std::string text, BYTE value);
