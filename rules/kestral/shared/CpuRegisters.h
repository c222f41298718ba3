// The register decoders of the ZV5 CPU register block (the uncorrectable logout frame's 136 bytes) and
// the two CPU-module interrupt registers beside it: field translators of width 8 (4 for the interrupt
// registers) that add the register's value line and then its decoded lines.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

// Exception and interrupt registers.
int Translate_SYS12_ZQP_EXC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_ZQP_EXC_SUM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_ZQP_EXC_MSK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_ZQP_PAL_BASE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_ISR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_ICSR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// Cache, memory-management and external-interface registers.
int Translate_IC_PERR_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_DC_PERR_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_VA(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_MM_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_SC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SC_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_BC_TAG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMM_FIL_SYN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_EI_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_LD_LOCK_VLD(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// CPU-module interrupt mask and summary; the label ends in the instance ("QKEPINTMASK1").
int Translate_SYS12_COMM_INTRMASK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMM_INTRSUM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral
