// The array controller's events about its environment and its own life: a temperature report, a
// sensor of the internal environmental system changing state, a power-up and a shutdown.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowTemperatureEventMap : public Layvex {
    LAYVEX_MAP(CVarrowTemperatureEventMap)
};

class CVarrowIntEnvSysEventMap : public Layvex {
    LAYVEX_MAP(CVarrowIntEnvSysEventMap)
};

class CVarrowPowerUpEventMap : public Layvex {
    LAYVEX_MAP(CVarrowPowerUpEventMap)
};

class CVarrowSystemShutdownEventMap : public Layvex {
    LAYVEX_MAP(CVarrowSystemShutdownEventMap)
};
