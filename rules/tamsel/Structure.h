// Dunmarrow's structure translators as data: a fixed size, a name table and the fields in order, each
// handed to its decoder. One frame for all of them: the library's resources current for the call, the
// self-test at length -1, nothing below the size, the group start, the walk, the group end, and the
// result rule.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <span>

namespace dunmarrow {

// A field at offset, width bytes wide, under entry of the structure's table; or a nested structure
// (block), which gets the translator map and field id 0.
struct StructurePart {
    DWORD offset;
    DWORD width;
    DWORD entry;
    FieldTranslator* decoder;
    StructureTranslator* block = nullptr;
};

// Lines a structure adds after its parts (a derived field); 0 on failure. data may be null in a pattern
// pass.
using StructureTail = int(const void* data, DWORD length, CEvtInfo& info, WORD instance);

struct StructureForm {
    const char* name;  // for the self-test's result line
    DWORD size;
    DWORD table;
    std::span<const StructurePart> parts;
    bool exactLength;  // outside the pattern pass, 1 only when the length is the size
    StructureTail* tail = nullptr;
    UINT group = 0;  // the label of the group lines around the parts; 0: none
};

// A structure translator's whole call. self is the exported translator, which the self-test calls back.
int TranslateStructure(const StructureForm& form,
                       TRANSLATE_FUNC self,
                       void* data,
                       void* translatorMap,
                       DWORD length,
                       CEvtInfo& info,
                       WORD instance);

}  // namespace dunmarrow
