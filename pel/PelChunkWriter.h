// Writing a chunk: its tag, its declared length and its payload laid out by its descriptor.
#pragma once

#include "port/win32/WinTypes.h"

class CPelStream;
struct CPelChunk;

// Writes a whole chunk and gives its declared length. False when a write falls short.
bool PelWriteChunk(CPelStream& stream, const CPelChunk& chunk, DWORD& declared);

// Writes `count` raw bytes; false when fewer were written.
bool PelWriteBytes(CPelStream& stream, const void* data, DWORD count);

// Writes the 32-bit value back at `at` and returns to the end of the file.
bool PelPatchLength(CPelStream& stream, LONG at, DWORD value);
