// ZV6 instruction-box registers: the control register I_CTL, the status I_STAT, the exception address
// EXC_ADDR and the PAL code base PAL_BASE. Value lines print the gathered sub-field, never the bits in
// place. Texts stand as the system prints them ("Kernal", the empty name of I_CTL bits 7-6).
#include "rules/zv6/decoders/ControlRows.h"
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// A one-bit field with both codes listed, so one of the two lines is added for any value.
constexpr auto kPerfCounters = CodeRun(Id(6882), {"System Perf Cnt Dsb", "System Perf Cnt Enb"});
// Code 3 adds no line.
constexpr auto kShadowRegisters = CodeRun(Id(6889), {"System Perf Cnt Dsb", "R8-R11 and R24-R27", "R4-R7 and R20-R23"});
// Four texts fill the 2-bit field, so no code is left without a line. The short texts follow the
// group label: code 2 reads "I-Stream Buffer Enable 2."
constexpr auto kStreamBuffers = CodeRun(Id(6893), {"Only Demand Requests Launched", "1.", "2.", "3."});

// The group below gives these rows the mask of bits 12 to 23 itself, so the pattern of a clear
// row, if there is one, spans that whole range.
constexpr auto kControlBits = ControlBitRows(Id(6897));

// Codes 18, 19 and 21 to 63 are not recognised.
constexpr CodeRow kProcessors[] = {
    {0, Str(6764, "ZV6 - Pass 1.0")},     {1, Str(6765, "ZV6 - Pass 2.0")},     {2, Str(6766, "ZV6 - Pass 2.2")},
    {3, Str(6767, "ZV6 - Pass 2.3")},     {4, Str(6768, "ZV6 - Pass 3.0")},     {5, Str(6769, "ZV6 - Pass 2.4")},
    {6, Str(6770, "ZV6x - Pass X.X")},    {7, Str(6771, "ZV6x - Pass X.X")},    {8, Str(6772, "ZV67 - Pass 2.1")},
    {9, Str(6773, "ZV67 - Pass 2.2")},    {10, Str(6774, "ZV67 - Pass 2.1.1")}, {11, Str(6775, "ZV67 - Pass 2.2.1")},
    {12, Str(6776, "ZV67 - Pass 2.3")},   {13, Str(6777, "ZV67 - Pass 2.1.2")}, {14, Str(6778, "ZV67 - Pass 2.2.2")},
    {15, Str(6779, "ZV6x - Pass 3.11")},  {16, Str(6780, "ZV68AL - Pass 1.0")}, {17, Str(6781, "ZV68AL - Pass 2.0")},
    {20, Str(6782, "ZV68CB - Pass 1.0")},
};

// Lines come out in this order, not in bit order, so moving an entry moves its line. Values are
// shifted down: 0x6 in the set field prints 3. The two VPTB parts print as separate numbers and
// are not joined. A processor field of 0x14000000 gives code 20, "ZV68CB - Pass 1.0". Being
// without pattern, that group places neither its codes nor its "NOT Recognized" value, though the
// all-ones pattern still reaches that text through code 63.
constexpr Group kControlGroups[] = {
    Codes(0x1, kPerfCounters),
    Value(0xFFFF000000000000, Str(6884, "VPTB Bits<63:48>"), Radix::Decimal),
    Value(0x6, Str(6885, "Icache Sets enabled"), Radix::Decimal),
    Value(0x38, Str(6886, "Super page Mode Bits"), Radix::Decimal),
    Value(0xC0, Str(6887, ""), Radix::Decimal),
    Codes(0x300, kShadowRegisters, Str(6888, "PAL Code Shadow Regs")),
    Codes(0xC00, kStreamBuffers, Str(6892, "I-Stream Buffer Enable")),
    BitsIn(0xFFF000, kControlBits),
    WithoutPattern(Codes(0x3F000000, kProcessors, Str(6763, "Processor ID"), Str(6783, "NOT Recognized"))),
    Value(0x0000FFFFC0000000, Str(6917, "VPTB Bits<47:30>"), Radix::Decimal),
};

// A 3-bit code over bits 31-29; the group label names bit 28 as the system prints it.
constexpr auto kStatusCodes = CodeRun(Id(6534),
                                      {"Bx000 - NO Error Detected",
                                       "Bx001 - Icache Tag Parity Error",
                                       "Bx010 - Icache Data Parity Error",
                                       "Bx011 - Icache Tag Parity Error and Data Parity Error",
                                       "Bx100 - IGN Bit Set"});
// 0x40000000 gives code 2, the data parity line. Codes 5 to 7 have no row and take the
// multiple-errors text, which the pattern pass reaches with 0xE0000000.
constexpr Group kStatusGroups[] = {
    Codes(0xE0000000, kStatusCodes, Str(6533, "Status Bits(31:28>"), Str(6539, "Multiple Errors Detected")),
};

// The two low bits form the code, and the four texts cover all their combinations.
constexpr auto kExceptionKinds = CodeRun(Id(6832), {"NO Bits Set", "PAL Code Address", "RAZ Set", "Multiple Bits Set"});
// Field 1 is printed without its two low bits: 0x1005 gives code 1, "PAL Code Address", and then
// 0x401, shown as 1025. The upper half is a number of its own, so neither line shows the full
// address; the label line does.
constexpr Group kExceptionGroups[] = {
    Codes(0x3, kExceptionKinds),
    Value(0xFFFFFFFC, Str(6836, "Addr Field_1 Bits<31:02>"), Radix::Decimal),
    Value(0xFFFFFFFF00000000, Str(6837, "Addr Field_2 Bits<63:32>"), Radix::Decimal),
};

// The mask covers bits 43 to 15 and the line shows them shifted down by 15, so a register of
// 0x18000 prints 3 here, while the label line prints the register in full.
constexpr Group kPalBaseGroups[] = {
    Value(0x00000FFFFFFF8000, Str(6880, "Base address of PAL Code:"), Radix::Hex),
};

}  // namespace

// Width 8 is needed because the table's masks reach up to bit 63.
constexpr Register kICtl{.label = Str(6881, "I_CTL"), .width = 8, .groups = kControlGroups};
constexpr Register kIStat{.label = Str(6532, "I_STAT"), .width = 8, .groups = kStatusGroups};
// The pattern pass decodes all ones, zero and then the codes 0 to 3; the two value groups add no
// patterns.
constexpr Register kExcAddr{.label = Str(6831, "EXC_ADDR"), .width = 8, .groups = kExceptionGroups};
// With a value group alone, the pattern pass is all ones and then zero.
constexpr Register kPalBase{.label = Str(6879, "PAL_BASE"), .width = 8, .groups = kPalBaseGroups};

// Returns nonzero only for a length of exactly 8; a longer field still gets its lines.
int Translate_ZV6_CPU_I_CTL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kICtl, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_I_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kIStat, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_EXC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kExcAddr, field, length, info, instance, fieldId);
}

int Translate_ZV6_CPU_PAL_BASE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kPalBase, field, length, info, instance, fieldId);
}

}  // namespace zv6
