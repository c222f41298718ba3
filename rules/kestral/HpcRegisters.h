// The decoders of the HPC status block's control and error registers (HpcRegisters.cpp), and the two
// registers of the PCI adapter itself that the PCI-adapter subpacket hands to the same kind of decoder.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

// The eight registers of a status block in offset order (0-7), then the error interrupt vector (8).
inline constexpr unsigned kHpcRegisterCount = 9;
int TranslateHpcRegister(unsigned index, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

int TranslatePciaSlotPresent(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int TranslateSubpacketType(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace brannock
