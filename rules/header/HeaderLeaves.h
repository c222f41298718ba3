// The field leaves of the OS error-log header: field translators of one header value each, with the
// toolkit's length conventions. A leaf fails below its width; in the pattern pass (negative length) it
// translates all ones and zero (the operating system also its codes) without reading field; otherwise it
// succeeds when its fields were added and the length equals its width.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

// 32-bit values, shown in decimal.
int TranslateOperatingSystem(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance);
int TranslateLogCpuNumber(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance);
int TranslateOsBuildNumber(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance);
int TranslateNumCpus(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance);
int TranslateDsrNumber(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance);

// 16-bit classes; the minor class is decoded by the major class that the header hands it.
int TranslateMajorClass(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance);
int TranslateMinorClass(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance, WORD majorClass);
