#include "layvex/storage/VarrowDiskIdMap.h"

#include "layvex/framework/FieldTable.h"

namespace {

using enum DataFieldType;
using enum Shown;

// In hex whatever the bytes hold: identity bytes need not be text.
constexpr FieldRow Rows[] = {
    {1, "Disk Vendor Id", bytes, 8, hex},
    {2, "Disk Model", bytes, 16, hex},
    {3, "Disk Revision", bytes, 4, hex},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowVSTCDiskIdMap)

bool CVarrowVSTCDiskIdMap::DefineFields()
{
    return AddFields(*this, Rows);
}
