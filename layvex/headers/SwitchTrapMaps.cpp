/*
 * Lays out a Fibre Channel switch trap as a two-byte header followed by at most one body.
 * MAP_Brocade builds the header child first and reads both trap types back from it; an
 * enterprise-specific trap then selects its body from a table that pairs each specific type with a
 * field and a build function. Every body map describes its own bytes through a field table. The
 * decoders attached to those fields share one routine that turns a code byte into a name, each
 * with its own text for unknown codes.
 */
#include "layvex/headers/SwitchTrapMaps.h"

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/storage/CodeTable.h"

namespace {

// The texts are the switch tools' own, "??" and "???" included.
constexpr CodeRow<BYTE> GenericTrapRows[] = {
    {0, "Cold Start"},
    {1, "Warm Start"},
    {2, "Link Down"},
    {3, "Link Up"},
    {4, "Authorization Failure"},
    {6, "Enterprise-Specific Traps"},
};
constexpr CodeRow<BYTE> SpecificTrapRows[] = {
    {0, "Generic Traps"},
    {1, "Post Failure"},
    {2, "Sensor Fault"},
    {3, "Post Status"},
    {17, "Logged Event"},
};
// Code 0 has no row in this table or in the four behind it, so a zeroed byte shows the fallback
// text of its decoder.
constexpr CodeRow<BYTE> DiagResultRows[] = {
    {1, "OK"},
    {2, "Central Memory Fault"},
    {3, "Embedded Port Fault"},
};
constexpr CodeRow<BYTE> SensorStatusRows[] = {
    {2, "Faulty"},
    {3, "Below Minimum"},
    {4, "Nominal"},
    {5, "Above Maximum"},
    {6, "Absent"},
};
constexpr CodeRow<BYTE> SensorTypeRows[] = {
    {1, "Temperature"},
    {2, "Fan"},
    {3, "Power Supply"},
};
constexpr CodeRow<BYTE> EventLevelRows[] = {
    {1, "Critical"},
    {2, "Error"},
    {3, "Warning"},
    {4, "Informational"},
    {5, "Debug"},
};
constexpr CodeRow<BYTE> PortStatusRows[] = {
    {1, "Online"},
    {2, "Offline"},
    {3, "Testing"},
    {4, "Faulty"},
};

// New rows must keep the keys ascending, or the build stops here. A new table needs its own check
// added to this list.
static_assert(KeysAscend(GenericTrapRows) && KeysAscend(SpecificTrapRows) && KeysAscend(DiagResultRows) &&
              KeysAscend(SensorStatusRows) && KeysAscend(SensorTypeRows) && KeysAscend(EventLevelRows) &&
              KeysAscend(PortStatusRows));
// Constant initialization makes the tables usable from other static initializers, whatever order
// the source files are started in.
constinit const CodeTable<BYTE> GenericTrapNames(GenericTrapRows);
constinit const CodeTable<BYTE> SpecificTrapNames(SpecificTrapRows);
constinit const CodeTable<BYTE> DiagResultNames(DiagResultRows);
constinit const CodeTable<BYTE> SensorStatusNames(SensorStatusRows);
constinit const CodeTable<BYTE> SensorTypeNames(SensorTypeRows);
constinit const CodeTable<BYTE> EventLevelNames(EventLevelRows);
constinit const CodeTable<BYTE> PortStatusNames(PortStatusRows);

constexpr char UnknownTrapType[] = "Unknown Trap Type";
constexpr char Unknown[] = "Unknown";

// The line's one bit text: the table's name of the field's byte, or `other`.
void ShowName(Xlate* line, DataField* field, const CodeTable<BYTE>& names, const char* other)
{
    // Nothing is written when the line is missing, the field has no bytes or the text slot cannot
    // be allocated. The allocation must come before the write to bitTexts[0].
    const std::span<const BYTE> data = FieldSpan(field);
    if (!line || data.empty() || !line->AllocBTTArray(1))
        return;
    // No bits are masked: the whole first byte is the key. Lookup reports a missing key as
    // InvalidCodeText, which gives way to the caller's text. A port status of 9, for example,
    // shows "Unknown".
    const char* text = names.Lookup(data.front());
    line->bitTexts[0] = text == InvalidCodeText ? other : text;
}

using enum DataFieldType;
using enum Shown;
using enum MAP_Brocade::FieldId;

// This value must match the key of "Enterprise-Specific Traps" in the generic table. For other
// generic types the specific type is not used to choose a body.
constexpr BYTE EnterpriseSpecific = 6;

constexpr FieldRow TrapHeaderRow[] = {
    {idTrapHeader, "Trap Header", map, 0, no},
};

// The body of each enterprise-specific trap that has one.
struct TrapBody {
    BYTE specificType;
    // The row is kept whole so that it can be passed to AddFields as a table of one. Its id is
    // used again to find the field for the child.
    FieldRow row;
    Layvex* (*build)(DataField* field, Layvex* parent);
};

// Gives every body class the same function signature, so that one table column can hold them all.
template <class Map>
Layvex* Build(DataField* field, Layvex* parent)
{
    return NewChildMap<Map>(field, parent);
}

constexpr TrapBody TrapBodies[] = {
    {1, {idSoftwareFault, "Software Fault", map, 0, no}, Build<MAP_swFault>},
    {2, {idSensorScreen, "Sensor Screen", map, 0, no}, Build<MAP_swSensorScn>},
    {3, {idPortScreen, "FC Port Screen", map, 0, no}, Build<MAP_swFCPortScn>},
    {11, {idEventTrap, "Event Trap", map, 0, no}, Build<MAP_swEventTrap>},
};

// The same table serves lines and tags, and its order is the display order. A body added to
// TrapBodies needs a row here as well to be shown.
constexpr LineRow BrocadeLines[] = {
    {idTrapHeader, dflt},
    {idSoftwareFault, dflt},
    {idSensorScreen, dflt},
    {idEventTrap, dflt},
    {idPortScreen, dflt},
};

// Both types are single bytes at 0 and 1, so a body starts at 2.
constexpr FieldRow TrapHeaderRows[] = {
    {MAP_TrapHeader::idGenericType, "Generic Trap Type", uint, 1, hex, DecodeGenericTrapType},
    {MAP_TrapHeader::idSpecificType, "Specific Trap Type", uint, 1, hex, DecodeSpecificTrapType},
};
constexpr LineRow TrapHeaderTags[] = {{MAP_TrapHeader::idGenericType, dflt}, {MAP_TrapHeader::idSpecificType, dflt}};

constexpr FieldRow FaultRows[] = {
    {1, "Diagnostic Result", uint, 1, hex, DecodeSwDiagResult},
};
constexpr LineRow FaultTags[] = {{1, dflt}};

// The status is at 0, the index at 1, the type at 3 and the value at 4, without padding for the
// index. The text starts at 8.
constexpr FieldRow SensorRows[] = {
    {1, "Sensor Status", uint, 1, hex, DecodeSwSensorStatus},
    {2, "Sensor Index", uint, 2, hex},
    {3, "Sensor Type", uint, 1, hex, DecodeSwSensorType},
    {4, "Sensor Value", uint, 4, hex},
    {5, "Sensor Information", string, 0, dflt},
};

// The timestamp is a string entered with size 0, so the offsets of the level, the count and the
// description cannot be read from this table.
constexpr FieldRow EventTrapRows[] = {
    {1, "Event Index", uint, 4, hex},
    {2, "Event Timestamp", string, 0, dflt},
    {3, "Event Level", uint, 1, hex, DecodeSwEventLevel},
    {4, "Event Count", uint, 4, dflt},
    {5, "Event Description", string, 0, dflt},
};

constexpr FieldRow PortRows[] = {
    {1, "Port Status", uint, 1, hex, DecodeSwPortStatus},
    {2, "Port Index", uint, 1, hex},
};

// A trap-type byte of the header, 0 when the header or the field is missing.
BYTE TrapType(Layvex* header, WORD id)
{
    // Code 0 is also a real type, "Cold Start", but it equals neither EnterpriseSpecific nor a
    // type in TrapBodies. A header that cannot be read therefore ends up without a body rather
    // than with a wrong one.
    ULONGLONG value = 0;
    return header && FieldValue(header->GetField(id), 1, value) ? static_cast<BYTE>(value) : 0;
}

}  // namespace

