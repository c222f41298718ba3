// Every code table of the library, reachable by name for table-driven tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "port/win32/WinTypes.h"

struct CodeTableEntry {
    const char* name;
    std::size_t rows;                  // distinct keys the table must hold
    std::string (*lookup)(DWORD key);  // builds the table class, then looks the key up
    std::size_t (*count)();            // builds the table class, then counts its rows
};

const std::vector<CodeTableEntry>& AllCodeTables();

// The lookup of a table or lookup helper by its name; throws for an unknown name.
std::string LookupByName(const std::string& name, DWORD key);
