// Brannock's own field translators of the error entries and logout frames (the ones other libraries
// carry too are in shared/LogoutFields.h).
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

int Translate_SYS12_660_PALCODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_CA_W_ZQP_BYTE_CNT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_CA_L_ZQP_PROC_OFFSET(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_CA_L_ZQP_SYS_OFFSET(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_MCHK_REASON(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_CA_L_ZQP_FRAME_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_WHAMI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_MISCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_CORR_LOGOUT_FRAME_DOFCnt(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_QKEPWERR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_SYS12_660_QKEPWERR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Write error registers 1 (CPU 0) and 3 (CPU 1): with decode nonzero, also the window-space address made
// of the register and its partner (register 0 or 2, four bytes that the caller holds).
int Translate_SYS12_660_QKEPWERR1(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, int decode, const void* partner);
int Translate_SYS12_660_QKEPWERR3(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, int decode, const void* partner);

}  // namespace brannock
