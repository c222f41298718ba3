/*
 * Copies NUL-separated text out of a record field, with the field's length as the hard limit, so a
 * missing terminator ends a string at the field's end.
 */
#include "layvex/headers/NTFieldText.h"

namespace {

// The bytes of a valid field: a laid-out string field's length is its size.
bool FieldBytes(DataField* field, const BYTE*& begin, const BYTE*& end)
{
    if (!field || !field->IsValid() || !field->GetData())
        return false;
    begin = field->GetData();
    end = begin + field->GetLength();
    return true;
}

}  // namespace

std::string FirstStringOf(DataField* field)
{
    const BYTE* p = nullptr;
    const BYTE* end = nullptr;
    if (!FieldBytes(field, p, end))
        return {};
    const BYTE* start = p;
    while (p < end && *p)
        ++p;
    return std::string(start, p);
}

std::vector<std::string> StringsOf(DataField* field)
{
    std::vector<std::string> strings;
    const BYTE* p = nullptr;
    const BYTE* end = nullptr;
    if (!FieldBytes(field, p, end))
        return strings;
    // Empty strings count and keep their place: three elements over "a", NUL, NUL, "b", NUL give
    // "a", "" and "b". When the bytes run out first, fewer strings than elements are returned.
    for (DWORD i = 0; i < field->GetElements() && p < end; ++i) {
        const BYTE* start = p;
        while (p < end && *p)
            ++p;
        strings.emplace_back(start, p);
        if (p < end)
            ++p;
    }
    return strings;
}
