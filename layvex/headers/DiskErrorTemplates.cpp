// The templates of disk errors outside (T41) and during (T51) a data transfer and of the remote copy
// service (T90).
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/headers/StorageTemplates.h"
#include "layvex/headers/TemplateFamily.h"
#include "layvex/ioerror/AscAscqDecoders.h"

namespace {

using namespace templatefamily;
// Declared here, the field types hide the system headers' own `uint`.
using enum DataFieldType;
using enum Shown;

// The "Associated ASC" line names the pair with the qualifier in the byte behind it.
constexpr FieldRow Template41Rows[] = {
    {11, "Reserved", bytes, 27, no},
    {12, "Associated Target", uint, 1, hex},
    {13, "Associated Port", uint, 1, hex},
    {14, "Associated ASC", uint, 1, decoder, DecodeAscAscq},
    {15, "Associated ASCQ", uint, 1, no},
    {16, "Reserved", bytes, 52, no},
};

using enum MAP_QZHTemplate51::FieldId;

// Kept apart from the plain rows because this field gets a MAP_QZHSenseData2 map through
// AddSenseData, which takes a single row, while the plain rows go through AddFields as whole
// tables.
constexpr FieldRow Template51StandardSense[] = {
    {idStandardSense, "Standard Sense Data", map, 0, dflt},
};

// The template type has to stay the last row, since AddThroughType takes this table together with
// the type value. The sizes add up to 2+1+1+4+3+3+4+1 = 19 bytes, the type being the 19th.
constexpr FieldRow Template51ThroughType[] = {
    {2, "Reserved", uint, 2, no},
    {3, "Total Number of Errors", uint, 1, hex},
    {4, "Total Retry Count", uint, 1, hex},
    {5, "ASC/ASCQ Stack", uint, 4, hex},
    {6, "Device Locator", bytes, 3, hex},
    {7, "Reserved", bytes, 3, no},
    {8, "Instance Code", uint, 4, hex},
    {idTemplateType, "Template Type", uint, 1, hex},
};

// Rows carry sizes but no offsets, so a reserved row cannot be dropped: it keeps the later fields
// in place. "LUN Status", for example, has 39 bytes of this table in front of it.
constexpr FieldRow Template51BehindType[] = {
    {10, "Template Flags", uint, 1, hex},
    {11, "Reserved", uint, 1, no},
    {12, "Command Opcode", uint, 1, hex},
    {13, "Sense Data Qualifier", uint, 1, hex},
    {14, "Original CDB", bytes, 10, hex},
    {15, "Host ID", uint, 1, hex},
    {16, "Reserved", bytes, 2, no},
    {17, "Controller Serial Number", bytes, 16, chars},
    {18, "Controller Software Revision", uint, 4, chars},
    {19, "Reserved", uint, 2, no},
    {20, "LUN Status", uint, 1, hex},
    {21, "Reserved", bytes, 27, no},
    {22, "Device Firmware Level", uint, 4, hex},
    {23, "Product ID", bytes, 16, chars},
    {24, "Reserved", uint, 2, no},
    {25, "Device Type", uint, 1, hex},
    {26, "Reserved", uint, 2, no},
};

// Same map class as the standard sense data, but with an id of its own, so that GetField can tell
// the two blocks apart.
constexpr FieldRow Template51DeviceSense[] = {
    {idDeviceSense, "Device Sense Data", map, 0, dflt},
};

// A separate table because the device sense map stands between these bytes and the rows behind the
// type.
constexpr FieldRow Template51Tail[] = {
    {28, "Reserved", bytes, 27, no},
};

// Holds only what follows the template type; the fields before it come from SenseData and
// ThroughType.
constexpr FieldRow Template90BehindType[] = {
    {5, "Template Flags", uint, 1, hex},
    {6, "Target Controller Serial Number", bytes, 16, chars},
    {7, "Controller Serial Number", bytes, 16, chars},
    {8, "Controller Software Revision", uint, 4, chars},
    {9, "Reserved", uint, 2, no},
    {10, "LUN Status", uint, 1, hex},
    {11, "Reserved", uint, 3, no},
    {12, "Initiator WWLID", bytes, 16, chars},
    {13, "Initiator Node Name", bytes, 8, chars},
    {14, "Initiator Unit Number", uint, 4, hex},
    {15, "Target WWLID", bytes, 16, chars},
    {16, "Target Node Name", bytes, 8, chars},
    {17, "Target Unit Number", uint, 4, hex},
    {18, "Number of Targets", uint, 4, dflt},
    {19, "Remote Copy Set Name", bytes, 9, chars},
    {20, "Reserved", bytes, 11, no},
};

}  // namespace

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate41, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate41::DefineFields()
{
    bool ok = AddFamily(*this, 0x41);
    // The &= does not short-circuit: these rows are added even when AddFamily failed, and the
    // result is false all the same.
    ok &= AddFields(*this, Template41Rows);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate51, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate51::DefineFields()
{
    // The five calls follow the order of the bytes in the record. Each stretch begins where the
    // last one ended, so swapping two calls would shift the fields behind them.
    bool ok = AddSenseData<MAP_QZHSenseData2>(*this, Template51StandardSense[0]);
    ok &= AddThroughType(*this, Template51ThroughType, 0x51);
    ok &= AddFields(*this, Template51BehindType);
    ok &= AddSenseData<MAP_QZHSenseData2>(*this, Template51DeviceSense[0]);
    ok &= AddFields(*this, Template51Tail);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate90, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate90::DefineFields()
{
    // The sense data here is a MAP_QZHSenseData1, not the MAP_QZHSenseData2 that T51 uses for both
    // of its blocks.
    bool ok = AddSenseData<MAP_QZHSenseData1>(*this, SenseData[0]);
    ok &= AddThroughType(*this, ThroughType, 0x90);
    ok &= AddFields(*this, Template90BehindType);
    return ok;
}
