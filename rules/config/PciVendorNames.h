// The vendor table of Quenby's decoded vendor and device word. The device and class tables are the
// Kestral decodes' (rules/kestral/shared/PciNames.h); the vendor texts differ from theirs.
#pragma once

#include "rules/kestral/shared/PciNames.h"

namespace quenby {

extern const kestral::PciName kPciVendors[104];

}  // namespace quenby
