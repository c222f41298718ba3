// The fill syndrome's two code tables: each 8-bit syndrome code names the data or check bit in error.
// The low syndrome covers data bits 0-63 and check bits C00-C07 (71 codes: data bit 3 has none), the
// high syndrome data bits 64-127 and C08-C15 (72 codes: code 213 is data bit 67).
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

struct Syndrome {
    BYTE code;
    UINT text;
};

namespace syndrome {

constexpr Syndrome Check(BYTE code, UINT bit)
{
    return {code, IDS_SYNDROME_CHECK_C00 + bit};
}
constexpr Syndrome Data(BYTE code, UINT bit)
{
    return {code, IDS_SYNDROME_DATA_000 + bit};
}

}  // namespace syndrome

inline constexpr auto kLowSyndromes = [] {
    using syndrome::Check;
    using syndrome::Data;
    return std::to_array<Syndrome>({
        Check(1, 0),   Check(2, 1),   Check(4, 2),   Check(8, 3),   Check(16, 4),  Check(32, 5),  Check(64, 6),
        Check(128, 7), Data(206, 0),  Data(203, 1),  Data(211, 2),  Data(214, 4),  Data(217, 5),  Data(218, 6),
        Data(220, 7),  Data(35, 8),   Data(37, 9),   Data(38, 10),  Data(41, 11),  Data(42, 12),  Data(44, 13),
        Data(49, 14),  Data(52, 15),  Data(14, 16),  Data(11, 17),  Data(19, 18),  Data(21, 19),  Data(22, 20),
        Data(25, 21),  Data(26, 22),  Data(28, 23),  Data(227, 24), Data(229, 25), Data(230, 26), Data(233, 27),
        Data(234, 28), Data(236, 29), Data(241, 30), Data(244, 31), Data(79, 32),  Data(74, 33),  Data(82, 34),
        Data(84, 35),  Data(87, 36),  Data(88, 37),  Data(91, 38),  Data(93, 39),  Data(162, 40), Data(164, 41),
        Data(167, 42), Data(168, 43), Data(171, 44), Data(173, 45), Data(176, 46), Data(181, 47), Data(143, 48),
        Data(138, 49), Data(146, 50), Data(148, 51), Data(151, 52), Data(152, 53), Data(155, 54), Data(157, 55),
        Data(98, 56),  Data(100, 57), Data(103, 58), Data(104, 59), Data(107, 60), Data(109, 61), Data(112, 62),
        Data(117, 63),
    });
}();
static_assert(kLowSyndromes.size() == 71);

// The low table moved up by 64 data bits and 8 check bits, and code 213.
inline constexpr auto kHighSyndromes = [] {
    std::array<Syndrome, kLowSyndromes.size() + 1> rows{};
    for (std::size_t k = 0; k < kLowSyndromes.size(); ++k) {
        const Syndrome& low = kLowSyndromes[k];
        const bool check = low.text < IDS_SYNDROME_DATA_000;
        rows[k] = {low.code, low.text + (check ? 8u : 64u)};
    }
    rows.back() = syndrome::Data(213, 64 + 3);
    return rows;
}();
static_assert(kHighSyndromes.size() == 72);

}  // namespace dunmarrow
