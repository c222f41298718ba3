// Pellmont's own texts beyond the decoders' (the decoders' are in decoders/Zv6Texts.h): the records'
// headings and the system-bus group's name, numbered after the decoders' last text.
#pragma once

#include "port/afx/Modules.h"
#include "port/win32/WinTypes.h"

#include <cstddef>

enum : UINT {
    IDS_CPU_REGISTERS_HEADING = 7453,
    IDS_SYSTEM_REGISTERS_HEADING = 7454,
    IDS_KESTRAL_CPU_REGISTERS_HEADING = 7455,
    IDS_QKSB_SUBPACKET_GROUP = 7456,
};

// The texts above, as Pellmont's table holds them.
const ModuleString* PellmontRecordTexts(std::size_t& count);
