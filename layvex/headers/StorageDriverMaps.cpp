#include "layvex/headers/StorageDriverMaps.h"

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/ioerror/AscAscqDecoders.h"
#include "layvex/storage/CodeTable.h"

namespace {

// The driver's status names. They are not the SCSI dump decoders of the same names elsewhere in the
// library (whole byte, "Invalid"): these read the driver's bytes and say "??" for a code they lack,
// so they stay inside this file.
constexpr char UnknownStatus[] = "??";

constexpr CodeRow<BYTE> ScsiStatusRows[] = {
    {0x00, "Good"},
    {0x02, "Check Condition"},
    {0x04, "Condition Met"},
    {0x08, "Busy"},
    {0x10, "Intermediate"},
    {0x14, "Intermediate Condition Met"},
    {0x18, "Reservation Conflict"},
    {0x22, "Command Terminated"},
    {0x28, "Queue Full"},
    {0x30, "ACA Active"},
};

constexpr CodeRow<BYTE> SenseKeyRows[] = {
    {0, "No Sense"},
    {1, "Recovered Error"},
    {2, "Not Ready"},
    {3, "Medium Error"},
    {4, "Hardware Error"},
    {5, "Illegal Request"},
    {6, "Unit Attention"},
    {7, "Data Protect"},
    {8, "Blank Check"},
    {9, "Vendor Specific"},
    {10, "Copy Aborted"},
    {11, "Aborted Command"},
    {12, "Equal"},
    {13, "Volume Overflow"},
    {14, "Miscompare"},
};

constexpr CodeRow<BYTE> SrbStatusRows[] = {
    {0x00, "Pending"},
    {0x01, "Success"},
    {0x02, "Aborted"},
    {0x03, "Abort Failed"},
    {0x04, "Error"},
    {0x05, "Busy"},
    {0x06, "Invalid Request"},
    {0x07, "Invalid Path ID"},
    {0x08, "No Device"},
    {0x09, "Timeout"},
    {0x0A, "Selection Timeout"},
    {0x0B, "Command Timeout"},
    {0x0D, "Message Rejected"},
    {0x0E, "Bus Reset"},
    {0x0F, "Parity Error"},
    {0x10, "Request Sense Failed"},
    {0x11, "No HBA"},
    {0x12, "Data Overrun"},
    {0x13, "Unexpected Bus Free"},
    {0x14, "Phase Sequence Failure"},
    {0x15, "Bad SRB Block Length"},
    {0x16, "Request Flushed"},
    {0x20, "Invalid LUN"},
    {0x21, "Invalid Target ID"},
    {0x22, "Bad Function"},
    {0x23, "Error Recovery"},
};

// A row inserted out of key order, in one of the three tables, stops the build here. Add new codes
// at their sorted place, not at the end.
static_assert(KeysAscend(ScsiStatusRows) && KeysAscend(SenseKeyRows) && KeysAscend(SrbStatusRows));
// Being constinit, the tables are ready before code runs at startup, so a decoder does not depend
// on the order in which source files are initialized.
constinit const CodeTable<BYTE> ScsiStatusNames(ScsiStatusRows);
constinit const CodeTable<BYTE> SenseKeyNames(SenseKeyRows);
constinit const CodeTable<BYTE> SrbStatusNames(SrbStatusRows);

// The SRB status byte carries the queue-frozen (0x40) and sense-valid (0x80) flags above its code.
constexpr BYTE SrbStatusCode = 0x3F;

// The line's one bit text: the table's name of the field's first byte, or "??".
void ShowStatusName(Xlate* line, DataField* field, const CodeTable<BYTE>& names, BYTE mask = 0xFF)
{
    // The span is empty when the field has no bytes to read. In that case, as with a missing line
    // or a failed allocation, the line is left without a bit text.
    const std::span<const BYTE> data = FieldSpan(field);
    if (!line || data.empty() || !line->AllocBTTArray(1))
        return;
    const char* text = names.Lookup(static_cast<BYTE>(data.front() & mask));
    line->bitTexts[0] = text == InvalidCodeText ? UnknownStatus : text;
}

void DecodeScsiStatus(Xlate* line, DataField* field)
{
    ShowStatusName(line, field, ScsiStatusNames);
}

void DecodeSenseKey(Xlate* line, DataField* field)
{
    ShowStatusName(line, field, SenseKeyNames);
}

void DecodeSrbStatus(Xlate* line, DataField* field)
{
    ShowStatusName(line, field, SrbStatusNames, SrbStatusCode);
}

using enum DataFieldType;
using enum Shown;

// All three driver maps use this id for their first field, and MAP_QZHFailSafeLock::idScsiData has
// to stay equal to it, since that map's line table uses the enum name.
constexpr WORD ScsiDataId = 1;

// Sizes decide the offsets: two single bytes and five words make 12 bytes, five 4-byte values
// bring it to 32, and the last 8 end it at 40. Every row is marked "no" because the lines come
// from ScsiHdrLines.
constexpr FieldRow ScsiHdrRows[] = {
    {1, "Major Function Code", uint, 1, no},
    {2, "Retry Count", uint, 1, no},
    {3, "Size of Dump Data", uint, 2, no},
    {4, "Number of Strings", uint, 2, no},
    {5, "String Offset", uint, 2, no},
    {6, "Event Category", uint, 2, no},
    {7, "Pad", uint, 2, no},
    {8, "Error Code", uint, 4, no},
    {9, "Unique Error Value", uint, 4, no},
    {10, "Final Status", uint, 4, no},
    {11, "Sequence Number", uint, 4, no},
    {12, "I/O Control Code", uint, 4, no},
    {13, "Device Offset", uint, 8, no},
};

// The pad and the error code and value come last, as the driver's tools have always shown them.
constexpr LineRow ScsiHdrLines[] = {
    {1, hex},
    {2, hex},
    {3, hex},
    {4, hex},
    {5, hex},
    {6, hex},
    {10, hex},
    {11, hex},
    {12, hex},
    {13, hex},
    {7, hex},
    {8, hex},
    {9, hex},
};

// Each map registers the line of "SCSI Data" in its own order.
constexpr FieldRow ScsiDataRow[] = {
    {ScsiDataId, "SCSI Data", map, 0, no},
};

// The count is the byte at 40, directly behind the packet part.
constexpr FieldRow LoadRows[] = {
    {2, "Count of Logical Unit Numbers", uint, 1, no},
};

constexpr LineRow LoadLines[] = {
    {ScsiDataId, dflt},
    {2, dflt},
};

// The byte at 40 is still laid out as a field but has no row in NotLoadLines, so only "SCSI Data"
// is shown.
constexpr FieldRow NotLoadRows[] = {
    {2, "Extra Byte - No Useful Info", uint, 1, no},
};

constexpr LineRow NotLoadLines[] = {
    {ScsiDataId, dflt},
};

using enum MAP_QZHFailSafeLock::FieldId;

// The four 4-byte values run from 40 to 55, the SCSI status is at 56 and the SRB status at 57. The
// 2 reserved bytes are needed to bring the qualifier to 60, and with the last one the data ends at
// 64.
constexpr FieldRow FailSafeLockRows[] = {
    {idHostBus, "Host SCSI Bus Number", uint, 4, no},
    {idHostScsiId, "Host Bus SCSI Id", uint, 4, no},
    {idHostLun, "Host Bus LUN", uint, 4, no},
    {idErrorCode, "Error Code", uint, 4, no},
    {idScsiStatus, "SCSI Status", uint, 1, no},
    {idSrbStatus, "SRB Status", uint, 1, no},
    {8, "Reserved", bytes, 2, no},
    {idAscq, "ASCQ", uint, 1, no},
    {idAsc, "ASC", uint, 1, no},
    {idSenseKey, "Sense Key", uint, 1, no},
    {12, "Reserved", bytes, 1, no},
};

// The error code first; the qualifier's line names the pair (qualifier at 60, code at 61).
constexpr LineRow FailSafeLockLines[] = {
    {idErrorCode, hex},
    {idScsiData, dflt},
    {idHostBus, dflt},
    {idHostScsiId, dflt},
    {idHostLun, dflt},
    {idScsiStatus, hex, DecodeScsiStatus},
    {idSrbStatus, hex, DecodeSrbStatus},
    {idAscq, decoder, DecodeAscqAsc},
    {idSenseKey, hex, DecodeSenseKey},
};

// The tags are chosen apart from the lines: the additional sense code has a tag of its own here,
// though on screen it appears only within the qualifier's line.
constexpr LineRow FailSafeLockTags[] = {
    {idHostBus, dflt},
    {idHostScsiId, dflt},
    {idHostLun, dflt},
    {idAscq, dflt},
    {idAsc, dflt},
    {idSenseKey, dflt},
};

// The "ASC" lines name the code and the qualifier in the byte behind it.
constexpr FieldRow SenseData1Rows[] = {
    {1, "Error Code", uint, 1, hex},
    {2, "Reserved", uint, 1, no},
    {3, "Sense Key", uint, 1, hex},
    {4, "Reserved", uint, 4, no},
    {5, "Additional Sense Length", uint, 1, dflt},
    {6, "Reserved", uint, 4, no},
    {7, "ASC", uint, 1, decoder, DecodeAscAscq},
    {8, "ASCQ", uint, 1, no},
};

// The additional sense code and its qualifier lie at 12 and 13, as in the shorter layout. The
// field unit code at 14 and the 3 bytes behind it bring the length to 18.
constexpr FieldRow SenseData2Rows[] = {
    {1, "Error Code", uint, 1, hex},
    {2, "Segment Number", uint, 1, dflt},
    {3, "Sense Key", uint, 1, hex},
    {4, "Info Bytes", bytes, 4, hex},
    {5, "Additional Sense Length", uint, 1, dflt},
    {6, "Command Specific Info", bytes, 4, hex},
    {7, "ASC", uint, 1, decoder, DecodeAscAscq},
    {8, "ASCQ", uint, 1, no},
    {9, "FRU Code", uint, 1, hex},
    {10, "Sense Key Specific", bytes, 3, hex},
};

// Ids 5 and 6, the additional length and the command-specific bytes, get lines but no tags.
constexpr LineRow SenseData2Tags[] = {
    {1, dflt},
    {2, dflt},
    {3, dflt},
    {4, dflt},
    {7, hex},
    {8, hex},
    {9, hex},
    {10, hex},
};

// "SCSI Data" and its packet child, built at once so that the driver's fields follow its 40 bytes.
bool AddScsiData(Layvex& map)
{
    // The row gives the field a size of 0, so its extent has to come from the child. The child can
    // only be attached once the field exists, hence the lookup by id after AddFields.
    const bool ok = AddFields(map, ScsiDataRow);
    NewChildMap<MAP_QZHSCSIHdr>(map.GetField(ScsiDataId), &map);
    return ok;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QZHSCSIHdr)

bool MAP_QZHSCSIHdr::DefineFields()
{
    const bool ok = AddFields(*this, ScsiHdrRows);
    SuppressHdrXlat();
    AddLines(*this, ScsiHdrLines);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QZHLoad)

bool MAP_QZHLoad::DefineFields()
{
    // This has to be the first call: fields added before it would take the packet's place at
    // offset 0.
    bool ok = AddScsiData(*this);
    ok &= AddFields(*this, LoadRows);
    AddLines(*this, LoadLines);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QZHNotLoad)

bool MAP_QZHNotLoad::DefineFields()
{
    bool ok = AddScsiData(*this);
    ok &= AddFields(*this, NotLoadRows);
    AddLines(*this, NotLoadLines);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QZHFailSafeLock)

bool MAP_QZHFailSafeLock::DefineFields()
{
    bool ok = AddScsiData(*this);
    ok &= AddFields(*this, FailSafeLockRows);
    // The table refers to fields by id, including "SCSI Data" from AddScsiData, so it follows both
    // calls that add fields.
    AddLines(*this, FailSafeLockLines);
    AddTags(*this, FailSafeLockTags);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QZHSenseData1)

bool MAP_QZHSenseData1::DefineFields()
{
    const bool ok = AddFields(*this, SenseData1Rows);
    SuppressHdrXlat();
    SuppressLastFld();
    // These tags are added one by one because three of them carry names that differ from their
    // fields' names; ids 7 and 8 pass no name.
    atag(1, dtDefault, nullptr, "QZH_Error_Code");
    atag(3, dtDefault, nullptr, "QZH_Sense_Key");
    atag(5, dtDefault, nullptr, "Additional_Sense_Len");
    atag(7, dtDefault, nullptr, nullptr);
    atag(8, dtDefault, nullptr, nullptr);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QZHSenseData2)

bool MAP_QZHSenseData2::DefineFields()
{
    const bool ok = AddFields(*this, SenseData2Rows);
    SuppressHdrXlat();
    SuppressLastFld();
    AddTags(*this, SenseData2Tags);
    return ok;
}
