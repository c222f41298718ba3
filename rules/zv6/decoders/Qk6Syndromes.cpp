// QK6 error syndrome registers QKESR0 to QKESR3: the syndrome bytes SYND0 and SYND1 as hexadecimal value
// lines, then the error and data-source bits 16 to 23 and the lock bit 31 (bits 24 to 30 add no line).
// One layout for the four; each has texts of its own, in the spellings the system has always printed.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <array>

namespace zv6 {
namespace {

// A member's texts are numbered in a block: label, SYND0, SYND1, bits 16 to 23, bit 31.
constexpr std::array<BitRow, 9> ErrorBits(UINT label, const std::array<const char*, 9>& texts)
{
    std::array<BitRow, 9> rows{};
    for (unsigned i = 0; i < 8; ++i)
        rows[i] = {16 + i, Str(label + 3 + i, texts[i])};
    rows[8] = {31, Str(label + 11, texts[8])};
    return rows;
}

constexpr std::array<Group, 3> Groups(UINT label, const std::array<BitRow, 9>& bits)
{
    return {Value(0x000000FF, Str(label + 1, "SYND0"), Radix::Hex),
            Value(0x0000FF00, Str(label + 2, "SYND1"), Radix::Hex),
            Bits(bits)};
}

constexpr auto kEsr0Bits = ErrorBits(7382,
                                     {"Transmitter During Error",
                                      "Transmit Check Error",
                                      "Data Valid Transmit Check Error",
                                      "Uncorrectable ECC Error",
                                      "Correctable ECC Error During Write",
                                      "Correctable ECC Error During Read",
                                      "CPU0 Sourced Data",
                                      "CPU1 Sourced Data",
                                      "LOCK On First Error"});
constexpr auto kEsr1Bits = ErrorBits(7394,
                                     {"Transmitter During Error",
                                      "Transmit Check Error",
                                      "Data Valid TRANSMIT CHECK ERROR",
                                      "Uncorrectable ECC Error",
                                      "Correctable ECC Error Durring Write",
                                      "Correctable ECC Error Durring Read",
                                      "CPU0 Sourced Data",
                                      "CPU1 Sourced Data",
                                      "LOCK On First Error"});
constexpr auto kEsr2Bits = ErrorBits(7406,
                                     {"Transmitter During Error",
                                      "Transmit Check Error",
                                      "Data Valid Transmit Check Error",
                                      "Uncorrectable ECC Error",
                                      "Correctable ECC Error Durring Write",
                                      "Correctable ECC Eeeor Durring Read",
                                      "CPU0 Sourced Data",
                                      "CPU1 Sourced Data",
                                      "LOCK on first Error"});
constexpr auto kEsr3Bits = ErrorBits(7418,
                                     {"Transmitter Durring Error",
                                      "Transmit Check Error",
                                      "Data Valid Transmit Check Error",
                                      "Uncorrectable ECC Error",
                                      "Correctable ECC Error Durring Write",
                                      "Correctable ECC Error Durring Read",
                                      "CPU0 Sourced Data",
                                      "CPU1 Sourced Data",
                                      "LOCK ON FIRST ERROR"});

constexpr auto kEsr0Groups = Groups(7382, kEsr0Bits);
constexpr auto kEsr1Groups = Groups(7394, kEsr1Bits);
constexpr auto kEsr2Groups = Groups(7406, kEsr2Bits);
constexpr auto kEsr3Groups = Groups(7418, kEsr3Bits);

}  // namespace

constexpr Register kQkesr0{.label = Str(7382, "QKESR0"), .width = 4, .groups = kEsr0Groups};
constexpr Register kQkesr1{.label = Str(7394, "QKESR1"), .width = 4, .groups = kEsr1Groups};
constexpr Register kQkesr2{.label = Str(7406, "QKESR2"), .width = 4, .groups = kEsr2Groups};
constexpr Register kQkesr3{.label = Str(7418, "QKESR3"), .width = 4, .groups = kEsr3Groups};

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
