// Tessaly's decoder of the ZV6 instruction-box control register I_CTL: the ZV6 decoder's block of bits
// 23-12, around it its own layout (stream-buffer code in bits 9-8, PAL shadow code in bits 7-6, the two
// branch-prediction switches of bits 11-10) and its own processor table. The texts keep their spellings
// exactly ("fullly", no closing bracket).
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"
#include "rules/zv6/decoders/ControlRows.h"

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::CodeRow;
using zv6::Codes;
using zv6::Group;
using zv6::Radix;
using zv6::Value;

// The ZV6 decoder's rows of bits 23-12, in Tessaly's numbers.
constexpr auto kControlBits = zv6::ControlBitRows(8773);

// Code 0 and codes above 15 are not recognised.
constexpr CodeRow kProcessors[] = {
    {1, {8793, "ZV6 - Pass 2.1 (NOT fullly supported"}},
    {2, {8794, "ZV6 - Pass 2.2 (NOT fullly supported"}},
    {3, {8795, "ZV6 - Pass 2.3"}},
    {4, {8796, "ZV6 - Pass 3.0"}},
    {5, {8797, "ZV6 - Pass 3.1"}},
    {6, {8798, "ZV6 - Pass 3.2"}},
    {7, {8799, "ZV6 - Pass 3.3"}},
    {8, {8800, "ZV6 - Pass 3.4"}},
    {9, {8801, "ZV6 - Pass 3.5"}},
    {10, {8802, "ZV6 - Pass 3.6"}},
    {11, {8803, "ZV6 - Pass 3.7"}},
    {12, {8804, "ZV6 - Pass 3.8"}},
    {13, {8805, "ZV6 - Pass 3.9"}},
    {14, {8806, "ZV6 - Pass 3.10"}},
    {15, {8807, "ZV6 - Pass 3.11"}},
};

constexpr auto kStreamBuffer = zv6::CodeRun(8811, {"Only Demand Requests Launched", "1.", "2.", "3."});
// Two lines for every value, each after the group label: the clear rows, then the set rows.
constexpr BitRow kBranchPrediction[] = {
    {10, {8816, "DBP based on state of chooser"}, true},
    {11, {8817, "Branches chosen"}, true},
    {10, {8818, "DBP based on local history"}},
    {11, {8819, "Branches based on predicted fallthrough"}},
};
// Code 3 adds no line.
constexpr auto kPalShadow = zv6::CodeRun(8821,
                                         {"System Perf Cnt Dsb",
                                          "R8-R11 and R24-R27 are PALcode Shadow Regs",
                                          "R4-R7  and R20-R23 are PALcode Shadow Regs"});
constexpr auto kPerformanceCounter =
    zv6::CodeRun(8824, {"System Performance Counter Dsb", "System Performance Counter Enb"});

constexpr Group kIctlGroups[] = {
    Value(0xFFFF000000000000, {8771, "VPTB Bits<63:48>"}, Radix::Decimal),
    Value(0x0000FFFFC0000000, {8772, "VPTB Bits<47:30>"}, Radix::Decimal),
    zv6::BitsIn(0x0000000000FFF000, kControlBits),
    Codes(0x000000003F000000, kProcessors, {8792, "Processor ID"}, {8808, "NOT Recognized"}),
    Value(0x0000000000000006, {8809, "Icache Set enabled"}, Radix::Decimal),
    Codes(0x0000000000000300, kStreamBuffer, {8810, "I-Stream Buffer Enable"}),
    Bits(kBranchPrediction, {8815, "I-Stream Buffer Enable"}),
    Codes(0x00000000000000C0, kPalShadow, {8820, "PAL Code Shadow Regs"}),
    Codes(0x0000000000000001, kPerformanceCounter),
    Value(0x0000000000000038, {8826, "Super page Mode Bits"}, Radix::Decimal),
};

}  // namespace

constexpr zv6::Register kIctl{.label = {8770, "I_CTL"}, .width = 8, .groups = kIctlGroups};

int Translate_DEH_ZV6_CPU_I_CTL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kIctl, field, length, info, instance, fieldId);
}

}  // namespace halt
