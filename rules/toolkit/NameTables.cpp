// The process-wide registry of field-name tables, shared by every rule library through Ambrith.
#include "port/afx/Map.h"
#include "rules/toolkit/AmbrithInternal.h"

namespace {

using CNameArrayMap = CMap<DWORD, DWORD, FIELD_DATA*, FIELD_DATA*>;
using CRowCountMap = CMap<DWORD, DWORD, DWORD, DWORD>;

struct NameRegistry {
    NameRegistry() : tables(10), rowCounts(10)
    {
        tables.InitHashTable(17);
        rowCounts.InitHashTable(17);
    }
    CNameArrayMap tables;
    CRowCountMap rowCounts;  // only for tables whose length is known; others are read unchecked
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
    NameRegistry& registry = Registry();
    registry.tables.SetAt(table, rows);
    registry.rowCounts.RemoveKey(table);
}

void RegisterNameTable(DWORD table, FIELD_DATA* rows, DWORD rowCount)
{
    SetNameArray(table, rows);
    Registry().rowCounts.SetAt(table, rowCount);
}

CString LookupName(DWORD fieldId, DWORD& outputs)
{
    NameRegistry& registry = Registry();
    const DWORD table = FieldTable(fieldId);
    const DWORD entry = FieldEntry(fieldId);
    FIELD_DATA* rows = nullptr;
    if (!registry.tables.Lookup(table, rows) || rows == nullptr)
        return CString();
    DWORD rowCount = 0;
    if (registry.rowCounts.Lookup(table, rowCount) && entry >= rowCount)
        return CString();
    const CString& pattern = rows[entry].name;
    outputs = rows[entry].outputs;
    // Most names hold no conversion; formatting them would give the name itself.
    if (pattern.Find('%') < 0)
        return pattern;
    CString name;
    name.Format(static_cast<const char*>(pattern), FieldInstance(fieldId));
    return name;
}
