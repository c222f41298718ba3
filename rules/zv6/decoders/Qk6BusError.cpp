// QK6 bus error register QKBER: one group of single bits over the whole register. The texts keep the
// spellings the system has always printed ("Adderss", "Sybdrome").
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// Bits 3 and 11 to 15 add no line.
constexpr BitRow kQkberBits[] = {
    {0, Str(6794, "Adderss Transmit Check Error")},
    {1, Str(6795, "Address Parity Error")},
    {2, Str(6796, "Bank Busy Violation Error")},
    {4, Str(6797, "No Acknowledge Error")},
    {5, Str(6798, "Request Transmit Check Error")},
    {6, Str(6799, "Acknowledge Transmit Check Error")},
    {7, Str(6800, "Memory Mapping Register Error")},
    {8, Str(6801, "FATAL No Acknowledge Error")},
    {9, Str(6802, "Request Deassertion Error")},
    {10, Str(6803, "Address Transmitter During Error")},
    {16, Str(6804, "Uncorrectable Data Error")},
    {17, Str(6805, "Correctable Write Data Error")},
    {18, Str(6806, "Correctable Read Data Error")},
    {19, Str(6807, "Multiple Corr Write Single Bit Errors")},
    {20, Str(6808, "Data Sybdrome 0")},
    {21, Str(6809, "Data Syndrome 1")},
    {22, Str(6810, "Data Syndrome 2")},
    {23, Str(6811, "Data Syndrome 3")},
    {24, Str(6812, "Data Transmitter During Error")},
    {25, Str(6813, "Fatal Data Transmit Check Error")},
    {26, Str(6814, "Unexpected Ack Error")},
    {27, Str(6815, "Address Bus Transmit Check Error")},
    {28, Str(6816, "Data Control Transmit Check Error")},
    {29, Str(6817, "Sequence Error")},
    {30, Str(6818, "Data Status Error")},
    {31, Str(6819, "Data Timeout")},
};
// Bits derives the mask from the rows, 0xFFFF07F7 here, so a new row needs no mask change. Lines
// follow row order: 0x00010002 adds "Address Parity Error" and then "Uncorrectable Data Error".
constexpr Group kQkberGroups[] = {Bits(kQkberBits)};

}  // namespace

// The pattern pass makes 28 patterns: all ones, zero and one for each of the 26 rows. A set bit
// without a row still shows in the label line, which prints the whole value in hexadecimal.
constexpr Register kQkber{.label = Str(6793, "QKBER"), .width = 4, .groups = kQkberGroups};

// Returns nonzero only for a length of exactly 4 with the label line and all due bit lines added;
// a failure leaves the earlier lines in place.
int Translate_ZQP_SYS12_QK6_QKBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkber, field, length, info, instance, fieldId);
}

}  // namespace zv6
