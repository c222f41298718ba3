#include "layvex/framework/FieldBytes.h"

const BYTE* FieldBytes(DataField* field, DWORD count)
{
    const std::span<const BYTE> bytes = FieldSpan(field);
    return bytes.size() >= count ? bytes.data() : nullptr;
}

bool FieldValue(DataField* field, DWORD count, ULONGLONG& value)
{
    if (!field || field->GetType() != DataFieldType::uint || !FieldBytes(field, count))
        return false;
    value = field->GetInt();
    return true;
}

bool FieldValue32(DataField* field, DWORD& value)
{
    ULONGLONG v = 0;
    if (!FieldValue(field, 4, v))
        return false;
    value = static_cast<DWORD>(v);
    return true;
}
