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

// The field's bytes when it is valid and holds at least `count` of them; else null.
const BYTE* FieldBytes(DataField* field, DWORD count);
// The value of a valid integer field of at least `count` bytes, through `value`; false otherwise.
// While a map defines its fields from templates, the integer hook supplies the value.
bool FieldValue(DataField* field, DWORD count, ULONGLONG& value);
// The value of a valid integer field of at least 4 bytes, as a 32-bit word; false otherwise.
bool FieldValue32(DataField* field, DWORD& value);
