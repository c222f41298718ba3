/*
 * Turns the controller's SCSI and port event records into fields and nested maps. Each event has a
 * constant table of rows in record order, and those with map fields have a second table naming the
 * map class to build for each. DefineFields passes these tables to AddEventRows, which adds one
 * row at a time and builds a child before the next row is placed. Order and widths in a table
 * therefore decide where the later fields are read, and the ids tie a child to its field.
 */
#include "layvex/storage/VarrowScsiEventMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/storage/ScsiPacketMap.h"
#include "layvex/storage/VarrowDiskIdMap.h"
#include "layvex/storage/VarrowEventDecoders.h"
#include "layvex/storage/VarrowRaidHdrMap.h"

// Labels keep the controller's forms: lower-case "retry count" and "pad", the trailing blanks of
// "Port Status " and "Extra ", "Mesasge out ".

namespace {

using enum DataFieldType;
using enum Shown;

// Four bytes in all. The pad is shown by default here, while the pads in the other tables are
// marked as not shown.
constexpr FieldRow UnknownRows[] = {
    {1, "Unknown Event", uint, 1, dflt},
    {2, "pad", bytes, 3, dflt},
};

// A map row gives width 0 because its child determines the extent. Each of the four map rows needs
// an entry with the same id in ScsiChildren.
constexpr FieldRow ScsiRows[] = {
    {1, "RaidSet", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI Id", uint, 1, dflt},
    {4, "Pad", bytes, 2, no},
    {5, "SCDRP debug ptr", uint, 4, hex},
    {6, "CDRP debug ptr", uint, 4, hex},
    {7, "SCSI Command", map, 0, dflt},
    {8, "Phase History", bytes, 16, decoder, DecodePhaseHistory},
    {9, "SCSI request sense data", map, 0, dflt},
    {10, "retry count", uint, 1, dflt},
    {11, "Pad", uint, 1, no},
    {12, "VSTC disk Id", map, 0, dflt},
};

// Ids belong to one table only: 9 is the phase history here but the sense data in ScsiRows, and
// the command is 8 instead of 7. Child tables cannot be swapped between events.
constexpr FieldRow PortRows[] = {
    {1, "RaidSet", map, 0, dflt},
    {2, "Channel", uint, 1, dflt},
    {3, "SCSI Id", uint, 1, dflt},
    {4, "retry count", uint, 1, dflt},
    {5, "Port Status ", uint, 1, decoder, DecodeScsiEventStatus},
    {6, "SCDRP debug ptr", uint, 4, hex},
    {7, "CDRP debug ptr", uint, 4, hex},
    {8, "SCSI Command", map, 0, dflt},
    {9, "Phase History", bytes, 16, decoder, DecodePhaseHistory},
};

constexpr FieldRow ParityErrorRows[] = {
    {1, "Memory Address", uint, 4, hex},
};

// The fourteen rows before the command add up to 22 bytes. Changing one of their widths shifts the
// command and what follows it.
constexpr FieldRow ScsiHostRows[] = {
    {1, "Host Event Type", uint, 4, hex},
    {2, "CDRP Address", uint, 4, hex},
    {3, "Target Id", uint, 1, dflt},
    {4, "Logical Unit Number", uint, 1, dflt},
    {5, "Initiator Id", uint, 1, dflt},
    {6, "Host Transfer Control Block Flags", uint, 1, hex},
    {7, "CDRP Host Flags", uint, 2, hex},
    {8, "CDRP Flags", uint, 2, hex},
    {9, "Error Type", uint, 1, decoder, DecodeScsiMessage},
    {10, "Tag Type", uint, 1, decoder, DecodeScsiTag},
    {11, "Tag Number", uint, 1, dflt},
    {12, "SCSI Chip Status Register", uint, 1, hex},
    {13, "SCSI Chip Interrupt Register", uint, 1, hex},
    {14, "SCSI Status", uint, 1, decoder, DecodeHostScsiStatus},
    {15, "SCSI Command", map, 0, dflt},
    {16, "Extra ", uint, 4, hex},
    {17, "SCSI Request Sense Data", map, 0, dflt},
};

// "Port Status" is two bytes named by the first.
constexpr FieldRow UnPortIntRows[] = {
    {1, "Channel", uint, 1, dflt},
    {2, "SCSI Id", uint, 1, dflt},
    {3, "SCSI Chip Status Register", uint, 1, hex},
    {4, "SCSI Chip Interrupt Register", uint, 1, hex},
    {8, "Pad", bytes, 1, no},
    {5, "Port Process Structure address", uint, 1, hex},
    {6, "Last SCSI Bus Phase", uint, 1, decoder, DecodeScsiPhase},
    {7, "Current SCSI Bus Phase", uint, 1, decoder, DecodeScsiPhase},
    {8, "Pad", bytes, 2, no},
    {9, "Port Flags", uint, 2, hex},
    {10, "Port Status", uint, 2, decoder, DecodeScsiEventStatus},
    {11, "Mesasge out ", bytes, 12, bin},
    {12, "Message in", bytes, 12, bin},
};

using ChildBuilder = void (*)(DataField* field, Layvex* parent);

// Gives each map class a plain function of the ChildBuilder type, so that a constant table can
// hold it.
template <class MapClass>
void Child(DataField* field, Layvex* parent)
{
    NewChildMap<MapClass>(field, parent);
}

// The field is an id and not a row index; the two can differ, as in UnPortIntRows, where id 8
// comes both fifth and ninth.
struct ChildRow {
    WORD field;
    ChildBuilder build;
};

constexpr ChildRow ScsiChildren[] = {
    {1, Child<CVarrowRaidHdrMap>},
    {7, Child<CSCSICommandMap>},
    {9, Child<MAP_QZHSenseData2>},
    {12, Child<CVarrowVSTCDiskIdMap>},
};

constexpr ChildRow PortChildren[] = {
    {1, Child<CVarrowRaidHdrMap>},
    {8, Child<CSCSICommandMap>},
};

constexpr ChildRow ScsiHostChildren[] = {
    {15, Child<CSCSICommandMap>},
    {17, Child<MAP_QZHSenseData2>},
};

// Adds the rows in order and builds each map field's child as soon as the field is added: the fields
// behind a child start where it ends, and a child built later would be given too few of a short
// record's bytes.
bool AddEventRows(Layvex& map, std::span<const FieldRow> rows, std::span<const ChildRow> children = {})
{
    // A failed row makes the result false but does not end the loop, so the rows after it are
    // still tried.
    bool ok = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ok &= AddFields(map, rows.subspan(i, 1));
        // With ScsiRows, the first pass adds RaidSet and builds its header map before the second
        // pass adds Channel. The look-up goes by id and finds the first field that has it, so a
        // map row needs an id not used earlier in its table. A field that is not found gets no
        // child, and that alone does not change the result.
        for (const ChildRow& child : children)
            if (child.field == rows[i].id)
                if (DataField* field = map.GetField(child.field))
                    child.build(field, &map);
    }
    return ok;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowUnknownEventMap)

bool CVarrowUnknownEventMap::DefineFields()
{
    return AddEventRows(*this, UnknownRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowScsiEventMap)

bool CVarrowScsiEventMap::DefineFields()
{
    return AddEventRows(*this, ScsiRows, ScsiChildren);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowPortEventMap)

bool CVarrowPortEventMap::DefineFields()
{
    return AddEventRows(*this, PortRows, PortChildren);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowParityErrorEventMap)

bool CVarrowParityErrorEventMap::DefineFields()
{
    return AddEventRows(*this, ParityErrorRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowSCSIHostEventMap)

bool CVarrowSCSIHostEventMap::DefineFields()
{
    return AddEventRows(*this, ScsiHostRows, ScsiHostChildren);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowUnPortIntEventMap)

bool CVarrowUnPortIntEventMap::DefineFields()
{
    // No child table is needed, since there are no map rows; the repeated id 8 therefore never has
    // to select a child.
    return AddEventRows(*this, UnPortIntRows);
}
