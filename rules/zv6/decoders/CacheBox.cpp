// ZV6 cache-box registers: the address of the last ECC or parity error (C_ADDR), the cache status code
// (C_STAT) and the cache initialisation status (C_STS). The group labels' unbalanced brackets
// ("(04:00>") stand as the system prints them.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// The mask keeps bits 6 to 42. The six bits below it would only pick a byte within a 64-byte
// block, so they do not enter the printed address.
constexpr Group kCAddrGroups[] = {
    Value(0x000007FFFFFFFFC0, Str(6553, "Last ECC or Parity Error"), Radix::Decimal),
};

// Codes 7 to 10, 13 to 15, 22 to 26 and 29 to 31 add no line.
constexpr CodeRow kCStatCodes[] = {
    {0, Str(6704, "Bx00000  NO Error")},
    {1, Str(6705, "Bx00001  BC_PERR (Bcache Parity Error)")},
    {2, Str(6706, "Bx00010  DC_PERR (Duplicate Tag Parity Error)")},
    {3, Str(6707, "Bx00011  DSTREAM_MEM_ERR")},
    {4, Str(6708, "Bx00100  DSTREAM_BC_ERR")},
    {5, Str(6709, "Bx00101  DSTREAM_DC_ERR")},
    {6, Str(6710, "Bx00110  Probe Hit Single Bit Err on Bcache Read")},
    {11, Str(6711, "Bx01011  ISTREAM_MEM_ERR")},
    {12, Str(6712, "Bx01100  ISTREAM_BC_ERR")},
    {16, Str(6713, "Bx10000  Double Bit Fill Err Detected (NOT corrected)")},
    {17, Str(6714, "Bx10001  Double Bit  BC_PERR (Bcache Parity Error)")},
    {18, Str(6715, "Bx10010  Double Bit  DC_PERR (Duplicate Tag Parity Error)")},
    {19, Str(6716, "Bx10011  Double Bit  DSTREAM_MEM_ERR")},
    {20, Str(6717, "Bx10100  Double Bit  DSTREAM_BC_ERR")},
    {21, Str(6718, "Bx10101  Double Bit  DSTREAM_DC_ERR")},
    {27, Str(6719, "Bx11011  Double Bit  ISTREAM_MEM_ERR")},
    {28, Str(6720, "Bx11100  Double Bit  ISTREAM_BC_ERR")},
};
// Only the low five bits choose the row: a register value of 0x25 gives 0x25 & 0x1F = 5, the
// DSTREAM_DC_ERR line. No text is given here for codes without a row.
constexpr Group kCStatGroups[] = {Codes(0x1F, kCStatCodes, Str(6703, "Status Bits(04:00>"))};

// Apart from 0, each row is a single bit of the four, so a value with two or more bits set matches
// none of them.
constexpr CodeRow kCStsCodes[] = {
    {0, Str(6723, "Bx0000  NO Error")},
    {1, Str(6724, "Bx0001  INIT mode - Shared")},
    {2, Str(6725, "Bx0010  INIT mode - Dirty")},
    {4, Str(6726, "Bx0100  INIT mode - Valid")},
    {8, Str(6727, "Bx1000  INIT mode - Parity")},
};
// The last text serves the codes without a row. A value of 3 has both the Shared and the Dirty bit
// set, finds no row and is reported as multiple modes.
constexpr Group kCStsGroups[] = {
    Codes(0xF, kCStsCodes, Str(6722, "Status Bits(03:00>"), Str(6728, "Multiple Modes Detected")),
};

}  // namespace

// The width agrees with the 8 bytes that the CPU register records give this field.
constexpr Register kCAddr{.label = Str(6552, "C_ADDR"), .width = 8, .groups = kCAddrGroups};
constexpr Register kCStat{.label = Str(6702, "C_STAT"), .width = 8, .groups = kCStatGroups};
constexpr Register kCSts{.label = Str(6721, "C_STS"), .width = 8, .groups = kCStsGroups};

// The field id comes from the caller, built from the record's table and the part's entry, so one
// decoder serves both CPU records.
int Translate_ZV6_CPU_C_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kCAddr, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_C_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // In a pattern pass the length is the negative pass value, not 8, and it goes on to Decode
    // unchanged.
    return Decode(kCStat, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_C_STS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kCSts, field, length, info, instance, fieldId);
}

}  // namespace zv6
