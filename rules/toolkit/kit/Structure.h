// Structure translators as data: a fixed size, a name table and the fields in order, each handed to its
// decoder. One frame for all of them: the library's resources current for the call, the self-test at
// length -1, nothing below the size, the heading, the group start, the walk, the group end, and the
// result rule.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <span>

// A field at offset, width bytes wide, under entry of the structure's table; or a nested structure
// (block), which gets the translator map and field id 0. It takes the structure's instance, or its own
// when it has one (registers of a row numbered by their index).
struct StructurePart {
    DWORD offset;
    DWORD width;
    DWORD entry;
    FieldTranslator* decoder;
    StructureTranslator* block = nullptr;
    int instance = -1;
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
    // A heading line before the parts (text id; 0 for none), with instance 0 or, to fill a "%d" in its
    // label, the structure's.
    UINT heading = 0;
    bool headingTakesInstance = false;
};

// A structure translator's whole call, with module's resources current. self is the exported
// translator, which the self-test calls back.
int TranslateStructure(const StructureForm& form,
                       HINSTANCE module,
                       TRANSLATE_FUNC self,
                       void* data,
                       void* translatorMap,
                       DWORD length,
                       CEvtInfo& info,
                       WORD instance);
