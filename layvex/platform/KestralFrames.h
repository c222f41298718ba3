// The error frames of Kestral servers with ZV5-generation processors, behind an OS error-log header:
// the uncorrectable and correctable processor frames, the PCI adapter and I/O port error frames, and
// the 64-byte frame header that the processor frames of both generations embed.
#pragma once

#include "layvex/framework/MapClass.h"

class MAP_QKUnc : public Layvex {
    LAYVEX_MAP(MAP_QKUnc)

public:
    enum FieldId : WORD {
        idQkepHeader = 5,
        idFirstSubpacket = 59,  // the later subpackets and the padding take the ids after it
    };
};

class MAP_QKCor : public Layvex {
    LAYVEX_MAP(MAP_QKCor)

public:
    enum FieldId : WORD {
        idQkepHeader = 5,
        idQksbSubpacket = 28,
    };
};

class MAP_QKEPHdr : public Layvex {
    LAYVEX_MAP(MAP_QKEPHdr)
};

class MAP_QKPCIAErr : public Layvex {
    LAYVEX_MAP(MAP_QKPCIAErr)

public:
    enum FieldId : WORD {
        idPciaSubpacket = 5,
        idFirstSubpacket = 6,  // the second takes 7
    };
};

class MAP_QKQKIOPErr : public Layvex {
    LAYVEX_MAP(MAP_QKQKIOPErr)

public:
    enum FieldId : WORD {
        idQkiopSubpacket = 5,
        idChannelSubpacket = 6,
    };
};
