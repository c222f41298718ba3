// Three 64-bit ZV5 processor registers of the halt frame's CPU area: the exception address EXC_ADDR,
// the PAL base PAL_BASE and the B-cache tag BC TAG ADDRESS, whose bits 0 to 5 print a line either way.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::Group;
using zv6::Radix;
using zv6::Value;

constexpr BitRow kInstructionMode[] = {
    {0, {6546, "Native-mode instruction"}, true},
    {0, {6547, "Palmode instruction"}},
};
constexpr BitRow kTrapNote[] = {{1, {6549, "On MCHK or arithmetic trap subtract 4 from PC ADDR"}}};
// The exception PC is the register shifted right by two.
constexpr Group kExcAddrGroups[] = {
    Bits(kInstructionMode),
    Value(0xFFFFFFFFFFFFFFFC, {6548, "Exception PC"}, Radix::Hex),
    Bits(kTrapNote),
};

constexpr Group kPalBaseGroups[] = {Value(0x00000003FFFFC000, {6625, "Palcode Base Address ="}, Radix::Hex)};

// The clear rows first, then the set rows; bit 5 says the same either way. Bits 23 to 63 add no line.
constexpr BitRow kTagBits[] = {
    {0, {6719, "Last Bcache Access Resulted in a Miss."}, true},
    {1, {6720, "Value of Parity Bit for Tag Control Status"}, true},
    {2, {6721, "Value of Tag Control Dirty Bit is Clear."}, true},
    {3, {6722, "Value of Tag Control Shared Bit is Clear."}, true},
    {4, {6723, "Value of Tag Control Valid Bit is Clear."}, true},
    {5, {6724, "Value of Parity Bit Covering Tag Store"}, true},
    {0, {6725, "External cache hit"}},
    {1, {6726, "Parity for ds and v bits"}},
    {2, {6727, "Cache block dirty"}},
    {3, {6728, "Cache block shared"}},
    {4, {6729, "Cache block valid"}},
    {5, {6730, "Value of Parity Bit Covering Tag Store"}},
    {22, {6731, "Ext cache tag addr parity bit"}},
};
// A clear row's pattern is all ones but its bit.
constexpr Group kBcTagGroups[] = {
    zv6::BitsIn(~ULONGLONG{0}, kTagBits),
    Value(0x00000000003FFFE0, {6732, "Tag address is "}, Radix::Hex),
};

}  // namespace

constexpr zv6::Register kExcAddr{.label = {6545, "EXC_ADDR"}, .width = 8, .groups = kExcAddrGroups};
constexpr zv6::Register kPalBase{.label = {6624, "PAL_BASE"}, .width = 8, .groups = kPalBaseGroups};
constexpr zv6::Register kBcTag{.label = {6718, "BC TAG ADDRESS"}, .width = 8, .groups = kBcTagGroups};

int Translate_SYS12_DEH_EXC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kExcAddr, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_PAL_BASE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kPalBase, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_BC_TAG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kBcTag, field, length, info, instance, fieldId);
}

}  // namespace halt
