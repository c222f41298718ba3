// The plain field forms of Brannock's translators: one line of a 32-bit value, or of a text of fixed width.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace brannock {

// A 32-bit value in hexadecimal (FIELD_NOT_PRESENT adds no line); pattern pass all ones, then zero.
int TranslateDwordField(UINT label, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// Up to width characters before the first NUL, as a text line; pattern pass one run of width letters a.
int TranslateTextField(
    UINT label, DWORD width, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace brannock
