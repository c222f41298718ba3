#include "layvex/storage/VarrowEnvironmentEventMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/storage/VarrowEventDecoders.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow TemperatureRows[] = {
    {1, "Temperature", uint, 1, dflt},
    {2, "Pad", bytes, 3, no},
};

// The reading is in the layout, to be read by id or name, but has no line.
constexpr FieldRow IntEnvSysRows[] = {
    {1, "Device Type", uint, 1, decoder, DecodeSensorKind},
    {2, "Device", uint, 1, decoder, DecodeSensor},
    {3, "Status", uint, 1, decoder, DecodeSensorState},
    {4, "Pad", bytes, 1, no},
    {5, "Temperature/Voltage", uint, 1, no},
    {6, "Pad1", bytes, 1, no},
};

constexpr FieldRow PowerUpRows[] = {
    {1, "Month", uint, 1, dflt},
    {2, "Day", uint, 1, dflt},
    {3, "Year", uint, 1, no},
    {4, "Hours", uint, 1, dflt},
    {5, "Minutes", uint, 1, dflt},
    {6, "Seconds", uint, 1, dflt},
};

constexpr FieldRow SystemShutdownRows[] = {
    {1, "Reason", uint, 1, decoder, DecodeShutdownReason},
    {2, "Pad", bytes, 3, no},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CVarrowTemperatureEventMap)

bool CVarrowTemperatureEventMap::DefineFields()
{
    return AddFields(*this, TemperatureRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowIntEnvSysEventMap)

bool CVarrowIntEnvSysEventMap::DefineFields()
{
    return AddFields(*this, IntEnvSysRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowPowerUpEventMap)

bool CVarrowPowerUpEventMap::DefineFields()
{
    return AddFields(*this, PowerUpRows);
}

LAYVEX_MAP_CONSTRUCTORS(CVarrowSystemShutdownEventMap)

bool CVarrowSystemShutdownEventMap::DefineFields()
{
    return AddFields(*this, SystemShutdownRows);
}
