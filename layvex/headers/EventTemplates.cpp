// The templates of last fail code, failover, license, nonvolatile memory and backup battery.
#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/StorageDriverMaps.h"
#include "layvex/headers/StorageTemplates.h"
#include "layvex/headers/TemplateFamily.h"

namespace {

using namespace templatefamily;
// Declared here, the field types hide the system headers' own `uint`.
using enum DataFieldType;
using enum Shown;

constexpr WORD LastFailureParametersId = 13;
// Eight parameters of four bytes take 32 bytes, so the table covers 27 + 4 + 32 + 20 = 83 bytes,
// the same as the tables of templates 06, 11 and 12.
constexpr DWORD LastFailureParameterCount = 8;

constexpr FieldRow Template01Rows[] = {
    {11, "Reserved", bytes, 27, no},
    {12, "Last Failure Code", uint, 4, hex},
    {LastFailureParametersId, "Last Failure Parameters", uint, 4, hex},
    {14, "Reserved", bytes, 20, no},
};

// Ids 3 and 5 have no row in Template01Rows; they refer to fields that AddFamily lays.
constexpr LineRow Template01Tags[] = {
    {SenseDataId, dflt},
    {3, dflt},
    {TemplateTypeId, dflt},
    {5, dflt},
};

constexpr WORD Template04FlagsId = 7;
constexpr BYTE AffectedLunsExtended = 0x80;

constexpr FieldRow Template04ThroughType[] = {
    {2, "Reserved", bytes, 13, no},
    {3, "Failed Controller Target Number", uint, 1, dflt},
    {4, "Affected LUNs", uint, 4, hex},
    {5, "Instance Code", uint, 4, hex},
    {6, "Template Type", uint, 1, hex},
};

constexpr FieldRow Template04BehindType[] = {
    {Template04FlagsId, "Template Flags", uint, 1, hex},
    {8, "Other Controller's Serial Number", bytes, 16, chars},
    {9, "Controller Serial Number", bytes, 16, chars},
    {10, "Controller Software Revision", uint, 4, chars},
    {11, "Reserved", uint, 2, no},
    {12, "LUN Status", uint, 1, hex},
    {13, "Reserved", bytes, 27, no},
};

// Both tails cover 56 bytes, 28 + 28 here and a single 56 in Template04Tail, so the flags change
// the meaning of these bytes but not the size of the record. Id 14 exists only in the extended
// form.
constexpr FieldRow Template04ExtendedTail[] = {
    {14, "Affected LUNs Extension", bytes, 28, hex},
    {15, "Reserved", bytes, 28, no},
};

constexpr FieldRow Template04Tail[] = {
    {15, "Reserved", bytes, 56, no},
};

constexpr FieldRow Template06Rows[] = {
    {11, "Reserved", bytes, 83, no},
};

constexpr FieldRow Template11Rows[] = {
    {11, "Reserved", bytes, 27, no},
    {12, "Memory Address", uint, 4, hex},
    {13, "Byte Count", uint, 4, dflt},
    {14, "Number of Times Written", bytes, 3, dflt},
    {15, "Reserved", bytes, 45, no},
};

constexpr FieldRow Template12Rows[] = {
    {11, "Reserved", bytes, 27, no},
    {12, "Memory Address", uint, 4, hex},
    {13, "Reserved", bytes, 52, no},
};

}  // namespace

// The second argument is the test that decides whether the map works on a private copy of the
// record, as in MAP_Data.
LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate01, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate01::DefineFields()
{
    bool ok = AddFamily(*this, 0x01);
    // `&=` does not short-circuit, so the rows are still added after AddFamily has failed and the
    // failure is kept in the result.
    ok &= AddFields(*this, Template01Rows);
    // The row itself describes one four-byte parameter; the element count extends the field to all
    // eight, so the field has to be added first.
    SetFieldElements(LastFailureParametersId, LastFailureParameterCount);
    AddTags(*this, Template01Tags);
    atag(7, dtDefault, nullptr, "Ctrl_Serialnum");
    atag(8, dtDefault, nullptr, "Ctlr_Firmware_Rev");
    atag(10, dtDefault, nullptr, "LUN_Status");
    atag(12, dtDefault, nullptr, "Last_Fail_Code");
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate04, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate04::DefineFields()
{
    // This template does not go through AddFamily: its fields around the template type differ, so
    // it lays the sense data, the part up to the type and the part behind it in three steps.
    bool ok = AddSenseData<MAP_QZHSenseData1>(*this, SenseData[0]);
    ok &= AddThroughType(*this, Template04ThroughType, 0x04);
    ok &= AddFields(*this, Template04BehindType);
    ULONGLONG flags = 0;
    // The tail can be chosen only after the flags byte has been laid. Flags of 0x80 give the
    // extension and 28 reserved bytes, flags of 0x01 give 56 reserved bytes. When the flags cannot
    // be read, no tail is added and the definition reports failure.
    if (FieldValue(GetField(Template04FlagsId), 1, flags))
        ok &= AddFields(*this,
                        (flags & AffectedLunsExtended) ? std::span<const FieldRow>(Template04ExtendedTail)
                                                       : std::span<const FieldRow>(Template04Tail));
    else
        ok = false;
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate06, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate06::DefineFields()
{
    bool ok = AddFamily(*this, 0x06);
    ok &= AddFields(*this, Template06Rows);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate11, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate11::DefineFields()
{
    bool ok = AddFamily(*this, 0x11);
    ok &= AddFields(*this, Template11Rows);
    return ok;
}

LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(MAP_QZHTemplate12, templatefamily::LacksTemplateType)

bool MAP_QZHTemplate12::DefineFields()
{
    bool ok = AddFamily(*this, 0x12);
    ok &= AddFields(*this, Template12Rows);
    return ok;
}
