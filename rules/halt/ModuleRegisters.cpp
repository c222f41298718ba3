// The CPU-module registers of ZV5-generation Kestral systems that the halt frames copy: the address
// error register QKEPAERR and the module configuration register MODCONFIG, whose label and numeric
// sub-fields print in decimal.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::Codes;
using zv6::Group;
using zv6::Radix;
using zv6::Value;

// Bits 19, 20 and 23 to 31 add no line; the second design revision needs both its bits.
constexpr BitRow kAddressErrors[] = {
    {0, {7059, "ZV5 TO MMG PARITY ERROR fROM CPU 0"}},
    {1, {7060, "ZV5 TO MMG PARITY ERROR FROM CPU 1"}},
    {2, {7061, "MMG TO ADG PARITY ERROR FROM CPU 0"}},
    {3, {7062, "MMG TO ADG PARITY ERROR FROM CPU 1"}},
    {4, {7063, "DUPLICATE TAG DATA PARITY ERROR"}},
    {5, {7064, "DUPLICATE TAG STATUS PARITY ERROR"}},
    {6, {7065, "DIGA TO ADG CSR PARITY ERROR"}},
    {7, {7066, "QKSB_DATA_ERROR ASSERTED IN SYSTEM"}},
    {8, {7067, "QKSB_FAULT ASSERTED IN SYSTEM"}},
    {9, {7068, "WINDOW SPACE READ ERROR - CPU 0"}},
    {10, {7069, "WINDOW SPACE READ ERROR - CPU 1"}},
    {11, {7070, "ZV5 IBOX TIMEOUT - CPU 0"}},
    {12, {7071, "ZV5 IBOX TIMEOUT - CPU 1"}},
    {13, {7072, "WINDOW SPACE READ PENDING FROM CPU 0"}},
    {14, {7073, "WINDOW SPACE READ PENDING FROM CPU 1"}},
    {15, {7074, "CSR WRITE NON-EXISTENT MEMORY"}},
    {16, {7075, "CPU0 NO_ACK"}},
    {17, {7076, "CPU1 NO_ACK"}},
    {18, {7077, "First ADG Design:  Rev F"}},
};
constexpr Group kQkepaerrGroups[] = {
    Bits(kAddressErrors),
    zv6::AllOnes(0x00600000, {7078, "Second ADG Design:  Rev A"}),
};

// Every size code has a text; the heading's trailing blank and the line's own make two.
constexpr auto kBcacheSizes = zv6::CodeRun(7081, {"1 MB", "4 MB", "16 MB", "Bcache Size = 4MB"});
constexpr BitRow kModuleSwitches[] = {
    {0, {7087, "CPU 0 is Disabled"}},
    {1, {7088, "CPU 1 is Disabled"}},
    {4, {7089, "Lockout Enable"}},
    {5, {7090, "Reflective Memory Threshhold Size"}},
    {16, {7091, "Command Piping To ZV5 Disabled"}},
    {17, {7092, "Command Piping From ZV5 Disabled"}},
    {18, {7093, "QKSB_FAULT Signal Disabled"}},
};
// The value names end in a blank, so a second one stands before the number. Bits 19 to 31 add no line.
constexpr Group kModconfigGroups[] = {
    Codes(0x0000000C, kBcacheSizes, {7080, "Bcache Size: "}),
    Value(0x000003C0, {7085, "Bcache Idle Cycles Before Fill "}, Radix::Decimal),
    Value(0x0000E000, {7086, "Max Bus Queue Entries "}, Radix::Decimal),
    Bits(kModuleSwitches),
    Value(0x00001C00, {7094, "Max Command Queue Entries "}, Radix::Decimal),
};

}  // namespace

constexpr zv6::Register kQkepaerr{.label = {7058, "QKEPAERR"}, .width = 4, .groups = kQkepaerrGroups};
constexpr zv6::Register kModconfig{
    .label = {7079, "MODCONFIG"}, .width = 4, .labelRadix = Radix::Decimal, .groups = kModconfigGroups};

int Translate_SYS12_DEH_QKEPAERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkepaerr, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_MODCONFIG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kModconfig, field, length, info, instance, fieldId);
}

}  // namespace halt
