// The TLV translators' shared body: a TLV of 16 bytes nominal, a tag word and a counted string (a 16-bit
// character count, then the text).
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

enum class TlvField { SystemType, OsVersion, SerialNumber, DeviceType };

inline constexpr DWORD kTlvNominalLength = 16;

// Translates the TLV at tlv the way its exported translator does for length (self-test aside): nothing
// below 16; a negative length is the pattern pass; else one text field, and success only for exactly 16.
// The text is read within bound bytes from tlv (at least the 4 bytes of the two words): up to its count,
// its first NUL or the end of bound, whichever comes first.
int TranslateTlv(TlvField field, const BYTE* tlv, DWORD length, DWORD bound, CEvtInfo& info, WORD instance);
