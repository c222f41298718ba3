// The rows of I_CTL bits 23-12, which the halt library's own I_CTL decoder shares with the ZV6 decoder:
// every clear row whose bit is 0, then every set row whose bit is 1; bit 23 adds no line, bits 13, 14
// and 22 a line only when set. Texts stand as the system prints them ("Kernal").
#pragma once

#include "rules/zv6/decoders/Engine.h"

#include <array>
#include <cstddef>

namespace zv6 {

// The nineteen rows, their texts at firstId, firstId + 1, ... in row order (the final ids).
constexpr std::array<BitRow, 19> ControlBitRows(UINT firstId)
{
    struct Row {
        unsigned bit;
        bool whenClear;
        const char* text;
    };
    constexpr Row kRows[] = {
        {12, true, "PALRES Inst NOT executed in Kernal Mode"},
        {15, true, "VA_48, 43 Bit Virtual Address used"},
        {16, true, "VA_FORM_32, Bit NOT Set"},
        {17, true, "Single_Issue_L Bottom Up"},
        {18, true, "Performance Counter 0 Disabled"},
        {19, true, "Performance Counter 1 Disabled"},
        {20, true, "CALL_PAL link Reg is R27"},
        {21, true, "MCHK Check Disabled"},
        {12, false, "PALRES Inst executed in Kernal Mode"},
        {13, false, "Forced bad Icache tag parity on fill"},
        {14, false, "Forced bad Icache data parity on fill"},
        {15, false, "VA_48, 48 Bit Virtual Address used"},
        {16, false, "VA_FORM_32, Bit Set"},
        {17, false, "Single_Issue_L Top Down"},
        {18, false, "Performance Counter 0 Enabled"},
        {19, false, "Performance Counter 1 Enabled"},
        {20, false, "CALL_PAL link Reg is R23"},
        {21, false, "MCHK Check Enabled"},
        {22, false, "TB_MB_EN Set"},
    };
    std::array<BitRow, 19> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {kRows[i].bit, {static_cast<UINT>(firstId + i), kRows[i].text}, kRows[i].whenClear};
    return rows;
}

}  // namespace zv6
