// The SCSI command inside an array-controller event: a 12-byte command area whose one field gets the
// command-block map of its operation code.
#pragma once

#include <cstdint>

#include "layvex/framework/MapClass.h"

class CSCSICommandMap : public Layvex {
    LAYVEX_MAP(CSCSICommandMap)

public:
    enum FieldId : WORD { idPacket = 1 };

    // The map id of the command-block map built for an operation code, read as a signed byte: codes
    // above 0x5A, 0x80-0xFF among them, get the default block.
    static WORD CommandBlockMapId(std::int8_t opcode);
};
