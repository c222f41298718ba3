// ZV6 interrupt, context and memory-management registers: the interrupt summary I_SUM, the interrupt
// enable and current mode IER_CM, the process context PCTX and the memory-management status MM_STAT.
// Texts stand as the system prints them ("Intrrupts", the blank that ends "Dcache Parity ").
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// Code 4 has a row of its own with the text of code 0.
constexpr CodeRow kSummaryKinds[] = {
    {0, Str(6860, "NO Bits Set")},
    {1, Str(6861, "IGN Set")},
    {2, Str(6862, "RAZ Set")},
    {4, Str(6863, "NO Bits Set")},
    {8, Str(6864, "ASTK Bit Set")},
    {16, Str(6865, "ASTE Bit Set")},
};
// Codes 0 to 2 of a 2-bit field; code 3, both bits set, takes the group's other text.
constexpr auto kAstBits = CodeRun(Id(6868), {"NO AST Bits Set", "ASTS Set", "ASTU Set"});
// Both states of the bit have a text, so a line is added whether it is set or clear. The same
// holds for the serial line table.
constexpr auto kSummaryReadErrors = CodeRun(Id(6874), {"Corr Read Error Intr Dis", "Corr Read Error Intr Enb"});
constexpr auto kSummarySerialLine = CodeRun(Id(6876), {"Serial Line Intr Dis", "Serial Line Intr Enb"});

// The first group compares bits 4 to 0 as one number, so its rows are the single-bit values 1, 2,
// 4, 8 and 16, and a mix such as 3 becomes "Multiple Bits Set". 0x80000200 prints "AST Interrupts
// ASTS Set" and the enabled read-error text among its lines. Bits 5 to 8, 11 to 13 and 39 to 63
// belong to no group and show in the label line alone.
constexpr Group kSummaryGroups[] = {
    Codes(0x1F, kSummaryKinds, {}, Str(6866, "Multiple Bits Set")),
    Codes(0x600, kAstBits, Str(6867, "AST Interrupts"), Str(6871, "Multiple Bits Set")),
    Value(0x1FFFC000, Str(6872, "Software Interrupts"), Radix::Decimal),
    Value(0x60000000, Str(6873, "Performance Cnt Intrrupts"), Radix::Decimal),
    Codes(0x80000000, kSummaryReadErrors),
    Codes(0x100000000, kSummarySerialLine),
    Value(0x7E00000000, Str(6878, "EIEN Interrupts:"), Radix::Decimal),
};

// Codes 0 to 2 have rows; the rest of the 3-bit field takes the group's other text.
constexpr auto kEnableKinds = CodeRun(Id(6839), {"NO Bits Set", "IGN Set", "RAZ Set"});
// Bits 4 and 3 form the mode: 0x10 gives code 2, "10  Supervisor". All four codes are listed.
constexpr auto kCurrentModes = CodeRun(Id(6845), {"00  Kernel", "01  Executive", "10  Supervisor", "11  User"});
// Code 3 adds no line.
constexpr auto kPerformanceCounters = CodeRun(Id(6852), {"Interrupt 00", "Interrupt 01", "Interrupt 11"});
// The texts equal those of the I_SUM table but have ids of their own, so CollectTexts keeps both
// sets.
constexpr auto kEnableReadErrors = CodeRun(Id(6855), {"Corr Read Error Intr Dis", "Corr Read Error Intr Enb"});
constexpr auto kEnableSerialLine = CodeRun(Id(6857), {"Serial Line Intr Dis", "Serial Line Intr Enb"});

// The software interrupts gather bit 12 and bits 28-14 into one value; bit 13 is the AST enable.
constexpr Group kEnableGroups[] = {
    Codes(0x7, kEnableKinds, {}, Str(6842, "Multiple Bits Set")),
    Value(0x7E00000000, Str(6843, "EIEN Interrupt:"), Radix::Decimal),
    Codes(0x18, kCurrentModes, Str(6844, "Current Mode")),
    Value(0x2000, Str(6849, "AST Interrupt Enabled"), Radix::Decimal),
    Value(0x1FFFD000, Str(6850, "Software Interrupts Enb:"), Radix::Decimal),
    Codes(0x60000000, kPerformanceCounters, Str(6851, "Performance Cnt Intr Enb")),
    Codes(0x80000000, kEnableReadErrors),
    Codes(0x100000000, kEnableSerialLine),
};

// Codes 4 to 15 add no line.
constexpr auto kAsterModes = CodeRun(Id(6920), {"00  Kernel", "01  Executive", "10  Supervisor", "11  User"});
// The same texts as for ASTER under other ids, so the two fields need separate tables. As there,
// codes 4 to 15 have no row.
constexpr auto kAstrrModes = CodeRun(Id(6925), {"00  Kernel", "01  Executive", "10  Supervisor", "11  User"});
// Both fields are four bits wide: 0x40 gives ASTER code 2, and 0x600 gives ASTRR code 3. An
// all-ones register adds the label line alone and still succeeds, because a code without a row is
// no failure.
constexpr Group kContextGroups[] = {
    Codes(0x1E0, kAsterModes, Str(6919, "ASTER")),
    Codes(0x1E00, kAstrrModes, Str(6924, "ASTRR")),
};

// The bits are independent, so several lines can appear: 0x5 adds the texts of bits 0 and 2. Text
// order sets both bit number and id, so a text inserted in the middle renumbers those after it.
constexpr auto kReferenceBits = BitRun(0,
                                       Id(6730),
                                       {"Ref which caused err was a write",
                                        "Ref caused access violation",
                                        "Ref was a read, PTE FOR bit set",
                                        "Ref was a write, PTE FOW bit set"});
constexpr auto kParity = CodeRun(Id(6735), {"OK", "Error Detected"});
// Parity, bit 10, is printed before the opcode in bits 9 to 4. The opcode is shifted down: 0x2D0
// prints 0x2D.
constexpr Group kMemoryGroups[] = {
    Bits(kReferenceBits),
    Codes(0x400, kParity, Str(6734, "Dcache Parity ")),
    Value(0x3F0, Str(6737, "OPCODE"), Radix::Hex),
};

}  // namespace

constexpr Register kISum{.label = Str(6859, "I_SUM"), .width = 8, .groups = kSummaryGroups};
constexpr Register kIerCm{.label = Str(6838, "IER_CM"), .width = 8, .groups = kEnableGroups};
constexpr Register kPctx{.label = Str(6918, "PCTX"), .width = 8, .groups = kContextGroups};
// The pattern pass runs all ones, zero, the four single bits, then parity codes 0 and 1; zero is
// therefore decoded twice.
constexpr Register kMmStat{.label = Str(6729, "MM_STAT"), .width = 8, .groups = kMemoryGroups};

int Translate_ZV6_CPU_I_SUM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kISum, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_IER_CM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kIerCm, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_PCTX(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kPctx, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_MM_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kMmStat, field, length, info, instance, fieldId);
}

}  // namespace zv6
