// QK6 error syndrome registers QKESR0 to QKESR3: the syndrome bytes SYND0 and SYND1 as hexadecimal value
// lines, then the error and data-source bits 16 to 23 and the lock bit 31 (bits 24 to 30 add no line).
// One layout for the four; each has texts of its own, in the spellings the system has always printed.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Qk6Groups.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <array>

namespace zv6 {
namespace {

// The syndromes in hexadecimal, then the flags.
constexpr std::array<Group, 3> Groups(UINT label, const std::array<BitRow, 9>& bits)
{
    const std::array<Group, 2> syndromes = Syndromes(label, Radix::Hex);
    return {syndromes[0], syndromes[1], Bits(bits)};
}

constexpr auto kEsr0Groups = Groups(kEsrLabels[0], kEsr0Bits);
constexpr auto kEsr1Groups = Groups(kEsrLabels[1], kEsr1Bits);
constexpr auto kEsr2Groups = Groups(kEsrLabels[2], kEsr2Bits);
constexpr auto kEsr3Groups = Groups(kEsrLabels[3], kEsr3Bits);

}  // namespace

constexpr Register kQkesr0{.label = Str(kEsrLabels[0], "QKESR0"), .width = 4, .groups = kEsr0Groups};
constexpr Register kQkesr1{.label = Str(kEsrLabels[1], "QKESR1"), .width = 4, .groups = kEsr1Groups};
constexpr Register kQkesr2{.label = Str(kEsrLabels[2], "QKESR2"), .width = 4, .groups = kEsr2Groups};
constexpr Register kQkesr3{.label = Str(kEsrLabels[3], "QKESR3"), .width = 4, .groups = kEsr3Groups};

int Translate_ZQP_SYS12_QK6_QKESR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkesr0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKESR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkesr1, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKESR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkesr2, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKESR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkesr3, field, length, info, instance, fieldId);
}

}  // namespace zv6
