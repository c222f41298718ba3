// The bodies of class 2 configuration subpackets, one field-replaceable unit each: its slot, its
// self-test status and its identification texts (text items), with size, base and type for memory.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_FRU_FRUStd : public Layvex {
    LAYVEX_MAP(MAP_FRU_FRUStd)
};

class MAP_FRU_FRUMem : public Layvex {
    LAYVEX_MAP(MAP_FRU_FRUMem)
};

// Laid out exactly like the standard unit.
class MAP_FRU_FRUPCI : public Layvex {
    LAYVEX_MAP(MAP_FRU_FRUPCI)
};
