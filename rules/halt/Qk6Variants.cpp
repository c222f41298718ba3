// Tessaly's variants of four QK6 system-register decoders, built from the ZV6 decoders' own groups and
// texts: QKESR0 to QKESR3 print their flags before the syndromes (QKESR1 to QKESR3 in decimal, QKESR1 with
// one text of its own), TCCERR names its revision line, and QKMODCONFIG0 and QKMODCONFIG1 take their
// groups in another order.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"
#include "rules/halt/TessalyStrings.h"
#include "rules/zv6/decoders/Qk6Groups.h"

#include <array>
#include <cstddef>
#include <span>

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::Group;
using zv6::Radix;

// The flags first, then the two syndrome bytes.
constexpr std::array<Group, 3> EsrGroups(UINT label, std::span<const BitRow> flags, Radix radix)
{
    const std::array<Group, 2> syndromes = zv6::Syndromes(label, radix);
    return {Bits(flags), syndromes[0], syndromes[1]};
}

// Bit 18 of QKESR1 in Tessaly's wording; the row's third place.
constexpr auto kEsr1Flags = [] {
    std::array<BitRow, 9> rows = zv6::kEsr1Bits;
    rows[2].text = {IDS_QKESR1_DATA_VALID_CHECK, "Data Valid Transmit Check Error"};
    return rows;
}();

constexpr auto kEsr0Groups = EsrGroups(zv6::kEsrLabels[0], zv6::kEsr0Bits, Radix::Hex);
constexpr auto kEsr1Groups = EsrGroups(zv6::kEsrLabels[1], kEsr1Flags, Radix::Decimal);
constexpr auto kEsr2Groups = EsrGroups(zv6::kEsrLabels[2], zv6::kEsr2Bits, Radix::Decimal);
constexpr auto kEsr3Groups = EsrGroups(zv6::kEsrLabels[3], zv6::kEsr3Bits, Radix::Decimal);

constexpr Group kTccGroups[] = {
    Bits(zv6::kTccFaults),
    Bits(zv6::kTccTimeouts),
    zv6::Value(0x000F0000, {IDS_TCC_CHIP_REVISION, "TCC Chip Revision"}, Radix::Hex),
    Bits(zv6::kTccReadErrors),
};

// The ZV6 decoder's groups, taken in order.
template <std::size_t N>
constexpr std::array<Group, N> Reordered(std::span<const Group> groups, const std::array<std::size_t, N>& order)
{
    std::array<Group, N> reordered{};
    for (std::size_t i = 0; i < N; ++i)
        reordered[i] = groups[order[i]];
    return reordered;
}

// B-cache size, switches, BQ limit, DM delays, DPQ limit, forced-error target, forced-error bits, QKSB.
constexpr auto kConfig0Groups = Reordered<8>(zv6::kConfig0Groups, {6, 4, 5, 2, 3, 7, 1, 0});
// Request disables, probe number, overtake, P1 then P0 request id, switches, retry count.
constexpr auto kConfig1Groups = Reordered<7>(zv6::kConfig1Groups, {4, 5, 0, 2, 1, 6, 3});

}  // namespace

constexpr zv6::Register kQkesr0{.label = zv6::Str(zv6::kEsrLabels[0], "QKESR0"), .width = 4, .groups = kEsr0Groups};
constexpr zv6::Register kQkesr1{.label = zv6::Str(zv6::kEsrLabels[1], "QKESR1"), .width = 4, .groups = kEsr1Groups};
constexpr zv6::Register kQkesr2{.label = zv6::Str(zv6::kEsrLabels[2], "QKESR2"), .width = 4, .groups = kEsr2Groups};
constexpr zv6::Register kQkesr3{.label = zv6::Str(zv6::kEsrLabels[3], "QKESR3"), .width = 4, .groups = kEsr3Groups};
constexpr zv6::Register kTccerr{.label = zv6::Str(6989, "TCCERR"), .width = 4, .groups = kTccGroups};
constexpr zv6::Register kQkmodconfig0{.label = zv6::Str(6945, "QKMODCONFIG0"), .width = 4, .groups = kConfig0Groups};
constexpr zv6::Register kQkmodconfig1{.label = zv6::Str(6972, "QKMODCONFIG1"), .width = 4, .groups = kConfig1Groups};

int Translate_ZQP_SYS12_QK6_QKESR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesr0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKESR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesr1, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKESR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesr2, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKESR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesr3, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_TCCERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kTccerr, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKMODCONFIG0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkmodconfig0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKMODCONFIG1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkmodconfig1, field, length, info, instance, fieldId);
}

}  // namespace halt
