// The bytes of a field that a decoder may read: those of a valid field inside its map's buffer.
#pragma once

#include <span>

#include "layvex/framework/DataField.h"
#include "port/win32/WinTypes.h"

// The field's bytes when it is valid and has data (a string field's whole size after layout);
// empty otherwise, so a decoder of a field beyond the buffer reads nothing.
inline std::span<const BYTE> FieldSpan(DataField* field)
{
    if (!field || !field->IsValid() || !field->GetData())
        return {};
    const DWORD size = field->GetType() == DataFieldType::string ? field->GetLength() : field->GetSize();
    return {field->GetData(), size};
}
