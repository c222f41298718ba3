// Results of the portable event-log operations.
#pragma once

constexpr int PEL_OK = 0;

// AddEvent
constexpr int PEL_ADD_NO_MEMORY = 8;
constexpr int PEL_ADD_BAD_RECORD = 10;

// Write
constexpr int PEL_WRITE_CANNOT_CREATE = 1;
constexpr int PEL_WRITE_FAILED = 3;

// Read
constexpr int PEL_READ_CANNOT_OPEN = 1;
constexpr int PEL_READ_FAILED = 2;       // the magic could not be read, or a read failed
constexpr int PEL_READ_BAD_INTEGER = 3;  // an integer inside a structured chunk could not be read
constexpr int PEL_READ_BAD_MAGIC = 4;
constexpr int PEL_READ_TRUNCATED = 5;  // the file ended inside a chunk
constexpr int PEL_READ_NO_MEMORY = 8;
constexpr int PEL_READ_FORMAT = 9;
