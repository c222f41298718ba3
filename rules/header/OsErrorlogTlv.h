// The type-length-value items of the OS error-log header: a 16-bit word whose bits 15-5 are the tag, a
// 16-bit data length, and the data. The extended form lists them after a count, each padded to a multiple
// of 4; the older form has three back to back without padding. The counts and lengths come from the data,
// so every TLV is checked to lie whole within the event data before it is read.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

#include <optional>

enum : WORD {
    TLV_TAG_DSR = 3,  // system type
    TLV_TAG_OS_VERSION = 4,
    TLV_TAG_OS_VERSION_TEXT = 5,  // the header's OS version text
    TLV_TAG_SERIAL_NUMBER = 6,
    TLV_TAG_DDR = 7,  // device description
};

inline constexpr DWORD kTlvHeaderLength = 4;

// One TLV of the data: where it starts and how many of its bytes there are (4 + its data length).
struct OsErrorlogTlv {
    const BYTE* start;
    DWORD extent;
};

// The first TLV of tag in the extended header's list (its count at offset 120, the list at 124). The
// list is walked only while each TLV lies whole within the data's length bytes: a TLV that runs past the
// end ends the list, so it and those after it count as absent.
std::optional<OsErrorlogTlv> FindOsErrorlogTlv(const BYTE* header, DWORD length, WORD tag);

// The TLV at offset of the data, when it lies whole within length bytes.
std::optional<OsErrorlogTlv> OsErrorlogTlvAt(const BYTE* header, DWORD length, DWORD offset);

// The text of a TLV: its data up to the first NUL or the end of the TLV.
CString OsErrorlogTlvText(const OsErrorlogTlv& tlv);

// The text of the TLV of tag, in double quotes unless it begins with one; none when the tag is absent
// or its data length is 0.
std::optional<CString> ReadOsErrorlogTlvText(const BYTE* header, DWORD length, WORD tag);
