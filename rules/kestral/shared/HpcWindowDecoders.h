// The decoders of an HPC's address-window registers and device interrupt vectors. Their label carries two
// or three values (the window letter and the HPC number; or the HPC number, slot and interrupt line), so
// they build their field themselves rather than through AddILV; the decoded lines follow as free text.
// Each needs 4 bytes; a negative length runs its pattern pass; TRUE only for exactly 4.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

// The letter is shown when letterFlag is nonzero, else "*"; the instance is the HPC number.
int Translate_WMASK_A0_WIN_MASK(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter);
int Translate_WIN_BASE_A0(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter);
int Translate_TRANS_BASE_A0(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD letterFlag, char letter);

// Device vector vectorIndex (0-15: slot index / 4, line A-D by index mod 4) of HPC hpc; the HPC number is
// shown when numberFlag is nonzero, else 65535.
int Translate_DEVVEC0_SL0_INTA(
    void* field, DWORD length, CEvtInfo& info, WORD vectorIndex, DWORD fieldId, DWORD numberFlag, WORD hpc);

}  // namespace kestral
