// The 32 registers of the PAL temporaries block: PAL shadow registers 0-7, then PAL temporaries 0-23,
// each an unsigned 64-bit field shown in hexadecimal under its own label.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

inline constexpr unsigned kPalRegisterCount = 32;

// Register index (0-31) at field; the length conventions of a field translator of width 8.
int TranslatePalRegister(unsigned index, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral
