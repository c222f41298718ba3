// The logout-frame fields that several rule libraries carry: the PAL code revision, the logout frame
// status, the correctable frame's external-interface address and the uncorrectable frame's CPU-module
// registers that show their value alone. Each has the field-translator form.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

int Translate_SYS12_630_PALCODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_LOGOUT_FRAME_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_630_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_QKEPMERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_QKEPDERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_QKEP_SPARE7(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral
