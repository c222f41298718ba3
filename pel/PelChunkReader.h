// Reading a content chunk's payload, by its descriptor when its type has one.
#pragma once

#include "port/win32/WinTypes.h"

class CPelStream;
struct CPelChunk;

// Reads the payload of a chunk whose tag and declared length have just been read. Gives the new
// chunk, owning its bytes, and PEL_OK, or a PEL_READ_ result. `scratch` holds PEL_SCRATCH_SIZE bytes.
int PelReadContentChunk(CPelStream& stream, const char* tag, DWORD declared, BYTE* scratch, CPelChunk*& chunk);

// Reads exactly `count` raw bytes: PEL_OK, PEL_READ_TRUNCATED at the end of the file, else PEL_READ_FAILED.
int PelReadBytes(CPelStream& stream, void* data, DWORD count);

// The result of a read that fell short.
int PelShortRead(CPelStream& stream);
