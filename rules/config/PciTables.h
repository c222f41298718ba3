// The vendor and class tables of Quenby's PCI decodes. The device table is the Kestral decodes'
// (rules/kestral/shared/PciNames.h); these two differ from theirs.
#pragma once

#include "rules/kestral/shared/PciNames.h"

namespace quenby {

extern const kestral::PciName kPciVendors[104];
extern const kestral::PciName kPciClasses[57];

}  // namespace quenby
