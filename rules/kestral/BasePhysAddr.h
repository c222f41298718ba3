// The base physical address of the system-bus snapshot, also read by the PCI-adapter subpacket.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

int Translate_BASE_PHYS_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace brannock
