// Laying a structured chunk's bytes out by its field descriptors: where each element starts and
// ends, and the count that a count reference gives it.
#pragma once

#include "pel/PelChunkTypes.h"
#include "port/win32/WinTypes.h"

struct CPelChunk;

struct PelElementSpan {
    DWORD gapStart = 0;  // where the previous element ended; the bytes up to `start` are a raw gap
    DWORD start = 0;
    DWORD end = 0;
    bool hasCount = false;
    ULONGLONG count = 0;
};

struct PelLayout {
    int elements = 0;  // elements laid out so far
    DWORD end = 0;     // where the last of them ended; bytes after it are carried raw
    PelElementSpan span[PEL_MAX_ELEMENTS];
};

// The value of the element `reference` places before element `index` (an unsigned integer of
// 1, 2, 4 or 8 bytes in host order); false when there is no such element laid out yet.
bool PelReferencedValue(const PEL_FIELD_DESC* fields,
                        const PelLayout& layout,
                        const BYTE* data,
                        int index,
                        int reference,
                        ULONGLONG& value);

// Where element `index` starts when the previous one ended at `pos`: at its offset reference, else
// at its alignment, else at `pos`; a start before `pos` is taken as `pos`. False beyond `length`.
bool PelElementStart(const PEL_FIELD_DESC* fields,
                     const PelLayout& layout,
                     const BYTE* data,
                     int index,
                     DWORD pos,
                     DWORD length,
                     DWORD& start);

// Lays `length` bytes of `data` out by `fields`. A sub-chunk list element covers the sub-chunks of
// `chunk`'s lists in order; without a chunk it covers what the fixed elements after it leave.
// False when an element would not fit.
bool PelLayOut(const PEL_FIELD_DESC* fields, const BYTE* data, DWORD length, const CPelChunk* chunk, PelLayout& layout);
