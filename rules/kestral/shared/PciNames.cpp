/*
 * Binary-searches a sorted name table; lower_bound stops at the first key not below the wanted
 * one, hence the equality test.
 */
#include "rules/kestral/shared/PciNames.h"

#include <algorithm>

namespace kestral {

const char* FindPciName(std::span<const PciName> table, DWORD key)
{
    const auto row =
        std::lower_bound(table.begin(), table.end(), key, [](const PciName& r, DWORD k) { return r.key < k; });
    return row != table.end() && row->key == key ? row->text : nullptr;
}

}  // namespace kestral
