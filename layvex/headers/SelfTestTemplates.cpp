// The templates of a failed self-test (T13) and of a memory system failure, in its three readings.
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/headers/StorageTemplates.h"
#include "layvex/headers/TemplateFamily.h"

namespace {

using namespace templatefamily;
// Declared here, the field types hide the system headers' own `uint`.
using enum DataFieldType;
using enum Shown;

// "Test Number" has no line, as the controller's tools have always shown it.
constexpr FieldRow Template13Rows[] = {
    {11, "Reserved", bytes, 27, no},
    {12, "Header Type", uint, 1, hex},
    {13, "Header Flags", uint, 1, hex},
    {14, "TE", uint, 1, hex},
    {15, "Test Number", uint, 1, no},
    {16, "Test Command", uint, 1, hex},
    {17, "Test Flags", uint, 1, hex},
    {18, "Return Code", uint, 4, hex},
    {19, "Address of Error", uint, 4, hex},
    {20, "Expected Data", uint, 4, hex},
    {21, "Actual Data", bytes, 4, hex},
    {22, "Extra Status 1", uint, 4, hex},
    {23, "Extra Status 2", uint, 4, hex},
    {24, "Extra Status 3", uint, 4, hex},
    {25, "Reserved", bytes, 20, no},
};

// The family's fields end at 77, so the first 27 reserved bytes put "Memory Address" at 104 and
// "Byte Count" at 108. The 32 reserved bytes behind them cover 112 to 143, where the TM0 reading
// has eight registers. The rows add up to 83 bytes and end the body at 160, so a new field must
// take its bytes from a reserved one.
constexpr FieldRow Template14Rows[] = {
    {11, "Reserved", bytes, 27, no},
    {12, "Memory Address", uint, 4, hex},
    {13, "Byte Count", uint, 4, dflt},
    {14, "Reserved", bytes, 32, no},
    {15, "RDR0", uint, 4, hex},
    {16, "RDR1", uint, 4, hex},
    {17, "WDR0", uint, 4, hex},
    {18, "WDR1", uint, 4, hex},
};

// 15 reserved bytes put "CHC" at 92, and 17 values of 4 bytes bring the end to 160 again. "Memory
// Address" at 104 and "RDR0" at 144 lie where the plain reading has them, but under ids 15 and 25
// instead of 12 and 15, so an id of one reading must not be used on another.
constexpr FieldRow Template14TM0Rows[] = {
    {11, "Reserved", bytes, 15, no},
    {12, "CHC", uint, 4, hex},
    {13, "CMC", uint, 4, hex},
    {14, "DSR2", uint, 4, hex},
    {15, "Memory Address", uint, 4, hex},
    {16, "Byte Count", uint, 4, dflt},
    {17, "DSR", uint, 4, hex},
    {18, "CSR", uint, 4, hex},
    {19, "DCSR", uint, 4, hex},
    {20, "DER", uint, 4, hex},
    {21, "EAR", uint, 4, hex},
    {22, "EDR", uint, 4, hex},
    {23, "ERR", uint, 4, hex},
    {24, "RSR", uint, 4, hex},
    {25, "RDR0", uint, 4, hex},
    {26, "RDR1", uint, 4, hex},
    {27, "WDR0", uint, 4, hex},
    {28, "WDR1", uint, 4, hex},
};

using enum MAP_QZHTemplate14TM1::FieldId;

// These rows start behind the 14 bytes of sense data: 6 reserved bytes lead to "RDR2" at 20 and
// "RDEAR" at 24, and 4 more to the instance code at 32 and the type at 36. The table stops at the
// type because AddThroughType takes the template number along with it.
constexpr FieldRow Template14TM1ThroughType[] = {
    {2, "Reserved", bytes, 6, no},
    {3, "RDR2", uint, 4, hex},
    {idRdear, "RDEAR", uint, 4, hex},
    {5, "Reserved", bytes, 4, no},
    {6, "Instance Code", uint, 4, hex},
    {idTemplateType, "Template Type", uint, 1, hex},
};

// "Byte Count" is shown in hex here, in decimal in the other two readings.
constexpr FieldRow Template14TM1BehindType[] = {
    {idTemplateFlags, "Template Flags", uint, 1, hex},
    {9, "Reserved", uint, 2, no},
    {10, "FXPCSR", uint, 4, hex},
    {11, "FXCSR", uint, 4, hex},
    {12, "FXCCSR", uint, 4, hex},
    {13, "Reserved", uint, 2, no},
    {14, "Controller Serial Number", bytes, 16, chars},
    {15, "Controller Software Revision", uint, 4, chars},
    {16, "Reserved", uint, 2, no},
    {17, "LUN Status", uint, 1, hex},
    {18, "Reserved", bytes, 3, no},
    {19, "FXPAEC", uint, 4, hex},
    {20, "FXCAEC", uint, 4, hex},
    {21, "FXPAEP", uint, 4, hex},
    {22, "FXCAEP", uint, 4, hex},
    {23, "CFW", uint, 4, hex},
    {24, "RRR", uint, 4, hex},
    {25, "Memory Address", uint, 4, hex},
    {26, "Byte Count", uint, 4, hex},
    {27, "PSR", uint, 4, hex},
    {28, "CSR", uint, 4, hex},
    {29, "EAR", uint, 4, hex},
    {30, "EDR1", uint, 4, hex},
    {31, "EDR0", uint, 4, hex},
    {32, "ICR", uint, 4, hex},
    {33, "IMR", uint, 4, hex},
    {34, "DID", uint, 4, hex},
    {35, "RDR0", uint, 4, hex},
    {36, "RDR1", uint, 4, hex},
    {37, "WDR0", uint, 4, hex},
    {38, "WDR1", uint, 4, hex},
};

// One number serves all three readings: they share the type byte and differ in the flags byte
// behind it.
constexpr BYTE MemoryFailure = 0x14;

}  // namespace

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate13, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate13::DefineFields()
{
    bool ok = AddFamily(*this, 0x13);
    // The &= evaluates its right side even when ok is already false, so these rows are still added
    // after a failure in the family's fields.
    ok &= AddFields(*this, Template13Rows);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate14, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate14::DefineFields()
{
    bool ok = AddFamily(*this, MemoryFailure);
    ok &= AddFields(*this, Template14Rows);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate14TM0, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate14TM0::DefineFields()
{
    bool ok = AddFamily(*this, MemoryFailure);
    ok &= AddFields(*this, Template14TM0Rows);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate14TM1, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate14TM1::DefineFields()
{
    // AddFamily does not fit here, as this reading has registers at 20, 24 and 40 to 51 and its
    // own ids for the shared fields. The three calls must stay in byte order, because each table
    // continues where the one before it ended.
    bool ok = AddSenseData<MAP_QZHSenseData1>(*this, SenseData[0]);
    ok &= AddThroughType(*this, Template14TM1ThroughType, MemoryFailure);
    ok &= AddFields(*this, Template14TM1BehindType);
    return ok;
}
