// Adding the fixed fields of a header map from a table, noting failures as the definition goes on.
#pragma once

#include <initializer_list>

#include "layvex/framework/Layvex.h"

struct HeaderField {
    WORD id;
    const char* name;
    DataFieldType type;
    DWORD length;
};

// Adds the fields in order; false when any AddField failed (the rest are still added).
inline bool AddHeaderFields(Layvex& map, std::initializer_list<HeaderField> fields)
{
    bool ok = true;
    for (const HeaderField& f : fields)
        ok &= map.AddField(f.id, f.name, f.type, f.length, nullptr);
    return ok;
}

// Registers hexadecimal display lines for the ids, in order.
inline void XlateHex(Layvex& map, std::initializer_list<WORD> ids)
{
    for (WORD id : ids)
        map.xlat(id, Layvex::dtHex, nullptr, nullptr);
}
