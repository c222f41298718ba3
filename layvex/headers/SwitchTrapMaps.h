// The traps of fibre-channel switches that the storage console records (major class 2, minor class
// 0): a two-byte header with the generic and specific trap types and, for an enterprise-specific
// trap, one of four bodies.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_Brocade : public Layvex {
    LAYVEX_MAP(MAP_Brocade)

public:
    enum FieldId : WORD {
        idTrapHeader = 1,
        idSoftwareFault = 2,
        idSensorScreen = 3,
        idEventTrap = 4,
        idPortScreen = 5,
    };
};

class MAP_TrapHeader : public Layvex {
    LAYVEX_MAP(MAP_TrapHeader)

public:
    enum FieldId : WORD { idGenericType = 1, idSpecificType = 2 };
};

class MAP_swFault : public Layvex {
    LAYVEX_MAP(MAP_swFault)
};

class MAP_swSensorScn : public Layvex {
    LAYVEX_MAP(MAP_swSensorScn)
};

class MAP_swEventTrap : public Layvex {
    LAYVEX_MAP(MAP_swEventTrap)
};

class MAP_swFCPortScn : public Layvex {
    LAYVEX_MAP(MAP_swFCPortScn)
};

// The trap lines' names of their codes, as one bit text each.
void DecodeGenericTrapType(Xlate* line, DataField* field);
void DecodeSpecificTrapType(Xlate* line, DataField* field);
void DecodeSwDiagResult(Xlate* line, DataField* field);
void DecodeSwSensorStatus(Xlate* line, DataField* field);
void DecodeSwSensorType(Xlate* line, DataField* field);
void DecodeSwEventLevel(Xlate* line, DataField* field);
void DecodeSwPortStatus(Xlate* line, DataField* field);
