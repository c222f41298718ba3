// The PCI device, vendor and class-code tables of the Kestral PCI decodes: constant rows in ascending key
// order (PciNameTables.cpp, generated), searched in place.
#pragma once

#include "port/win32/WinTypes.h"

#include <span>

namespace kestral {

struct PciName {
    DWORD key;
    const char* text;
};

// Devices by the whole identification word (device id x 65536 + vendor id), vendors by vendor id, classes
// by the 24-bit class code (base class x 65536 + sub-class x 256 + programming interface).
extern const PciName kPciDevices[53];
extern const PciName kPciVendors[104];
extern const PciName kPciClasses[57];

// The row's text, or null when the table has no row for key.
const char* FindPciName(std::span<const PciName> table, DWORD key);

}  // namespace kestral
