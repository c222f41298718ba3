#include "layvex/storage/VarrowRaidHdrMap.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/storage/RedundantControllerDecoders.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow Rows[] = {
    {1, "Raid Set", uint, 1, dflt},
    {2, "Raid Level", uint, 1, decoder, DecodeVarrowRaidLevel},
    {3, "Raid Set Status", uint, 1, decoder, DecodeVarrowRaidState},
    {4, "Redundancy Group", uint, 1, dflt},
    {5, "Member", uint, 1, dflt},
    {6, "Number of Members", uint, 1, dflt},
    {7, "Raid Set Partitions", uint, 1, dflt},
    {8, "Number of Redundancy Groups", uint, 1, dflt},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowRaidHdrMap)

bool CVarrowRaidHdrMap::DefineFields()
{
    return AddFields(*this, Rows);
}

CVarrowRaidHdrMap* AddRaidSetRows(Layvex& map, std::span<const FieldRow> rows, bool& ok)
{
    constexpr WORD RaidSetFieldId = 1;
    ok &= AddFields(map, rows.first(1));
    CVarrowRaidHdrMap* raidSet = NewChildMap<CVarrowRaidHdrMap>(map.GetField(RaidSetFieldId), &map);
    ok &= AddFields(map, rows.subspan(1));
    return raidSet;
}
