#include "layvex/platform/FruEntryMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/platform/ItemFields.h"

namespace {

using enum DataFieldType;
using enum Shown;

// The standard and the PCI unit.
constexpr FieldRow UnitRows[] = {
    {1, "FRU Slot", uint, 4, hex},
    {2, "Self-Test Status", uint, 4, hex},
};
constexpr FieldRow UnitItems[] = {
    {3, "Manufacturer", map, 0, hex},
    {4, "Model", map, 0, hex},
    {5, "Part Number", map, 0, hex},
    {6, "Serial Number", map, 0, hex},
    {7, "Revision Level", map, 0, hex},
    {8, "Firmware Revision Level", map, 0, hex},
    {9, "Additional Info", map, 0, hex},
};

constexpr FieldRow MemoryUnitRows[] = {
    {1, "FRU Slot", uint, 4, hex},
    {2, "Self-Test Status", uint, 4, hex},
    {3, "Memory Size (MB)", uint, 8, hex},
    {4, "Base Address", uint, 8, hex},
    {5, "Memory Type", uint, 8, hex},
};
constexpr FieldRow MemoryUnitItems[] = {
    {6, "Manufacturer", map, 0, hex},
    {7, "Model", map, 0, hex},
    {8, "Part Number", map, 0, hex},
    {9, "Serial Number", map, 0, hex},
    {10, "Revision Level", map, 0, hex},
    {11, "Firmware Revision Level", map, 0, hex},
    {12, "Additional Info", map, 0, hex},
};

bool DefineUnit(Layvex& map, std::span<const FieldRow> rows, std::span<const FieldRow> items)
{
    const bool fixed = AddFields(map, rows);
    return AddTextItems(map, items) && fixed;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_FRUStd)

bool MAP_FRU_FRUStd::DefineFields()
{
    return DefineUnit(*this, UnitRows, UnitItems);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_FRUMem)

bool MAP_FRU_FRUMem::DefineFields()
{
    return DefineUnit(*this, MemoryUnitRows, MemoryUnitItems);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_FRUPCI)

bool MAP_FRU_FRUPCI::DefineFields()
{
    return DefineUnit(*this, UnitRows, UnitItems);
}
