// The resource bodies that end in counted walks: the system platform's environment variables and
// the power and cooling status elements. A walk ends after its first item that does not end inside
// the buffer, whatever the count says.
#include "layvex/headers/FrameItemMaps.h"
#include "layvex/platform/ItemFields.h"
#include "layvex/platform/ResourceFields.h"
#include "layvex/platform/ResourceMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow SystemPlatformRows[] = {
    {3, "System Variation", uint, 8, hex},
    {4, "Reset Reason", uint, 4, hex},
    {5, "EV Count", uint, 4, hex},  // environment-variable items at the end
};
// The first environment variable takes id 7, between these.
constexpr FieldRow SystemPlatformItems[] = {
    {6, "Manufacturer", map, 0, dflt},
    {8, "System Model", map, 0, dflt},
    {9, "System Serial Number", map, 0, dflt},
    {10, "System Revision Level", map, 0, dflt},
    {11, "Console Type & Rev", map, 0, dflt},
};

// Power and cooling: the count, then its elements from id 4 on.
constexpr WORD ID_ELEMENT_COUNT = 3;
constexpr WORD ID_FIRST_ELEMENT = 4;
constexpr FieldRow PowerRows[] = {
    {3, "Count of Power Status Fields", uint, 8, hex},
};
constexpr FieldRow CoolingRows[] = {
    {3, "Count of Cooling Status Flds", uint, 8, hex},
};

// One status element, power or cooling alike.
constexpr FieldRow ElementRows[] = {
    {1, "Type", uint, 2, hex},
    {2, "ID", uint, 2, hex},
    {3, "Status", uint, 4, hex},
};

// Adds `count` items named `name` from the walk, each with a child of class Child.
template <class Child>
bool AddCountedItems(Layvex& map, ItemWalk& walk, ULONGLONG count, const char* name)
{
    for (ULONGLONG i = 0; i < count; ++i) {
        DataField* item = walk.Add(name);
        if (!item)
            break;
        NewChildMap<Child>(item, &map);
        if (!WalkGoesOn(item))
            break;
    }
    return !walk.Failed();
}

// The count, then one element of class Element per count.
template <class Element>
bool DefineStatusList(Layvex& map, std::span<const FieldRow> countRow, const char* elementName)
{
    const bool ok = AddResourceFields(map, countRow);
    DataField* count = map.GetField(ID_ELEMENT_COUNT);
    if (!count)
        return false;
    ItemWalk walk(map, ID_FIRST_ELEMENT, ID_FIRST_ELEMENT + 1);
    return AddCountedItems<Element>(map, walk, count->GetInt(), elementName) && ok;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResSysPltfrm)

bool MAP_FRU_ResSysPltfrm::DefineFields()
{
    const bool ok = AddResourceFields(*this, SystemPlatformRows, SystemPlatformItems);
    DataField* count = GetField(idEvCount);
    if (!count)
        return false;
    ItemWalk walk(*this, idFirstEnvVariable, idLaterEnvVariables);
    const DWORD variables = static_cast<DWORD>(count->GetInt());
    return AddCountedItems<MAP_PackedTLV>(*this, walk, variables, "Env Variable TLV") && ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResPower)

bool MAP_FRU_ResPower::DefineFields()
{
    return DefineStatusList<MAP_FRU_ResPowerSS>(*this, PowerRows, "Power Subsystem");
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResCooling)

bool MAP_FRU_ResCooling::DefineFields()
{
    return DefineStatusList<MAP_FRU_ResCoolingEl>(*this, CoolingRows, "Cooling Element");
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResPowerSS)

bool MAP_FRU_ResPowerSS::DefineFields()
{
    return AddFields(*this, ElementRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResCoolingEl)

bool MAP_FRU_ResCoolingEl::DefineFields()
{
    return AddFields(*this, ElementRows);
}