void DecodeGenericTrapType(Xlate* line, DataField* field)
{
    ShowName(line, field, GenericTrapNames, UnknownTrapType);
}

void DecodeSpecificTrapType(Xlate* line, DataField* field)
{
    ShowName(line, field, SpecificTrapNames, UnknownTrapType);
}

void DecodeSwDiagResult(Xlate* line, DataField* field)
{
    ShowName(line, field, DiagResultNames, "??");
}

void DecodeSwSensorStatus(Xlate* line, DataField* field)
{
    ShowName(line, field, SensorStatusNames, Unknown);
}

void DecodeSwSensorType(Xlate* line, DataField* field)
{
    ShowName(line, field, SensorTypeNames, "???");
}

void DecodeSwEventLevel(Xlate* line, DataField* field)
{
    ShowName(line, field, EventLevelNames, "???");
}

void DecodeSwPortStatus(Xlate* line, DataField* field)
{
    ShowName(line, field, PortStatusNames, Unknown);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_Brocade)

bool MAP_Brocade::DefineFields()
{
    bool ok = AddFields(*this, TrapHeaderRow);
    // The header child must exist before a body is added, both to supply the types and because the
    // body lies behind its two bytes.
    Layvex* header = NewChildMap<MAP_TrapHeader>(GetField(idTrapHeader), this);
    // The bytes 06 02 pass this test and give a "Sensor Screen" body; 02 02 is a link-down trap
    // and gets none, whatever its second byte says.
    if (header && TrapType(header, MAP_TrapHeader::idGenericType) == EnterpriseSpecific) {
        const BYTE specific = TrapType(header, MAP_TrapHeader::idSpecificType);
        // The specific types in the table are distinct, so the loop adds one body at most even
        // without a break. A type without an entry leaves just the header, and ok is not changed.
        for (const TrapBody& body : TrapBodies)
            if (body.specificType == specific) {
                ok &= AddFields(*this, {&body.row, 1});
                // The child is attached to the field by id, so the field has to be added first.
                body.build(GetField(body.row.id), this);
            }
    }
    // Lines of every body; only the one the trap has gives a line.
    AddLines(*this, BrocadeLines);
    AddTags(*this, BrocadeLines);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_TrapHeader)

bool MAP_TrapHeader::DefineFields()
{
    const bool ok = AddFields(*this, TrapHeaderRows);
    AddTags(*this, TrapHeaderTags);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_swFault)

bool MAP_swFault::DefineFields()
{
    const bool ok = AddFields(*this, FaultRows);
    AddTags(*this, FaultTags);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_swSensorScn)

bool MAP_swSensorScn::DefineFields()
{
    return AddFields(*this, SensorRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_swEventTrap)

bool MAP_swEventTrap::DefineFields()
{
    return AddFields(*this, EventTrapRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_swFCPortScn)

bool MAP_swFCPortScn::DefineFields()
{
    return AddFields(*this, PortRows);
}
