// The common registers of every Kestral system-bus node (CPU module, memory module, I/O port): device
// type QKDEV, bus error QKBER, configuration QKCNR, virtual id QKVID, the four error syndrome registers
// QKESR0-3, and a CPU module's MODCONFIG. Field translators of width 4; the caller hands the field id of
// its own table.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

int Translate_SYS12_COMMON_LDEV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMMON_MODCONFIG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMMON_QKBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMMON_QKCNR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_COMMON_QKVID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// One error syndrome register, labelled "QKESR<instance>"; decode 0 gives its value line alone.
int Translate_SYS12_COMMON_QKESR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, int decode);

// The node's four error syndrome registers (16 bytes) as instances 0-3, whatever the node's instance.
// selector is the node's QKBER (taken as 0 when useSelector is 0): QKESRn is decoded only when it reports
// a data error (bits 16-18) and data syndrome n (bit 20 + n). The length is looked at only for a pattern
// pass; the caller hands 16 bytes.
int Translate_SYS12_COMMON_QKESR_0_3(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD useSelector, DWORD selector);

}  // namespace kestral
