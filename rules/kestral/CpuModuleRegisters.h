// The CPU module's own registers that only Brannock decodes (the interrupt registers are shared, in
// shared/ModuleRegisters.h). The address error register is also read by the uncorrectable logout frame.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

int Translate_QKEPAERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_QKEPMERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_QKEPDERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace brannock
