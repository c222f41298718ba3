// The chunk types of a portable event-log file and the field descriptors of the structured ones.
#pragma once

#include "port/win32/WinTypes.h"

constexpr int PEL_TAG_LENGTH = 8;
constexpr int PEL_CHUNK_HEADER_LENGTH = PEL_TAG_LENGTH + 4;

// Chunk type ids.
constexpr int PEL_ID_EVENT = 0;
constexpr int PEL_ID_OSHDR_NT = 1;
constexpr int PEL_ID_RAW_NT = 4;
constexpr int PEL_ID_RAW_UNIX = 5;
constexpr int PEL_ID_RAW_NRV = 6;
constexpr int PEL_ID_NOP = 24;
constexpr int PEL_ID_SUBCHUNK = 25;
constexpr int PEL_ID_BRFDESC = 26;
constexpr int PEL_ID_UNKNOWN = 27;

// Operating-system kinds a raw chunk can stand for.
constexpr int PEL_OS_WINNT = 0;
constexpr int PEL_OS_UNIX = 1;
constexpr int PEL_OS_NRV = 2;

// Element type codes. 1, 5 and 15 move raw bytes, 2 NUL-terminated strings, 7 a list of
// sub-chunks; every other code is an unsigned integer of the element's size.
constexpr int PEL_FT_END = 0;
constexpr int PEL_FT_BYTES = 1;
constexpr int PEL_FT_STRING = 2;
constexpr int PEL_FT_INTEGER = 3;
constexpr int PEL_FT_OPAQUE = 5;
constexpr int PEL_FT_ENUM = 6;
constexpr int PEL_FT_SUBCHUNKS = 7;
constexpr int PEL_FT_TIME = 8;
constexpr int PEL_FT_SID_LENGTH = 9;
constexpr int PEL_FT_LENGTH = 10;
constexpr int PEL_FT_OFFSET = 13;
constexpr int PEL_FT_COUNT = 14;
constexpr int PEL_FT_RESERVED = 15;

// Element sizes: 0 variable, PEL_SIZE_REST the rest of the chunk.
constexpr int PEL_SIZE_VARIABLE = 0;
constexpr int PEL_SIZE_REST = -1;

// Most elements a descriptor may have.
constexpr int PEL_MAX_ELEMENTS = 32;

// A "SUBCHUNK" payload is read into the scratch buffer, so it may be no longer than that.
constexpr DWORD PEL_SCRATCH_SIZE = 2048;

struct PEL_ENUM_NAME {
    DWORD value;
    const char* name;  // null ends the table
};

struct PEL_FIELD_DESC {
    const char* name;
    int type;
    int size;
    const PEL_ENUM_NAME* enumNames;
    int alignment;   // 0 none
    int countFrom;   // 0 none, else minus the distance back to the element that gives the count
    int offsetFrom;  // 0 none, else minus the distance back to the element that gives the offset
};

struct PEL_CHUNK_TYPE {
    char tag[PEL_TAG_LENGTH + 1];
    int id;
    const PEL_FIELD_DESC* fields;  // null for an unstructured chunk
};

enum class PelElementKind { Raw, Strings, Integers, SubChunks };

PelElementKind PelKindOf(int type);

// The row of a tag (exactly PEL_TAG_LENGTH bytes); the end row, of id PEL_ID_UNKNOWN, when none has it.
const PEL_CHUNK_TYPE* PelFindChunkType(const char* tag);
// The row of an id; null when no row has it.
const PEL_CHUNK_TYPE* PelFindChunkTypeById(int id);
// The raw chunk type that carries records of an operating-system kind.
int PelRawChunkIdFor(int osKind);
// The field descriptors of a row that is structured, else null.
const PEL_FIELD_DESC* PelFieldsOf(const PEL_CHUNK_TYPE* type);
// Count words that a structured chunk carries in the file beyond its in-memory bytes.
int PelCountWords(const PEL_FIELD_DESC* fields);

// The first bytes of every portable event-log file, without terminator.
constexpr char PEL_MAGIC[] = "Orsival PEL File";
constexpr int PEL_MAGIC_LENGTH = 16;
static_assert(sizeof PEL_MAGIC == PEL_MAGIC_LENGTH + 1);
