#include "layvex/storage/VarrowStorageHdrMap.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageHdr.h"
#include "layvex/ioerror/TLVMap.h"

namespace {

using enum DataFieldType;
using enum Shown;

// The leader is neither tested nor rewritten: the map never writes its buffer.
constexpr FieldRow HeaderRows[] = {
    {1, "Event Leader", uint, 4, hex},
    {2, "Header Length", uint, 4, dflt},
    {3, "Event Length", uint, 4, dflt},
    {4, "Header Major Revision", uint, 2, dflt},
    {5, "Header Minor Revision", uint, 2, dflt},
    {6, "O/S Type", uint, 4, dflt},
    {7, "Major Class", uint, 2, dflt},
    {8, "Minor Class", uint, 2, dflt},
    {9, "Reserved", bytes, 16, no},
    {10, "Number of TLV's", uint, 4, dflt},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowStorageHdrMap)

bool CVarrowStorageHdrMap::DefineFields()
{
    bool ok = AddFields(*this, HeaderRows);
    if (DataField* eventLength = GetField(idEventLength))
        SetAbsSize(static_cast<DWORD>(eventLength->GetInt()));
    else
        ok = false;
    return AddTlvItems() && ok;
}

// One map field per item, named by its type. A count that reads as negative adds none; the list ends
// at the first item that cannot be added or read, and at one that does not lie inside the buffer,
// since nothing behind it can.
bool CVarrowStorageHdrMap::AddTlvItems()
{
    DataField* countField = GetField(idTlvCount);
    return countField && AddStorageTlvItems(*this, idFirstTlv, static_cast<LONG>(countField->GetInt()));
}
