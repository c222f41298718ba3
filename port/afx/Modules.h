// Modules and their numbered string tables.
//
// Each program and shared library is a module; its handle (HINSTANCE) is its load address. A module
// registers its string table when it is loaded by defining a static ModuleStringTable (or several,
// which add up):
//
//   namespace { const ModuleString kStrings[] = {{6500, "Start of Table"}, {6501, "..."}}; }
//   ModuleStringTable g_moduleStrings(kStrings);   // g_moduleStrings.Handle() is this module
//
// Code that needs the module's handle before that object is built (another file's static
// initialisation) takes ModuleHandleOf(&any function or object of the module) instead.
//
// Every thread has a current resource module (the program's module until it sets another), read by
// CString::LoadString. A lookup tries the current module first and then the other registered libraries,
// the latest loaded first, as the home platform searches its chain of extension libraries; the program's
// own table is searched only while the program is current.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstddef>

class CString;

struct ModuleString {
    UINT id;
    const char* text;
};

// The module whose image holds address; null when no loaded object holds it.
HINSTANCE ModuleHandleOf(const void* address);
// The program's own module.
HINSTANCE AfxGetInstanceHandle();

// This thread's current resource module, and setting it (null sets the program's module).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// Copies string id as the current module's lookup finds it; false when no table holds it.
bool CopyModuleString(UINT id, CString& text);

// Registers the table for the module that holds this object, for the object's lifetime (a static
// object: from load to unload). The table's texts must outlive the object; string literals do.
class ModuleStringTable {
public:
    template <std::size_t N>
    explicit ModuleStringTable(const ModuleString (&table)[N]) : ModuleStringTable(table, N)
    {
    }
    ModuleStringTable(const ModuleString* table, std::size_t count);
    ~ModuleStringTable();
    ModuleStringTable(const ModuleStringTable&) = delete;
    ModuleStringTable& operator=(const ModuleStringTable&) = delete;

    HINSTANCE Handle() const { return module; }

private:
    HINSTANCE module;
};

// Makes a module this thread's current resource module for the scope's lifetime and puts the previous
// one back on every exit, exceptions included. The rule toolkit's CIDSResource is this.
class ResourceModuleScope {
public:
    explicit ResourceModuleScope(HINSTANCE module);
    ~ResourceModuleScope();
    ResourceModuleScope(const ResourceModuleScope&) = delete;
    ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

private:
    HINSTANCE saved;
};
