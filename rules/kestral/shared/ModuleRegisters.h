// The CPU-module and memory-module decoders that several rule libraries carry: the node base address
// that begins every system-bus node subpacket, the CPU module's interrupt mask and summary registers,
// and the memory module's interleave and error registers. Each has the field-translator form.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

int Translate_NODE_BASE_PHYS_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMM_INTRMASK0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMM_INTRMASK1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMM_INTRSUM0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMM_INTRSUM1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKMIR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKMEM_QKMER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral
