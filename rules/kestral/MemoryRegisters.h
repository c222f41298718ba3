// The memory module's registers that only Brannock decodes (the interleave and error registers are
// shared, in shared/ModuleRegisters.h). The failing-address registers are also read by the I/O port.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

int Translate_SYS12_QKMEM_FADR0_MS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_FADR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKMCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKMDRA(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKDDR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKDDR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKDDR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKDDR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace brannock
