// The groups of the QK6 registers that another carrier lays out in an order of its own (the halt
// library's QKESR, TCCERR and module configuration variants): the same rows and texts, at the carrier's
// ZV6_TEXT_BASE.
#pragma once

#include "rules/zv6/decoders/Engine.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <array>

namespace zv6 {

// The error syndrome registers QKESR0 to QKESR3. A member's texts are numbered in a block from its
// label: label, SYND0, SYND1, bits 16 to 23, bit 31.
inline constexpr UINT kEsrLabels[] = {7382, 7394, 7406, 7418};

// The syndrome bytes SYND0 (bits 0-7) and SYND1 (bits 8-15) of the member labelled label.
constexpr std::array<Group, 2> Syndromes(UINT label, Radix radix)
{
    // The ids follow from the label, so label must be one of kEsrLabels. SYND1 is shifted down:
    // 0x3400 prints as 0x34 in hexadecimal. The caller picks the radix, as carriers may differ in
    // it.
    return {Value(0x000000FF, Str(label + 1, "SYND0"), radix), Value(0x0000FF00, Str(label + 2, "SYND1"), radix)};
}

// The first eight texts belong to bits 16 to 23 in order and the ninth to bit 31. Their order is
// therefore part of the meaning.
constexpr std::array<BitRow, 9> ErrorBits(UINT label, const std::array<const char*, 9>& texts)
{
    std::array<BitRow, 9> rows{};
    // The index is unsigned because the braces of BitRow reject a narrowing conversion from int.
    for (unsigned i = 0; i < 8; ++i)
        rows[i] = {16 + i, Str(label + 3 + i, texts[i])};
    // Bit 31 lies outside the run, but its id continues it: for label 7382 the bits use 7385 to
    // 7392 and this row 7393, right before the next label, 7394.
    rows[8] = {31, Str(label + 11, texts[8])};
    return rows;
}

// Each member has its own array because ids and some spellings differ; sharing one would change
// the printed text.
inline constexpr auto kEsr0Bits = ErrorBits(kEsrLabels[0],
                                            {"Transmitter During Error",
                                             "Transmit Check Error",
                                             "Data Valid Transmit Check Error",
                                             "Uncorrectable ECC Error",
                                             "Correctable ECC Error During Write",
                                             "Correctable ECC Error During Read",
                                             "CPU0 Sourced Data",
                                             "CPU1 Sourced Data",
                                             "LOCK On First Error"});
inline constexpr auto kEsr1Bits = ErrorBits(kEsrLabels[1],
                                            {"Transmitter During Error",
                                             "Transmit Check Error",
                                             "Data Valid TRANSMIT CHECK ERROR",
                                             "Uncorrectable ECC Error",
                                             "Correctable ECC Error Durring Write",
                                             "Correctable ECC Error Durring Read",
                                             "CPU0 Sourced Data",
                                             "CPU1 Sourced Data",
                                             "LOCK On First Error"});
// The spellings are output, so they stay as they are; the ids run from 7409 to 7417.
inline constexpr auto kEsr2Bits = ErrorBits(kEsrLabels[2],
                                            {"Transmitter During Error",
                                             "Transmit Check Error",
                                             "Data Valid Transmit Check Error",
                                             "Uncorrectable ECC Error",
                                             "Correctable ECC Error Durring Write",
                                             "Correctable ECC Eeeor Durring Read",
                                             "CPU0 Sourced Data",
                                             "CPU1 Sourced Data",
                                             "LOCK on first Error"});
inline constexpr auto kEsr3Bits = ErrorBits(kEsrLabels[3],
                                            {"Transmitter Durring Error",
                                             "Transmit Check Error",
                                             "Data Valid Transmit Check Error",
                                             "Uncorrectable ECC Error",
                                             "Correctable ECC Error Durring Write",
                                             "Correctable ECC Error Durring Read",
                                             "CPU0 Sourced Data",
                                             "CPU1 Sourced Data",
                                             "LOCK ON FIRST ERROR"});

// Bit 15 and bits 20 to 31 add no line.
inline constexpr BitRow kTccFaults[] = {
    {8, Str(6990, "FAULT Asserted")},
    {9, Str(6991, "P0 Fatal MMRE")},
    {10, Str(6992, "P1 Fatal MMRE")},
    {11, Str(6993, "P0 MMRE")},
    {12, Str(6994, "P1 MMRE")},
    {13, Str(6995, "CSR_WR_NXM")},
    {14, Str(6996, "CSR_XACTION_ERR")},
};
// Bits 0 to 5. With kTccFaults on 8 to 14 and kTccReadErrors on 6 and 7, the three tables cover
// bits 0 to 14 without overlap, and a carrier can order and label each on its own.
inline constexpr BitRow kTccTimeouts[] = {
    {0, Str(6997, "P0 QKMBPR Time Out")},
    {1, Str(6998, "P1 QKMBPR Time Out")},
    {2, Str(6999, "DTPE0")},
    {3, Str(7000, "DTPE1")},
    {4, Str(7001, "SYSDERR")},
    {5, Str(7002, "SYSFAULT")},
};
inline constexpr BitRow kTccReadErrors[] = {
    {6, Str(7004, "WSPC_RD_ERROR_CPU0")},
    {7, Str(7005, "WSPC_RD_ERROR_CPU1")},
};

// QKMODCONFIG0; bits 29 to 31 add no line.
inline constexpr BitRow kIgnored[] = {{0, Str(6971, "QKSB is Ignored")}};
// The group label is repeated before each line, so 0x6 adds two lines, for FDE 0 and FDE 1.
// Trailing blanks are part of the texts.
inline constexpr BitRow kForcedErrorBits[] = {
    {1, Str(7233, "FDE 0 ")},
    {2, Str(7234, "FDE 1 ")},
    {3, Str(7235, "ZV6 UDE ")},
    {4, Str(7236, "ZV6 CRDE")},
};
inline constexpr BitRow kDmDelays[] = {
    {5, Str(7237, "DM Delayed IN   ")},
    {6, Str(7238, "DM Delayed OUT  ")},
};
// Bits 10 to 19. Bits 7 to 9, just below, are no switches but a 3-bit number, printed by a value
// group.
inline constexpr BitRow kConfig0Switches[] = {
    {10, Str(7240, "MMRE_DISABLE ")},
    {11, Str(7241, "ENABLE Fast Fills")},
    {12, Str(7242, "Delay A")},
    {13, Str(7243, "Disable Illegal CSR")},
    {14, Str(7244, "Enable Slow Writes")},
    {15, Str(7245, "Assert Fault")},
    {16, Str(7246, "DTAG PE Enable ")},
    {17, Str(7247, "DTAG0 Disable")},
    {18, Str(7248, "DTAG1 Disable")},
    {19, Str(7249, "Disable WRAP")},
};
// All eight codes of bits 22 to 20 are listed: 0x00300000 prints "BQ_MAX_ENTRIES 3", and 0 prints
// "NO Limit".
inline constexpr auto kBqLimits = CodeRun(Id(7251), {"NO Limit", "1", "2", "3", "4", "5", "6", "7"});
// Codes 0 and 1 share a text but not an id, so both rows are needed. 0x01000000 gives code 2, 8MB.
inline constexpr auto kBcacheSizes =
    CodeRun(Id(7259), {"Bcache Size = 4MB", "Bcache Size = 4MB", "Bcache Size = 8MB", "Bcache Size = 16MB"});
// Codes 0 to 5, 10, 11, 14 and 15 add no line. Code 13 pairs with 12 as 7 with 6 and 9 with 8.
inline constexpr CodeRow kForcedErrorTargets[] = {
    {6, Str(7264, "Forced Error on CPU0 Fill")},
    {7, Str(7265, "Forced Error on CPU1 Fill")},
    {8, Str(7266, "Forced Error on CPU0 Victim")},
    {9, Str(7267, "Forced Error on CPU1 Victim")},
    {12, Str(7268, "Forced Error on CPU0 Probe")},
    {13, Str(7269, "Forced Error on CPU1 Probe")},
};
// The groups run from bit 0 up to bit 28, and their order is the order of the lines. 0x18000000
// gives target code 12, "Forced Error on CPU0 Probe". The all-set pattern of the cache size equals
// its code 3, so the pass places 0x01800000 twice; dropping one changes the sequence of calls.
inline constexpr Group kConfig0Groups[] = {
    Bits(kIgnored),
    Bits(kForcedErrorBits, Str(7232, "Forced Error Bits:       ")),  // seven trailing blanks
    Bits(kDmDelays),
    Value(0x00000380, Str(6965, "DPQ_MAX_ENTRIES"), Radix::Hex),
    Bits(kConfig0Switches),
    Codes(0x00700000, kBqLimits, Str(7250, "BQ_MAX_ENTRIES")),
    WithAllSetPattern(Codes(0x01800000, kBcacheSizes)),
    Codes(0x1E000000, kForcedErrorTargets),
};

// QKMODCONFIG1; bits 27 to 31 add no line.
inline constexpr BitRow kOvertake[] = {{0, Str(7271, "Overtake Enabled")}};
inline constexpr auto kP0Lines =
    CodeRun(Id(7273), {"Line 0", "Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6", "Line 7"});
// The same texts as for P0, under ids of their own, for bits 6 to 4.
inline constexpr auto kP1Lines =
    CodeRun(Id(7290), {"Line 0", "Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6", "Line 7"});
// The pattern pass runs the codes 0 to 15 through each 3-bit request-id field: its low three bits land.
inline constexpr ULONGLONG kRequestIdPatterns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// Bits 8 and 7: 0x100 gives code 2, the 2**10 text. The four rows fill the field, so one line is
// added for any value.
inline constexpr auto kRetryCounts = CodeRun(Id(7307),
                                             {"Never",
                                              "2**8  Retries - 1.5us on idle system (min)",
                                              "2**10 Retries - 6.0us on idle system (min)",
                                              "2**13 Retries - 0.5us on idle system (min)"});
inline constexpr BitRow kRequestDisables[] = {
    {9, Str(7311, "FAULT Disabled on QKSB")},
    {10, Str(7312, "FASTPATH REQ Disabled")},
    {11, Str(7313, "P0 REQ Disabled")},
    {12, Str(7314, "P1 REQ Disabled")},
};
// Each text starts with a blank and the label join adds another, so two blanks stand before the
// digit.
inline constexpr auto kProbeNumbers = CodeRun(Id(7316), {" 0", " 1", " 2", " 3"});
// Bits 15 and 16 always print one of two texts each: the texts for clear switches come first.
inline constexpr BitRow kConfig1Switches[] = {
    {15, Str(7320, "TCB Fast Path Enabled"), true},
    {16, Str(7321, "DM_DSLB_PRIO - Fills, probes, Victims or WRIO"), true},
    {15, Str(7322, "TCB Fast Path Disabled")},
    {16, Str(7323, "DM_DSLB_PRIO - Probes, fills, Victimen or WRIO")},
    {17, Str(7324, "DISABLE_VIC_SKIP")},
    {18, Str(7325, "FORCE_SQ")},
    {19, Str(7326, "WSPC_ERROR_EN")},
    {20, Str(7327, "EN_FST_VQ")},
    {21, Str(7328, "EN_FST_PRQ")},
    {22, Str(7329, "EN_BUS_WRITE_VALID")},
    {23, Str(7330, "EN_FST_WRITES")},
    {24, Str(7331, "FORCE_SHARED")},
    {25, Str(7332, "DIS_VQRBCTL")},
    {26, Str(7333, "EN_SCR_SIZING - Enables QKSB Bus sizing")},
};
inline constexpr Group kConfig1Groups[] = {
    Bits(kOvertake),
    WithPatternCodes(Codes(0x0000000E, kP0Lines, Str(6988, "P0 Reqest ID:            ")), kRequestIdPatterns),
    WithPatternCodes(Codes(0x00000070, kP1Lines, Str(6987, "P1 Reqest ID:            ")), kRequestIdPatterns),
    Codes(0x00000180, kRetryCounts, Str(7306, "QKMBPR_RETRY_Count")),
    Bits(kRequestDisables),
    Codes(0x00006000, kProbeNumbers, Str(7315, "DISABLE PROBE Number")),
    Bits(kConfig1Switches),
};

}  // namespace zv6
