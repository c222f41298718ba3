// The bodies of class 1 configuration subpackets, one system resource each, and the two status
// elements that the power and cooling resources repeat. Every body begins with "FRU Count" and
// "FRU Offset".
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_FRU_ResSysPltfrm : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResSysPltfrm)

public:
    enum FieldId : WORD {
        idEvCount = 5,
        idFirstEnvVariable = 7,    // between the first named item (6) and the others (8-11)
        idLaterEnvVariables = 12,  // the second environment variable, the later ones count up from here
    };
};

class MAP_FRU_ResProcessor : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResProcessor)
};

class MAP_FRU_ResMemory : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResMemory)
};

class MAP_FRU_ResBusBrdg : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResBusBrdg)

public:
    enum FieldId : WORD {
        idRegisterCount = 4,
        idRegisters = 6,
    };
};

class MAP_FRU_ResPCI : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResPCI)

public:
    enum FieldId : WORD { idPciHeader = 4 };
};

class MAP_FRU_ResEISA : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResEISA)

public:
    enum FieldId : WORD {
        idEscCount = 3,
        idEscRegisters = 4,
        idPcebCount = 5,
        idPcebRegisters = 6,
    };
};

class MAP_FRU_ResCache : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResCache)
};

// Power and cooling: a 64-bit count, then that many 8-byte status elements.
class MAP_FRU_ResPower : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResPower)
};

class MAP_FRU_ResPowerSS : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResPowerSS)
};

class MAP_FRU_ResCooling : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResCooling)
};

class MAP_FRU_ResCoolingEl : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResCoolingEl)
};

class MAP_FRU_ResInitLog : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResInitLog)
};

class MAP_FRU_ResVRB : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResVRB)
};

class MAP_FRU_ResFBUS : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResFBUS)
};

class MAP_FRU_ResVME : public Layvex {
    LAYVEX_MAP(MAP_FRU_ResVME)
};
