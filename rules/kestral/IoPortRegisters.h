// The I/O port's own registers: memory mapping, CPU interrupt mask, the ICC and IDP registers, the mailbox
// pointer and the IDP voltage margins.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

// Mapping registers 0-7 share one signature and one decoder and differ in their label. Each
// handles a four-byte register that has no bit texts.
int Translate_SYS12_QKIOP_QKMMR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR4(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR5(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR6(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_QKMMR7(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Four-byte register; the low eight bits have a line.
int Translate_SYS12_QKIOP_QKCPUMASK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Four-byte register with two two-bit codes below four flags.
int Translate_SYS12_QKIOP_ICCMSR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Four-byte register; bits 4-31 have texts or belong to coded fields.
int Translate_ICCNSE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// One flag per hose in bits 0-3.
int Translate_SYS12_QKIOP_ICCMTR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Four-byte register, the one in this group whose layout asks for decimal format.
int Translate_IDPNSE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Four-byte register with one line over the low 16 bits.
int Translate_SYS12_QKIOP_IDPVR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Laid out like ICCMTR, one flag per hose, with different texts.
int Translate_ICCWTR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Eight-byte register, so field must point to twice as much data as for the others.
int Translate_SYS12_QKIOP_QKMBPR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Voltage margin registers 0-3 are told apart by function, not by instance; each has one text, for
// bit 31.
int Translate_SYS12_QKIOP_IDPDR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_IDPDR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_IDPDR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_QKIOP_IDPDR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace brannock
