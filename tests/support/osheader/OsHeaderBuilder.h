// OS error-log headers built byte by byte from their layout, with the frame that follows them: the one
// builder of the header-map tests and the header rules' tests, each starting from its own defaults.
#pragma once

#include "port/win32/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace oshdrtest {

using Bytes = std::vector<BYTE>;

struct Tlv {
    WORD tag;
    Bytes data;
    static Tlv Text(WORD tag, const std::string& text, bool nul = true);
};

struct ExtendedBlueprint {
    WORD majorRevision = 0;
    WORD minorRevision = 0;
    WORD softwareType = 3;
    WORD architecture = 0;
    DWORD vendorId = 0;
    ULONGLONG hwType = 12;
    DWORD logCpu = 1;
    DWORD numCpus = 4;
    WORD major = 100;
    WORD minor = 1;
    DWORD dsr = 1234;
    DWORD subtype = 0;  // the rules read its low 16 bits, the map all 32 ("Chip Type")
    std::vector<Tlv> tlvs;
    std::optional<DWORD> tlvCount;      // the count word; default the number of TLVs
    std::optional<DWORD> headerLength;  // default the end of the TLVs, at least minimumLength
    std::size_t minimumLength = 152;    // what the rules require of a header
    Bytes frame = Bytes(32, 0xF0);
};

struct OlderBlueprint {
    DWORD revision = 0;
    DWORD softwareType = 3;
    DWORD hwType = 12;
    DWORD stringCount = 0;
    DWORD subtype = 2;  // the map's "Hardware Type"
    DWORD logCpu = 2;
    DWORD build = 1381;
    WORD minor = 1;
    WORD major = 0x100;
    DWORD numCpus = 2;
    DWORD dsr = 77;
    // From offset 88: system type, OS version and system serial number, as the rules read them.
    std::vector<Tlv> tlvs = {Tlv::Text(3, "Kestral 8400"), Tlv::Text(4, "4.0"), Tlv::Text(6, "NI71500123")};
    bool padTlvs = false;                // each TLV padded to 4 bytes
    std::size_t reservedBeforeLast = 0;  // zero bytes between the last two TLVs
    std::optional<DWORD> headerLength;   // default the end of the TLVs, at least minimumLength
    std::size_t minimumLength = 152;
    Bytes frame = Bytes(32, 0xF0);
};

Bytes BuildExtended(const ExtendedBlueprint& blueprint);
Bytes BuildOlder(const OlderBlueprint& blueprint);

// The header length written into a built header.
DWORD HeaderLengthOf(const Bytes& header);

void PutWord(Bytes& bytes, std::size_t offset, WORD value);
void PutDword(Bytes& bytes, std::size_t offset, DWORD value);

}  // namespace oshdrtest
