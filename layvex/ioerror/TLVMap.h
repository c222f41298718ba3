// One type-length-value item of a header's item list: a 2-byte tag, a 2-byte length, the value and
// padding up to the next multiple of 4 bytes from the item's start. The header names the field that
// carries the item; the item's one display line takes that name.
#pragma once

#include "layvex/framework/MapClass.h"
#include "port/win32/WinTypes.h"

class MAP_TLV : public Layvex {
    LAYVEX_MAP(MAP_TLV)

public:
    enum FieldId : WORD { idTag = 1, idLength = 2, idValue = 3, idAligner = 4 };
};

// Names the line after the field that carries the translated field's map; a field of a top-level
// map keeps its own name. The name is not copied.
void ParentFieldName(Xlate* line, DataField* field);
// The same decoder under the name the header maps register it with.
void DecodeTlvValue(Xlate* line, DataField* field);
