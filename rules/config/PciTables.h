// The vendor and class tables of Quenby's PCI decodes: the Kestral decodes' tables
// (rules/kestral/shared/PciNames.h) with the rows that the configuration rules show otherwise.
#pragma once

#include "rules/kestral/shared/PciNames.h"

#include <span>

namespace quenby {

// In ascending key order, as Kestral's (searched in place, walked in this order by the pattern passes).
std::span<const kestral::PciName> PciVendors();
std::span<const kestral::PciName> PciClasses();

}  // namespace quenby
