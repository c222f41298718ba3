// The process-wide registry of field-name tables, shared by every rule library through Ambrith.
#include "rules/toolkit/AmbrithInternal.h"

#include <array>

namespace {

// A field id holds its table number in 12 bits, so the tables are found by number in place: every
// field of every event looks its name up.
constexpr DWORD TABLES = FieldTable(0xFFFFFFFFu) + 1;

struct NameTable {
    FIELD_DATA* rows = nullptr;
    DWORD rowCount = 0;
    bool counted = false;  // only tables whose length is known refuse entries; others are read unchecked
};

struct NameRegistry {
    std::array<NameTable, TABLES> tables{};
};

// Built on first use, so that a library that registers from its own static initialisation finds it.
NameRegistry& Registry()
{
    static NameRegistry registry;
    return registry;
}

}  // namespace

void SetNameArray(DWORD table, FIELD_DATA* rows)
{
    // A number beyond 12 bits names a table that no field id can reach.
    if (table < TABLES)
        Registry().tables[table] = NameTable{rows, 0, false};
}

void RegisterNameTable(DWORD table, FIELD_DATA* rows, DWORD rowCount)
{
    if (table < TABLES)
        Registry().tables[table] = NameTable{rows, rowCount, true};
}

CString LookupName(DWORD fieldId, DWORD& outputs)
{
    const NameTable& table = Registry().tables[FieldTable(fieldId)];
    const DWORD entry = FieldEntry(fieldId);
    if (table.rows == nullptr || (table.counted && entry >= table.rowCount))
        return CString();
    const FIELD_DATA& row = table.rows[entry];
    const CString& pattern = row.name;
    outputs = row.outputs;
    // Most names hold no conversion; formatting them would give the name itself.
    if (!row.formatted)
        return pattern;
    CString name;
    name.Format(static_cast<const char*>(pattern), FieldInstance(fieldId));
    return name;
}
