// A rule library's field-name tables as one list in registration order, each with its row count, so
// that LookupName refuses the entries past a table's end.
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <cstddef>
#include <span>

struct NameTable {
    DWORD number;
    FIELD_DATA* rows;
    DWORD count;
};

template <std::size_t N>
constexpr NameTable MakeNameTable(DWORD number, FIELD_DATA (&rows)[N])
{
    return {number, rows, static_cast<DWORD>(N)};
}

inline void RegisterNameTables(std::span<const NameTable> tables)
{
    for (const NameTable& table : tables)
        RegisterNameTable(table.number, table.rows, table.count);
}
